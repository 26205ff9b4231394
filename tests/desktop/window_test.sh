# The real program keeps its window's place and mode, and refuses a second instance.
source "$(dirname "$0")/desktop.sh"

start_game
first=$(geometry)
xdotool windowmove --sync "$window" 150 90
placed=$(geometry)
[[ $placed != "$first" ]] || fail "the window moves"

xdotool key F12
eventually "F12 fills the desktop" has_size 1280 800
xdotool key alt+Return
eventually "Alt+Enter returns to the window" has_geometry "$placed"
xdotool key F9
expect_clean_exit

start_game
eventually "the window is where it was" has_geometry "$placed"

cp sav/sysfile.sav "$work/before"
refuse_second_instance
grep -q '二重起動はできません' "$work/second" || fail "the box goes to standard error"
cmp sav/sysfile.sav "$work/before" || fail "a second instance leaves the system file alone"

xdotool windowactivate --sync "$window" key F12
eventually "F12 fills the desktop" has_size 1280 800
kill -TERM "$pid"
expect_clean_exit

start_game
eventually "the game starts in full screen" has_size 1280 800
xdotool key F12
eventually "the window is still where it was" has_geometry "$placed"
xdotool key alt+F4
expect_clean_exit
[[ ! -s $work/stderr ]] || fail "there was a message: $(<"$work/stderr")"
