#pragma once

#include <cstdint>

#include "authoring/folder_writer.h"

namespace hextale {

/// As large as any file could be read whole before: 1 GiB - 1 byte.
inline constexpr int64_t kSwollenFileSize = (int64_t{1} << 30) - 1;

/// The most memory that this process has held at once, in bytes.
int64_t GetPeakMemory();

/// What a test that plays over swollen files may hold at its peak. The address sanitizer's own
/// memory counts too, so its builds are allowed more.
#ifdef __SANITIZE_ADDRESS__
inline constexpr int64_t kPeakMemoryLimit = 400 << 20;
#else
inline constexpr int64_t kPeakMemoryLimit = 150 << 20;
#endif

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

  /// Makes the file kSwollenFileSize bytes long, with what it held in front and zeros after. It
  /// is sparse, so it costs no disk.
  void Swell(std::string_view name) const;
};

}  // namespace hextale
