/*
 * Runs inputs against one target and makes damaged inputs from sound ones. The constructor
 * prepares the files and turns each into a seed, DamageFields alters such an input in place, and
 * Run swaps it in for a single use. Input and seed share one layout, a byte that selects the file
 * followed by its content, so the damage skips the first byte.
 */
#include "fuzz/trial.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <random>
#include <string>

namespace hextale {
namespace {

using Dice = std::mt19937;

int32_t PickAwkwardValue(Dice& dice) {
  constexpr int32_t kEdges[] = {0,   16,   32,    64,    100,     128,     256,    600,
                                800, 4096, 32768, 65536, 1 << 24, 1 << 30, INT_MIN};
  if (dice() % 3 == 0) return dice() % 16;
  const int32_t edge = kEdges[dice() % std::size(kEdges)];
  // Moves to a neighbour or stays, so 256 gives 255, 256 or 257, the values where a limit is most
  // easily missed by one.
  const int32_t value = edge + static_cast<int32_t>(dice() % 3) - 1;
  return dice() % 4 == 0 ? -value : value;
}

/// Tables are mostly unused rows of zeros, so this stays near a byte that is set.
size_t PickOffset(ByteView file, Dice& dice) {
  constexpr size_t kReach = 24;
  size_t offset = dice() % file.size();
  // The number of tries is limited so that a file of nothing but zeros ends the search as well.
  for (int i = 0; i < 1000 && file[offset] == 0; ++i) offset = dice() % file.size();
  // Shifts by -24 to 23 and wraps around the ends. Adding a multiple of the size first keeps the
  // unsigned sum from going below zero: in 100 bytes, offset 5 shifted by -24 becomes 2381, which
  // wraps to 81.
  return (offset + file.size() * kReach + dice() % (2 * kReach) - kReach) % file.size();
}

// A single zero byte is enough to make a file count as binary.
bool IsText(ByteView file) { return std::ranges::find(file, 0) == file.end(); }

void Overwrite(std::span<uint8_t> place, ByteView bytes) {
  std::copy_n(bytes.begin(), std::min(place.size(), bytes.size()), place.begin());
}

/// Overwrites the next number, and whatever follows it if the new one is longer.
void DamageText(std::span<uint8_t> rest, int32_t value) {
  const auto startsNumber = [](uint8_t a, uint8_t b) { return a == ' ' && std::isdigit(b); };
  const auto blank = std::ranges::adjacent_find(rest, startsNumber);
  // The blank before the number stays as a separator. The three blanks behind the new value wipe
  // leftover digits, so 7 written over 1234 reads as 7 and not as 7234. Without a number ahead,
  // the value goes to the start of the range.
  Overwrite(blank == rest.end() ? rest : std::span(blank + 1, rest.end()),
            AsBytes(std::to_string(value) + "   "));
}

}  // namespace

// Preparing works in the bench, so the bench has to be declared before the list of files.
Trial::Trial(const FuzzTarget& target) : target_(target), files_(target.prepare(bench_)) {
  for (const std::string& file : files_) {
    Bytes seed = bench_.folder.Read(file);
    // The list's size before the seed is added equals the file's index, which is the byte Run uses
    // to find it again.
    seed.insert(seed.begin(), seeds_.size());
    seeds_.push_back(std::move(seed));
  }
}

bool Trial::Run(ByteView input) {
  if (input.empty()) return false;
  const size_t choice = input[0] % files_.size();
  bench_.folder.Write(files_[choice], input.subspan(1));
  const bool accepted = target_.use(bench_, files_[choice]);
  // Puts the sound content back, since the folder outlives the run and the next input may choose
  // another file.
  bench_.folder.Write(files_[choice], ByteView(seeds_[choice]).subspan(1));
  bench_.platform.boxes.clear();
  return accepted;
}

void DamageFields(std::span<uint8_t> input, uint32_t seed) {
  // One byte selects the file, and at least one more is needed because offsets are taken modulo
  // the file's size.
  if (input.size() < 2) return;
  const std::span<uint8_t> file = input.subspan(1);
  const bool isText = IsText(file);
  Dice dice(seed);
  // Damages 1, 2, 4, 8 or 16 places.
  for (int count = 1 << dice() % 5; count > 0; --count) {
    const size_t offset = PickOffset(file, dice);
    const int32_t value = PickAwkwardValue(dice);
    const size_t width = 1 << dice() % 3;
    if (isText) {
      DamageText(file.subspan(offset), value);
    } else {
      // Rounds down to a multiple of the width, so offset 7 with width 4 writes at 4 and hits a
      // whole aligned field.
      Overwrite(file.subspan(offset / width * width), BytesOf(value).first(width));
    }
  }
}

}  // namespace hextale
