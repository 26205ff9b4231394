#pragma once

#include <map>
#include <string>
#include <string_view>

#include "authoring/folder_writer.h"
#include "authoring/list_builder.h"

namespace hextale {

/// The sample game while it is being written. Each of its topics writes its own files and adds to
/// the lists that they all share.
class Sample : public FolderWriter {
 public:
  using FolderWriter::FolderWriter;

  /// The list file with that path. It exists from its first mention, even if it stays empty.
  ListBuilder& List(std::string_view path) { return lists_[std::string(path)]; }
  /// The list `init\NAME.xtx`.
  ListBuilder& Settings(std::string_view name);

  /// The last step: writes all lists.
  void WriteLists() const;

 private:
  std::map<std::string, ListBuilder> lists_;
};

}  // namespace hextale
