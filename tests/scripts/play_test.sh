# Without a display, scripts/play FOLDER says at once that the folder needs one, and stops: it
# neither builds first nor tours the sample instead. Usage: play_test.sh BUILD_FOLDER
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts" "$work/game"
cp "$(dirname "$0")/../../scripts/play" "$work/scripts/"
# A build that leaves a mark, so that the test sees whether play built.
printf '#!/bin/sh\ntouch "%s/built"\n' "$work" >"$work/scripts/build"
chmod +x "$work/scripts/build"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$work/scripts/play" "$work/game" \
  >"$work/out" 2>"$work/err" || status=$?
((status == 2)) || fail "exit status $status, not 2"
grep -qF "There is no display to play $work/game on" "$work/err" || fail "says why: $(<"$work/err")"
grep -qF "SDL_VIDEODRIVER=dummy" "$work/err" || fail "says how to run it unseen"
[[ ! -s $work/out ]] || fail "tours nothing: $(<"$work/out")"
[[ ! -e $work/built ]] || fail "stops before it builds"
echo "passed"
