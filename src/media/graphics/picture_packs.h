// A picture pack is a data file, `dwq\CATEGORYnumber.gpk`, of DWQ files back to back, and its
// index,
// `.gtb`: a count N, N offsets of names, N offsets into the data file (all 32 bits wide), and the
// zero-terminated names. Names are in lower case and sorted, without folder and extension.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hextale {

/// Where a packed picture is.
struct PackEntry {
  std::string dataFile;
  int64_t begin = 0;
  std::optional<int64_t> end;  ///< The last entry reaches to the end of the file.
};

/// The indexes of all picture packs.
class PicturePackSet {
 public:
  /// Reads those numbered below `packLevel`. One that is missing or damaged is left out.
  explicit PicturePackSet(int packLevel);

  /// Searches the packs of the name's category; the highest number wins. Null when none has it.
  const PackEntry* Find(std::string_view name) const;

 private:
  using Entries = std::map<std::string, PackEntry, std::less<>>;

  std::vector<Entries> categories_;
};

}  // namespace hextale
