#include "settings/string_table.h"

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
  Parse(AsText(*contents));
  return true;
}

void CStringTable::Parse(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  while (true) {
    // Only a comma directly after a cell is a mere separator; any other ends an empty cell.
    if (text.starts_with(',')) text.remove_prefix(1);
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.empty()) return;

    const std::string_view cell = text.substr(0, text.find_first_of(" \t\r\n,"));
    if (cell.size() > kMaxCellLength) {
      ShowBox(Cp932("変数の長さに問題がありますにゃ"), "ERROR");
      return;
    }
    cells_.emplace_back(cell);
    text.remove_prefix(cell.size());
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
