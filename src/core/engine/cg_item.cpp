/*
 * Splits an item of a CG list into its variant mark, attributes and name, and builds picture
 * paths. The attributes are read token by token: an arrow picks the axis, a sign picks the field,
 * and a number fills it.
 */
#include "core/engine/cg_item.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace hextale {
namespace {

struct Arrow {
  std::string_view character;
  CgAxis CgItem::*axis;
  int direction;
};

constexpr Arrow kArrows[] = {{"\x81\xA9", &CgItem::horizontal, 0},  // ←
                             {"\x81\xA8", &CgItem::horizontal, 1},  // →
                             {"\x81\xAA", &CgItem::vertical, 0},    // ↑
                             {"\x81\xAB", &CgItem::vertical, 1}};   // ↓

/// Takes a number, or else one character, off the front of the text.
std::string_view TakeToken(std::string_view& text) {
  // When all the text is digits, the search gives npos, which min turns into the length.
  const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  const std::string_view token = text.substr(0, digits > 0 ? digits : CharacterLength(text));
  text.remove_prefix(token.size());
  return token;
}

/// Takes the attribute block off the front of the text.
void TakeAttributes(std::string_view& text, CgItem& item) {
  // For "→2:30_5]", the arrow selects horizontal with direction 1, then pieces becomes 2,
  // scrollTime 30 and wait 5. Numbers before the first arrow and unknown characters are skipped.
  // Without a "]" the whole text is used up, and the name is empty.
  CgAxis* axis = nullptr;
  int CgAxis::*value = nullptr;
  while (!text.empty()) {
    const std::string_view token = TakeToken(text);
    if (token == "]") return;
    if (const auto arrow = std::ranges::find(kArrows, token, &Arrow::character);
        arrow != std::end(kArrows)) {
      axis = &(item.*arrow->axis);
      axis->direction = arrow->direction;
      value = &CgAxis::pieces;
    } else if (token == ":") {
      value = &CgAxis::scrollTime;
    } else if (token == "_") {
      value = &CgAxis::wait;
    } else if (axis && std::isdigit(static_cast<uint8_t>(token[0]))) {
      axis->*value = ParseInt(token);
    }
  }
}

}  // namespace

CgItem ParseCgItem(std::string_view text) {
  CgItem item{.isVariant = text.starts_with('@')};
  if (item.isVariant) text.remove_prefix(1);
  if (text.starts_with('[')) TakeAttributes(text, item);
  item.name = text;
  return item;
}

std::string GetCategoryPicturePath(std::string_view name) {
  std::string folder(name.substr(0, 2));
  // A two-byte character stays as it is, since its trail byte can look like a capital letter.
  // "EV001" gives "ev\EV001": only the folder is lowered.
  if (CharacterLength(folder) == 1) {
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<uint8_t>(c)));
  }
  return fmt::format("{}\\{}", folder, name);
}

}  // namespace hextale
