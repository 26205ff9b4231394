# Sourced by the tests of the real program. Usage of such a test: NAME_test.sh BUILD_FOLDER
# It gets a display with a window manager, and a fresh sample as its working directory.
set -euo pipefail

desktop_width=1280
desktop_height=800

if [[ -z ${DESKTOP_FOLDER:-} ]]; then
  export DESKTOP_FOLDER=$(mktemp -d)
  trap 'rm -rf "$DESKTOP_FOLDER"' EXIT
  xvfb-run -a -s "-screen 0 ${desktop_width}x${desktop_height}x24 -fbdir $DESKTOP_FOLDER" \
    bash "$0" "$@"
  exit
fi

build=$(realpath "$1")
work=$DESKTOP_FOLDER
screen=$work/Xvfb_screen0  # An XWD picture that always is what the desktop shows.
trap 'kill -KILL $(jobs -p) 2>/dev/null || true' EXIT
export XDG_RUNTIME_DIR=$work SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# Emulated graphics hardware is slow, and not ours to sanitize.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
unset WAYLAND_DISPLAY
cp -r "$build/sample" "$work/game"
cd "$work/game"

fail() {
  echo "FAILED: $*" >&2
  tail -n 5 "$work/stderr" >&2
  exit 1
}

patience=60  # Seconds

# Usage: eventually WHAT COMMAND...
eventually() {
  local deadline=$((SECONDS + patience))
  while ((SECONDS < deadline)); do
    "${@:2}" &>/dev/null && return
    sleep 0.02
  done
  fail "$1"
}

# Usage: start_game [NAME=VALUE...]
# Starts the game with those in its environment. Sets $pid and $window.
start_game() {
  env "$@" "$build/bin/hextale" 2>>"$work/stderr" &
  pid=$!
  eventually "the window opens" find_window '^Hextale'
  xdotool windowactivate --sync "$window"
}

find_window() { window=$(xdotool search --onlyvisible --name "$1"); }

# Prints "X Y WIDTH HEIGHT" of the window's inside.
geometry() {
  xwininfo -id "$window" | awk '/Absolute|Width|Height/ { print $NF }' | xargs
}

# Usage: pixel X Y
# Prints the colour of that place of the desktop as RRGGBB.
pixel() {
  local first=$(($(stat -c %s "$screen") - 4 * desktop_width * desktop_height))
  local word=$(od -An -tx4 -N4 -j $((first + 4 * ($2 * desktop_width + $1))) "$screen")
  echo "${word: -6}"
}

has_size() { [[ $(geometry) == *" $1 $2" ]]; }
has_geometry() { [[ $(geometry) == "$1" ]]; }
has_ended() { ! kill -0 "$pid"; }

expect_clean_exit() {
  eventually "the game ends" has_ended
  wait "$pid" || fail "exit status $?: $(<"$work/stderr")"
}

# Usage: ends_within_2s HOW COMMAND...
# Runs the command, after which the game ends with a clean exit within 2 s.
ends_within_2s() {
  local start=$(date +%s%N)
  "${@:2}"
  local deadline=$((SECONDS + 2 + 1))
  while ! has_ended 2>/dev/null && ((SECONDS < deadline)); do sleep 0.01; done
  local took=$((($(date +%s%N) - start) / 1000000))
  has_ended 2>/dev/null || fail "$1 closes the game within 2 s"
  ((took <= 2000)) || fail "$1 closes the game within 2 s, not $took ms"
  wait "$pid" || fail "exit status $? after $1: $(<"$work/stderr")"
  echo "$1 closed the game in $took ms"
}

# The window manager draws it at the right end of the title bar, above the window's inside.
close_button() {
  read -r left top width height < <(geometry)
  xdotool mousemove $((left + width - 11)) $((top - 11)) click 1
}
terminate() { kill -TERM "$pid"; }

# A second instance, started beside the game, refuses to run after a box that Return answers.
# Standard error of the second instance is kept in $work/second.
refuse_second_instance() {
  local game_window=$window
  "$build/bin/hextale" 2>"$work/second" &
  local second=$!
  eventually "a second instance shows a box" find_window '^Error$'
  xdotool windowactivate --sync "$window" key Return
  if wait $second; then fail "a second instance ends with a failure"; fi
  window=$game_window
}

openbox &>/dev/null &
eventually "the window manager starts" xdotool get_num_desktops
