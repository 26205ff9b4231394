# A system script that never yields keeps the real program busy in its first frame, and still the
# close button, SIGTERM and F9 each close it soon, with a clean exit that writes the system file. A
# move of the window meanwhile is where the window opens next time.
source "$(dirname "$0")/desktop.sh"

"$build/bin/hextale-spinning-script" spt/sys.spt
sed -i '1i startupJumpScriptFlag 1' init/nothing.xtx

# The processor time of the game so far, in ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Most of a core goes into the game, which no frame of this sample takes.
spins() {
  local before=$(cpu_ticks)
  sleep 0.5
  (($(cpu_ticks) - before >= $(getconf CLK_TCK) / 4))
}

# Usage: closes_within_2s HOW COMMAND...
closes_within_2s() {
  rm -f sav/sysfile.sav
  start_game
  eventually "the script spins" spins
  closes_spinning_within_2s "$@"
}

# The same for a game that is already spinning.
closes_spinning_within_2s() {
  ends_within_2s "$@"
  [[ -s sav/sysfile.sav ]] || fail "the system file is written after $1"
}

f9() { xdotool key F9; }

closes_within_2s "the close button" close_button
closes_within_2s "SIGTERM" terminate
closes_within_2s "F9" f9
[[ ! -s $work/stderr ]] || fail "there was a message: $(<"$work/stderr")"

start_game
eventually "the script spins" spins
xdotool windowmove --sync "$window" 150 90
placed=$(geometry)
closes_spinning_within_2s "F9 after a move" f9
start_game
eventually "the window is where it was moved while the script spun" has_geometry "$placed"
closes_spinning_within_2s "SIGTERM after a restart" terminate

# Escape answers a box that the script shows in the middle of its frame. Though Escape closes the
# game here, that press was the box's, and the script that spins on afterwards does not see it.
"$build/bin/hextale-spinning-script" spt/sys.spt box
sed -i '1i escKeyExitOffFlag 0' init/game.xtx
rm -f sav/sysfile.sav
start_game
game_window=$window
box_title='^SystemCommand LOADDWQ ERROR$'
eventually "the missing picture shows a box" find_window "$box_title"
xdotool windowactivate --sync "$window" key Escape
eventually "Escape answers the box" eval '! find_window "$box_title"'
window=$game_window
sleep 1
has_ended 2>/dev/null && fail "the Escape that answers a box leaves the game open"
eventually "the script spins after the box" spins
xdotool windowactivate --sync "$window"
closes_spinning_within_2s "Escape after a box" xdotool key Escape

# SIGTERM also ends a box that the script shows, and then the game.
rm -f sav/sysfile.sav
start_game
eventually "the missing picture shows a box again" find_window "$box_title"
closes_spinning_within_2s "SIGTERM during a box" terminate
