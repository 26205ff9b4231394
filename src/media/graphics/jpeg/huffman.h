// The entropy coding of a JPEG scan.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "base/bytes.h"

namespace hextale {

/// Reads bits, the most significant first. It does not look where its data ends: the caller keeps
/// spare bytes behind it and checks GetBitsRead from time to time.
class JpegBitReader {
 public:
  explicit JpegBitReader(const uint8_t* data) : start_(data), next_(data) {}

  /// Makes at least 56 bits ready.
  void Refill() {
    uint64_t word;
    std::memcpy(&word, next_, sizeof(word));
    bits_ |= __builtin_bswap64(word) >> count_;
    next_ += (63 - count_) / 8;
    count_ |= 56;
  }

  /// The next 1 to 16 bits.
  int Peek(int count) const { return static_cast<int>(bits_ >> (64 - count)); }

  void Skip(int count) {
    bits_ <<= count;
    count_ -= count;
  }

  /// A value of category 1 to 16, whose lower half stands for the negative numbers.
  int TakeSigned(int category) {
    const int negativeMask = static_cast<int>(static_cast<int64_t>(~bits_) >> 63);
    const int value = Peek(category) - (negativeMask & ((1 << category) - 1));
    Skip(category);
    return value;
  }

  size_t GetBitsRead() const { return (next_ - start_) * 8 - count_; }

 private:
  const uint8_t* start_;
  const uint8_t* next_;
  uint64_t bits_ = 0;
  unsigned count_ = 0;
};

class JpegHuffmanTable {
 public:
  static constexpr int kMaxLength = 16;

  struct Code {
    uint8_t length = 0;  ///< 0 when no code matches.
    uint8_t symbol = 0;
  };

  /// Reads the counts and the symbols of a table; on failure this one stays as it was.
  bool Read(ByteReader& segment);

  /// Takes the next code off the reader.
  Code Decode(JpegBitReader& bits) const {
    Code code = shortCodes_[bits.Peek(kShortLength)];
    if (code.length == 0) [[unlikely]]
      code = Match(bits.Peek(kMaxLength), kShortLength + 1, kMaxLength);
    bits.Skip(code.length);
    return code;
  }

 private:
  static constexpr int kShortLength = 10;

  /// The codes of one length.
  struct Range {
    int first = 0;
    int count = 0;
    int firstSymbol = 0;
  };

  /// The code of such a length that the 16 bits begin with.
  Code Match(int bits, int minLength, int maxLength) const;

  std::array<Range, kMaxLength + 1> ranges_{};
  std::array<uint8_t, 256> symbols_{};
  std::array<Code, 1 << kShortLength> shortCodes_{};
};

}  // namespace hextale
