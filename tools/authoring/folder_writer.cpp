/*
 * Turns game file names into paths below the root and writes, creates or deletes what is there.
 */
#include "authoring/folder_writer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "base/text.h"

namespace hextale {

namespace fs = std::filesystem;

std::string FolderWriter::PathOf(std::string_view name) const {
  std::string relative(name);
  std::ranges::replace(relative, '\\', '/');
  return root_ + '/' + relative;
}

void FolderWriter::Write(std::string_view name, ByteView contents) const {
  const fs::path path = PathOf(name);
  std::error_code ignored;  // Any failure shows when writing.
  fs::create_directories(path.parent_path(), ignored);
  fs::remove(path, ignored);  // It may be a link into another folder.
  // The flush belongs to the test: without it, an error in writing out the buffer would come after
  // the check.
  if (!(std::ofstream(path, std::ios::binary) << AsText(contents) << std::flush)) {
    std::cerr << "cannot write " << path << '\n';
    // Ends at once, without running destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
  }
}

void FolderWriter::WriteText(std::string_view name, std::string_view utf8) const {
  Write(name, AsBytes(Cp932(utf8)));
}

void FolderWriter::MakeFolder(std::string_view name) const { fs::create_directories(PathOf(name)); }

// Takes a folder with all it holds; a missing name is no error.
void FolderWriter::Remove(std::string_view name) const { fs::remove_all(PathOf(name)); }

}  // namespace hextale
