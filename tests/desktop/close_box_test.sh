# A box that comes up while the game closes does not keep it open: the close button's box waits for
# Return, and a signal's box is answered at once. Both hold after a second instance was refused.
# Each start has a game folder of its own, so that only the desktop and the lock are shared.
source "$(dirname "$0")/desktop.sh"

save_failed='sav\sysfile.savがsaveできませんでした'

# Usage: fresh_game NAME
fresh_game() {
  cp -r "$build/sample" "$work/$1"
  cd "$work/$1"
}

# Starts the game, and once it runs takes its save folder away, so that its last save fails.
start_game_without_saves() {
  start_game
  sleep 1.5
  rm -r sav
}

fresh_game refused
start_game
refuse_second_instance
xdotool windowactivate --sync "$window" key F9
expect_clean_exit
[[ -s sav/sysfile.sav ]] || fail "F9 saves the system file"

fresh_game close_button
start_game_without_saves
close_button
eventually "the failed save shows a box" find_window '^Error$'
eventually "the box has the keys" eval '[[ $(xdotool getwindowfocus) == "$window" ]]'
sleep 1
has_ended && fail "the game closes before its box is answered"
xdotool key Return
expect_clean_exit
(($(grep -cF "$save_failed" "$work/stderr") == 1)) || fail "the box goes to standard error"

fresh_game signal
start_game_without_saves
ends_within_2s "SIGTERM" terminate
(($(grep -cF "$save_failed" "$work/stderr") == 2)) || fail "the box at SIGTERM goes to standard error"
