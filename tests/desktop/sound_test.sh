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

: >"$work/stderr"
SDL_AUDIODRIVER=none start_game
xdotool key F9
expect_clean_exit
[[ ! -s $work/stderr ]] || fail "there was a message: $(<"$work/stderr")"
