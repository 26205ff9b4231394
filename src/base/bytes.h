// Stored layouts are plain structs of fixed-width fields, copied to and from bytes as they are.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hextale {

static_assert(std::endian::native == std::endian::little, "all game files are little-endian");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

template <typename T>
concept Record = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <Record T>
ByteView BytesOf(const T& record) {
  return {reinterpret_cast<const uint8_t*>(&record), sizeof(T)};
}

template <Record T>
std::span<uint8_t> WritableBytesOf(T& record) {
  return {reinterpret_cast<uint8_t*>(&record), sizeof(T)};
}

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Reads bytes front to back. Asking for more than is left takes nothing and marks the reader as
/// failed for good, so a run of reads needs one check at its end.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : rest_(bytes) {}

  bool Failed() const { return failed_; }
  size_t Remaining() const { return rest_.size(); }

  /// The next `count` bytes, or none.
  ByteView Take(size_t count) {
    failed_ = failed_ || count > rest_.size();
    if (failed_) return {};
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  /// Leaves `record` alone on failure.
  template <Record T>
  bool Read(T& record) {
    const ByteView bytes = Take(sizeof(T));
    if (!failed_) std::memcpy(WritableBytesOf(record).data(), bytes.data(), sizeof(T));
    return !failed_;
  }

  /// Gives T{} on failure.
  template <Record T>
  T Read() {
    T record{};
    Read(record);
    return record;
  }

 private:
  ByteView rest_;
  bool failed_ = false;
};

class ByteWriter {
 public:
  void Append(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void AppendZeros(size_t count) { bytes_.resize(bytes_.size() + count); }

  template <Record T>
  void Write(const T& record) {
    Append(BytesOf(record));
  }

  size_t GetSize() const { return bytes_.size(); }
  const Bytes& GetBytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

}  // namespace hextale
