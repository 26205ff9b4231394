#pragma once

#include "authoring/folder_writer.h"

namespace hextale {

/// The folder into which this test program was built.
std::string GetBuildFolder();

/// An empty game folder that is deleted with this object.
class TestFolder : public FolderWriter {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  /// Fills the folder with the sample game. Cheap, and the sample itself never changes.
  void AddSample() const;

  /// Puts "key value" pairs in front of those of `init\NAME.xtx`, so that they win.
  void OverrideSettings(std::string_view name, std::string_view utf8) const;

  /// The file's contents; none when it is missing.
  Bytes Read(std::string_view name) const;
};

}  // namespace hextale
