# The real program plays the title's music without gaps, and runs just as well without sound.
source "$(dirname "$0")/desktop.sh"

recording=$work/sound.raw
samples_per_second=88200

# Prints how many samples follow the first audible one, and the longest silence among them.
measure() {
  od -An -v -td2 -w2 "$recording" | awk '
    $1 != 0 { heard = 1; silence = 0 }
    heard { ++count; if ($1 == 0 && ++silence > longest) longest = silence }
    END { print count + 0, longest + 0 }'
}

# Long enough for several refills, and for the playlist to move on to its second piece.
has_heard_enough() {
  read -r count longest < <(measure)
  ((count > 6 * samples_per_second))
}

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$recording start_game
eventually "the title's music plays" has_heard_enough
((longest < samples_per_second / 200)) || fail "the music has a gap of $longest samples"
xdotool key F9
expect_clean_exit

# Without a sound device, a start says so in one line, and nothing else: not the sound library's
# own messages either. An empty configuration makes that library know of no device, as on a machine
# without a sound card; where this machine has none, its own configuration is tried as well.
: >"$work/alsa.conf"
no_device=("SDL_AUDIODRIVER=none" "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$work/alsa.conf")
if [[ ! -e /proc/asound/cards ]] || grep -q 'no soundcards' /proc/asound/cards; then
  no_device+=("SDL_AUDIODRIVER=alsa")
fi
for run in "${no_device[@]}"; do
  : >"$work/stderr"
  start_game $run
  xdotool key F9
  expect_clean_exit
  [[ $(<"$work/stderr") == "There is no sound device: the game runs without sound." ]] ||
    fail "with $run, the only message says that there is no sound: $(<"$work/stderr")"
done
