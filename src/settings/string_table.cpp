#include "settings/string_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {

bool CStringTable::LoadText(std::string_view path, bool invert) {
  std::optional<Bytes> contents = ReadFile(path, kMaxFileSize);
  if (!contents) {
    // A file that opens but cannot be read whole is too large to hold, and is not read at all.
    OpenFile(path) ? ShowBox(Cp932("メモリー不足にゃ"), "ERROR") : ShowBox(path, "file not found");
    return false;
  }
  if (invert) {
    for (uint8_t& byte : *contents) byte ^= 0xFF;
  }
  ReportEncoding(path, AsText(*contents));
  Parse(AsText(*contents));
  return true;
}

void CStringTable::ReportEncoding(std::string_view path, std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    DebugLine(
        fmt::format("{} begins with a UTF-8 byte-order mark, which becomes part of its "
                    "first cell: save it as CP932 without one",
                    path));
  }
  if (const size_t zero = text.find('\0'); zero != text.npos) {
    DebugLine(
        fmt::format("{} holds a zero byte at byte {}, and is read only up to it: a list is "
                    "CP932 text, not UTF-16",
                    path, zero));
  }
}

void CStringTable::Parse(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  int line = 1;
  const auto pass = [&](size_t count) {
    line += static_cast<int>(std::count(text.begin(), text.begin() + count, '\n'));
    text.remove_prefix(count);
  };
  while (true) {
    // Only a comma directly after a cell is a mere separator; any other ends an empty cell.
    if (text.starts_with(',')) text.remove_prefix(1);
    pass(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.empty()) return;

    const std::string_view cell = text.substr(0, text.find_first_of(" \t\r\n,"));
    if (cell.size() > kMaxCellLength) {
      ShowBox(Cp932("変数の長さに問題がありますにゃ"), "ERROR");
      return;
    }
    cells_.emplace_back(cell);
    cellLines_.push_back(line);
    text.remove_prefix(cell.size());
  }
}

// Pairs run across lines: a line of an odd count of cells shifts the keys after it by one, until
// the next such line shifts them back.
void CStringTable::ReportUnpairedLines(std::string_view path) const {
  const auto lineEnd = [&](size_t first) {
    size_t end = first;
    while (end < cells_.size() && cellLines_[end] == cellLines_[first]) ++end;
    return end;
  };
  for (size_t first = 0, end = 0; first < cells_.size(); first = end) {
    end = lineEnd(first);
    if ((end - first) % 2 == 0) continue;
    // Where the keys come back in step: the next line of an odd count.
    size_t back = end;
    while (back < cells_.size() && (lineEnd(back) - back) % 2 == 0) back = lineEnd(back);
    std::string shifted;
    if (end == cells_.size()) {
      shifted = "its last cell is a key without a value, which is not found";
    } else if (back == cells_.size()) {
      shifted = "the keys of the lines after it are read as values and not found";
    } else {
      shifted = fmt::format(
          "the keys of the lines after it up to line {} are read as values and not found",
          cellLines_[back]);
    }
    DebugLine(fmt::format(
        "{} line {}: {} cells, where keys and values go in pairs, so {} (an empty cell comes "
        "from a doubled comma or a blank before a comma)",
        path, cellLines_[first], end - first, shifted));
    if (back < cells_.size()) end = lineEnd(back);
  }
}

std::string_view CStringTable::GetCell(int index) const {
  return InRange(index, GetCount()) ? cells_[index] : std::string_view();
}

int CStringTable::FindWithStep(std::string_view name, int step, int start) const {
  if (name.empty() || step < 1) return -1;
  for (int i = start; InRange(i, GetCount()); i += step) {
    if (cells_[i] == name) return i;
  }
  return -1;
}

int CStringTable::FindKey(std::string_view key) const {
  if (key.empty()) return -1;
  for (int i = 0; i + 1 < GetCount(); i += 2) {
    if (EqualsIgnoringCase(cells_[i], key)) return i;
  }
  return -1;
}

}  // namespace hextale
