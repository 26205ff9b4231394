// Files of the game folder, by the game's own names: CP932, backslashes, any letter case. A name
// that would leave the folder names no file. Any thread may use these.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/bytes.h"

namespace hextale {

/// A file open for reading.
class File {
 public:
  File(int descriptor, int64_t size) : descriptor_(descriptor), size_(size) {}
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  int64_t GetSize() const { return size_; }

  /// Fills as much of `buffer` as the file has from `offset` on; gives the number of bytes.
  size_t ReadAt(int64_t offset, std::span<uint8_t> buffer) const;

 private:
  int descriptor_;
  int64_t size_;
};

/// Null when the file is missing or cannot be read.
std::unique_ptr<File> OpenFile(std::string_view name);

/// The whole file, or nothing when it is missing, any of it cannot be read, or it is larger than
/// `maxBytes`. The size is looked at before anything is read, so a file far larger than its kind
/// can be costs neither time nor memory. Each kind of file names its own bound.
std::optional<Bytes> ReadFile(std::string_view name, int64_t maxBytes);

/// As ReadFile, except that a file larger than `maxBytes` gives no bytes instead of nothing: for
/// readers that treat a file too large for its kind as a damaged one, and a missing or unreadable
/// file otherwise.
std::optional<Bytes> ReadFileOrEmpty(std::string_view name, int64_t maxBytes);

/// The first `maxBytes` of the file, or all of it when it is shorter: for a reader that never uses
/// more of a file of its kind, whatever follows. Nothing when it is missing or cannot be read.
std::optional<Bytes> ReadFileStart(std::string_view name, int64_t maxBytes);

/// Whether anything has that name, readable or not.
bool FileExists(std::string_view name);

/// Creates or replaces a file so that, whatever happens meanwhile, it is either as it was or
/// complete and on the disk. Fails for a read-only file and when the file's folder is missing.
[[nodiscard]] bool WriteFile(std::string_view name, ByteView contents);

}  // namespace hextale
