# Sourced by the tests of the real program. Usage of such a test: NAME_test.sh BUILD_FOLDER
# It gets a display with a window manager, and a fresh sample as its working directory.
set -euo pipefail

if [[ -z ${OWN_DISPLAY:-} ]]; then
  OWN_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1280x800x24' bash "$0" "$@"
fi

build=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# Emulated graphics hardware is slow, and not ours to sanitize.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
unset WAYLAND_DISPLAY
cp -r "$build/sample" "$work/game"
cd "$work/game"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Usage: eventually WHAT COMMAND...
eventually() {
  for _ in {1..600}; do
    "${@:2}" &>/dev/null && return
    sleep 0.1
  done
  fail "$1"
}

# Sets $pid and $window.
start_game() {
  "$build/bin/hextale" 2>>"$work/stderr" &
  pid=$!
  eventually "the window opens" find_window '^Hextale'
  xdotool windowactivate --sync "$window"
}

find_window() { window=$(xdotool search --onlyvisible --name "$1"); }

# Prints "X Y WIDTH HEIGHT" of the window's inside.
geometry() {
  xwininfo -id "$window" | awk '/Absolute|Width|Height/ { print $NF }' | xargs
}

has_size() { [[ $(geometry) == *" $1 $2" ]]; }
has_geometry() { [[ $(geometry) == "$1" ]]; }
has_ended() { ! kill -0 "$pid"; }

expect_clean_exit() {
  eventually "the game ends" has_ended
  wait "$pid" || fail "exit status $?: $(<"$work/stderr")"
}

openbox &>/dev/null &
eventually "the window manager starts" xdotool get_num_desktops
