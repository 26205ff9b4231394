# scripts/play's sample is written when it is missing and when its writer has changed, and not on
# every start; the saves outlive every write. Usage: sample_test.sh BUILD_FOLDER
set -euo pipefail

sample=$(realpath "$(dirname "$0")/../../scripts/sample")
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/game
writer=$work/hextale-sample
cp "$build/bin/hextale-sample" "$writer"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Dates every file of the game as long past, so that a write shows.
age() { find "$game" -exec touch -d 2001-01-01 {} +; }
written() { [[ $(find "$game/init" -newermt 2002-01-01 | wc -l) -gt 0 ]]; }
save() { printf '%s' "$1" >"$game/sav/data0.sav" && printf '%s' "$1" >"$game/sav/sysfile.sav"; }
has_saves() { [[ $(<"$game/sav/data0.sav") == "$1" && $(<"$game/sav/sysfile.sav") == "$1" ]]; }

"$sample" "$writer" "$game"
# The build's own sample was written by the same program another way.
diff -r --exclude=.written-by "$build/sample" "$game" || fail "a missing sample is written whole"

save first
age
"$sample" "$writer" "$game"
! written || fail "a second start writes the sample again"
has_saves first || fail "a second start keeps the saves"

printf 'changed' >>"$writer"
"$sample" "$writer" "$game"
written || fail "a changed writer writes the sample again"
has_saves first || fail "writing the sample again keeps the saves"
diff -r --exclude=.written-by --exclude='data0.sav' --exclude=sysfile.sav "$build/sample" "$game" ||
  fail "a changed writer writes the sample whole"

# A writer that stops half-way leaves no stamp behind, so the next start writes the sample again.
printf '#!/bin/sh\ntouch "$1/init/game.xtx"\nexit 1\n' >"$work/broken"
chmod +x "$work/broken"
age
! "$sample" "$work/broken" "$game" 2>/dev/null || fail "a writer's failure fails the start"
age
"$sample" "$writer" "$game"
written || fail "a write that was cut short is done again"
has_saves first || fail "the saves outlive a write that was cut short"
echo "passed"
