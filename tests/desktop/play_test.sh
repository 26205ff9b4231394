# The real program is played with the mouse and the keys from the title to the headquarters, and
# resumed from its saves. With SHOTS set to a folder, it leaves screenshots there.
source "$(dirname "$0")/desktop.sh"

title=4 load=5 save=6 choice=9 message=10
stage_card=51 battle_map=52 result=53 headquarters=55 talk=68 goals=93 turn_banner=97

export HEXTALE_DEBUG=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw
sed -i '1i frameTime 5' init/game.xtx
sed -i '1i initRandomSeed 1' init/mainControl.xtx

# Takes the first debug line with this text, and all before it, off those that are still unread.
lines_read=0
logged() {
  local found
  found=$(tail -n +$((lines_read + 1)) "$work/stderr" | grep -anF -- "$1") || return
  ((lines_read += ${found%%:*}))
}

expect_mode() { eventually "the mode $1 begins" logged "[mode=$1]"; }
expect_popup_closed() { eventually "the popup closes" logged "[level=0]"; }

# Usage: until_logged TEXT COMMAND...
# Repeats the command, which must do no harm if it comes once too often.
until_logged() {
  local deadline=$((SECONDS + patience))
  until logged "$1"; do
    ((SECONDS < deadline)) || fail "${*:2} leads to $1"
    "${@:2}"
  done
}
until_mode() { until_logged "[mode=$1]" "${@:2}"; }

# Finds the 800 x 600 picture in the middle of the window, which it fills from top to bottom.
locate_picture() {
  read -r left top width height < <(geometry)
  left=$((left + (width - height * 4 / 3) / 2))
}

# From here on, places are those of the picture.
to_desktop() { echo $((left + $1 * height / 600)) $((top + $2 * height / 600)); }

# The game draws the pointer itself, as a nearly white arrow.
shows_pointer() { [[ $(pixel $(to_desktop $(($1 + 4)) $(($2 + 10)))) == fff[7-9a-b][d-f]? ]]; }

# Moves the mouse, and waits for a frame that has noticed.
point() {
  xdotool mousemove $(to_desktop "$1" "$2")
  eventually "the pointer is drawn at $1, $2" shows_pointer "$1" "$2"
}

# Usage: linger X Y FRAMES
# Lets at least that many frames pass, however slow they are, by moving to and fro.
linger() {
  local frame
  for ((frame = 0; frame < $3; frame += 2)); do
    point $(($1 - 12)) "$2"
    point "$1" "$2"
  done
}

# Buttons want the pointer on them for a few frames before and after.
click() {
  linger "$1" "$2" 4
  xdotool click 1
  linger "$1" "$2" 4
}

skip_and_take_first_answer() {
  xdotool key F5
  click 400 412
}

shot() { [[ -z ${SHOTS:-} ]] || cp "$screen" "$SHOTS/$1.xwd"; }
has_sounded() { (($(tr -d '\0' <"$SDL_DISKAUDIOFILE" | wc -c) > 10000)); }

start_at_title() {
  start_game
  locate_picture
  expect_mode $title
  linger 400 300 20  # The fade, and the menu's entrance.
}

# Usage: save_in_slot X Y COUNT
# Afterwards there are that many saves.
save_in_slot() {
  xdotool key s
  expect_mode $save
  linger "$1" "$2" 16
  click "$1" "$2"
  eventually "the save is written" has_saves "$3"
  linger "$1" "$2" 10
  click 700 560  # Back
}
has_saves() { (($(ls sav/data*.sav | wc -l) == $1)); }

load_slot() {
  expect_mode $load
  linger "$1" "$2" 16
  click "$1" "$2"
}

quit() {
  xdotool key F9
  expect_clean_exit
}

# The story, up to its first choice.
start_at_title
eventually "the title's music plays" has_sounded
shot title
click 200 289  # New game
expect_mode $message
until_mode $choice click 400 20
linger 400 412 10
shot choice
save_in_slot 120 150 1
expect_mode $choice

# The first turn in the field: Rowan's griffin swoops on the raiders' chief.
until_mode $stage_card skip_and_take_first_answer
expect_mode $talk
until_logged "[level=0]" click 400 400
linger 288 252 10
click 288 252
click 568 278
linger 624 252 20
click 624 252
eventually "the griffin attacks" logged "命中率"
until_mode $turn_banner click 740 153  # End turn

# The second turn, in full screen. The window comes back while a popup is open.
windowed=$(geometry)
xdotool key F12
eventually "F12 fills the desktop" has_size $desktop_width $desktop_height
locate_picture
until_mode $goals click 740 50
linger 400 300 2
shot full-screen
[[ $(pixel $((left - 2)) 400) == 000000 ]] || fail "the picture keeps its shape"
xdotool key F12
eventually "F12 returns to the window" has_geometry "$windowed"
locate_picture
click 400 300
expect_popup_closed

# A tap, quicker than a frame, counts in a battle as in the story.
xdotool key s
expect_mode $save
click 700 560  # Back
expect_mode $battle_map

# The computer fights the rest.
click 740 119  # Auto
point 400 300
patience=400 expect_mode $result
until_mode $headquarters click 400 20
linger 400 300 10
shot headquarters
save_in_slot 304 150 2
expect_mode $headquarters
quit

# Both saves resume where they were made.
start_at_title
click 200 345  # Load
load_slot 304 150
expect_mode $headquarters
linger 400 300 10
shot loaded
xdotool key l
load_slot 120 150
expect_mode $choice
quit

# A popup keeps the close button out, but not the system's request to end, which the process does
# not outlive for long: the game closes at once and keeps what was seen.
start_at_title
click 200 345  # Load
load_slot 120 150
expect_mode $choice
until_mode $stage_card skip_and_take_first_answer
expect_mode $talk
until_logged "[level=0]" click 400 400
until_mode $goals click 740 50
close_button
sleep 1
has_ended && fail "the close button closes the game in a popup"
rm sav/sysfile.sav
ends_within_2s "SIGTERM in a popup" terminate
[[ -s sav/sysfile.sav ]] || fail "the system file is written after SIGTERM in a popup"

! grep -av '^DEBUG: \|^CRITICAL: \|^$' "$work/stderr" || fail "there was a message"
