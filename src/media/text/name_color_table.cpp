/*
 * Reads a list of names with their colours and searches it from the front, so the first of two
 * equal names wins. An index from FindName holds only until the next Load.
 */
#include "media/text/name_color_table.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/text.h"
#include "settings/string_table.h"

namespace hextale {
namespace {

constexpr int kCellsPerItem = 4;
constexpr Pixel kUnlistedColor = 0xFFFFFF;

}  // namespace

bool CNameColorTable::Load(std::string_view path) {
  // Cleared before the list is read, so a failed load leaves no old names behind.
  items_.clear();
  CStringTable list;
  if (!list.LoadText(path)) return false;
  // Ten cells make two items; the two cells left over are ignored.
  for (int cell = 0; cell + kCellsPerItem <= list.GetCount(); cell += kCellsPerItem) {
    const Rgb color{ParseInt(list.GetCell(cell + 1)), ParseInt(list.GetCell(cell + 2)),
                    ParseInt(list.GetCell(cell + 3))};
    items_.push_back({std::string(list.GetCell(cell)), ToPixel(color)});
  }
  return !items_.empty();
}

int CNameColorTable::FindName(std::string_view name) const {
  const auto found = std::ranges::find(items_, name, &Item::name);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

Pixel CNameColorTable::GetColor(int index) const {
  // The -1 of a name that was not found ends up here as white, so GetColorByName needs no check.
  return InRange(index, std::ssize(items_)) ? items_[index].color : kUnlistedColor;
}

}  // namespace hextale
