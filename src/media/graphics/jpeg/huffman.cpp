/*
 * Builds the decoding tables from a segment's code counts and symbols, and finds codes by length.
 */
#include "media/graphics/jpeg/huffman.h"

#include <algorithm>
#include <numeric>

#include "base/arithmetic.h"

namespace hextale {

bool JpegHuffmanTable::Read(ByteReader& segment) {
  const auto counts = segment.Read<std::array<uint8_t, kMaxLength>>();
  const ByteView symbols = segment.Take(std::accumulate(counts.begin(), counts.end(), 0));
  if (segment.Failed() || symbols.size() > symbols_.size()) return false;

  std::ranges::copy(symbols, symbols_.begin());
  for (int length = 1; length <= kMaxLength; ++length) {
    const Range& shorter = ranges_[length - 1];
    // Codes of one length follow on from the shorter ones, doubled: counts of 0, 1 and 5 give 00
    // for length 2 and 010 to 110 for length 3.
    ranges_[length] = {(shorter.first + shorter.count) * 2, counts[length - 1],
                       shorter.firstSymbol + shorter.count};
  }
  for (int prefix = 0; prefix < std::ssize(shortCodes_); ++prefix) {
    // Prefixes of codes longer than kShortLength get length 0, which sends Decode to Match for the
    // rest.
    shortCodes_[prefix] = Match(prefix << (kMaxLength - kShortLength), 1, kShortLength);
  }
  return true;
}

JpegHuffmanTable::Code JpegHuffmanTable::Match(int bits, int minLength, int maxLength) const {
  for (int length = minLength; length <= maxLength; ++length) {
    const Range& range = ranges_[length];
    const int index = (bits >> (kMaxLength - length)) - range.first;
    if (InRange(index, range.count)) {
      return {static_cast<uint8_t>(length), symbols_[range.firstSymbol + index]};
    }
  }
  return {};
}

}  // namespace hextale
