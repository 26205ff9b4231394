# A game folder without its system script shows a window with nothing to play, and says why on
# standard error without being asked for debug lines.
source "$(dirname "$0")/desktop.sh"

unset HEXTALE_DEBUG
rm spt/sys.spt
start_game
eventually "the missing system script is named" grep -qF 'spt\sys.spt is missing' "$work/stderr"
kill -TERM "$pid"
expect_clean_exit
