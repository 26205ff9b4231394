#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hextale {

/// The short texts of a list file. Blanks, line ends and commas separate them; there is no quoting
/// and there are no comments. Most lists are read as pairs: item n is cells 2n and 2n + 1.
class CStringTable {
 public:
  static constexpr size_t kMaxCellLength = 63;
  /// The largest list file: many times a list of ten thousand names or a settings file with a key
  /// for every button of every screen, yet little enough to hold.
  static constexpr int64_t kMaxFileSize = 4 << 20;

  /// Appends the cells of a file, whose bits may be stored inverted. Reports problems in a box;
  /// false when the file is missing, or too large to hold.
  bool LoadText(std::string_view path, bool invert = false);

  /// Appends the cells of a list that is in memory already.
  void Parse(std::string_view text);

  /// For a list of keys and values: a debug line for each line of the file with an odd number of
  /// cells, after which the keys are out of step.
  void ReportUnpairedLines(std::string_view path) const;

  int GetCount() const { return static_cast<int>(cells_.size()); }
  int GetPairCount() const { return GetCount() / 2; }

  /// Empty when there is no such cell. Valid until the next load.
  std::string_view GetCell(int index) const;

  /// The first cell with exactly this text, or -1.
  int Find(std::string_view name) const { return FindWithStep(name, 1, 0); }

  /// Like Find, among the cells start, start + step, ...
  int FindWithStep(std::string_view name, int step, int start) const;

  /// The first cell of the first pair with this key in any letter case, or -1.
  int FindKey(std::string_view key) const;

 private:
  /// A debug line for a text that the parser would misread: one with a byte-order mark, or UTF-16.
  static void ReportEncoding(std::string_view path, std::string_view text);

  std::vector<std::string> cells_;
  std::vector<int> cellLines_;  ///< The line of its file on which each cell stands, from 1.
};

}  // namespace hextale
