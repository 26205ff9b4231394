# The place kept is that of the window's frame, even where the window manager tells the frame's size
# only after a move, as it does when the window leaves full screen, and the game closes at once.
source "$(dirname "$0")/desktop.sh"

set_frame() {
  xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$1"
}

start_game
frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
[[ $frame == [0-9]* && $frame != "0, 0, 0, 0" ]] || fail "the window has a frame: $frame"
set_frame "0, 0, 0, 0"
xdotool windowmove --sync "$window" 150 90
placed=$(geometry)
set_frame "$frame"
xdotool key F9
expect_clean_exit

start_game
eventually "the window is where it was" has_geometry "$placed"
xdotool key alt+F4
expect_clean_exit
[[ ! -s $work/stderr ]] || fail "there was a message: $(<"$work/stderr")"
