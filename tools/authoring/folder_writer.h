#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace hextale {

/// Writes the files of a game folder. Names are UTF-8 with backslashes, like "init\\game.xtx".
/// Folders are made as needed; a file that cannot be written ends the program with a message.
class FolderWriter {
 public:
  explicit FolderWriter(std::string root) : root_(std::move(root)) {}

  const std::string& GetRoot() const { return root_; }
  /// Where that file is on this machine.
  std::string PathOf(std::string_view name) const;

  void Write(std::string_view name, ByteView contents) const;
  /// Writes UTF-8 text as CP932.
  void WriteText(std::string_view name, std::string_view utf8) const;
  void MakeFolder(std::string_view name) const;
  void Remove(std::string_view name) const;

 private:
  std::string root_;
};

}  // namespace hextale
