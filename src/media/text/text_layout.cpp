/*
 * Splits a text into lines of cells and resolves its '#' escapes on the way. Each TakeLine goes on
 * at offset_ and runs ReadCharacter until that reports a line break or the text ends. A colour
 * escape changes color_, which carries over to later lines. Append and Insert both keep a line
 * within kMaxCells; what is beyond that is read but not shown.
 */
#include "media/text/text_layout.h"

#include <algorithm>
#include <utility>

#include "media/text/full_width.h"
#include "media/text/text_escape.h"
#include "media/text/text_substitutions.h"

namespace hextale {
namespace {

constexpr uint16_t kEllipsis = 0x8163;  // …
constexpr uint16_t kDash = 0x815C;      // ―
constexpr uint16_t kRubyEnd = 0x816C;   // 〕
constexpr uint16_t kCrLf = CodeAt("\r\n");

constexpr int kEllipsisIcon = 1;
constexpr int kDashStartIcon = 2;
constexpr int kDashMiddleIcon = 3;
constexpr int kDashEndIcon = 4;

constexpr size_t kDashLookAheadLimit = 256;
constexpr int kMaxRubyLength = 100;

}  // namespace

TextLayout::TextLayout(std::string_view text, Pixel color, const TextSubstitutions& substitutions)
    : text_(text.substr(0, text.find('\0'))), color_(color), substitutions_(substitutions) {}

std::vector<TextCell> TextLayout::TakeLine() {
  cells_.reserve(std::min(text_.size() - offset_, kMaxCells));
  bool broken = false;
  while (!broken && offset_ < text_.size()) broken = ReadCharacter();
  // Tells a break from the end of the text: after the first line of "a\n" this is true, although
  // no byte is left.
  hasLine_ = broken;
  return std::exchange(cells_, {});
}

bool TextLayout::ReadCharacter() {
  const char byte = text_[offset_];
  const uint16_t fullWidth = FullWidthCode(byte);
  // A byte that has no full-width form and is no control character leads a two-byte character.
  // TakeCode moves the offset past it, hence the return before the increment.
  if (fullWidth == 0 && static_cast<uint8_t>(byte) >= ' ') {
    Append(TakeTwoByteGlyph());
    return false;
  }
  ++offset_;
  if (byte == '#') return ReadEscape();
  // Control characters have code 0, which Append drops, so '\r' vanishes and '\n' only ends the
  // line.
  Append(fullWidth);
  return byte == '\n';
}

bool TextLayout::ReadEscape() {
  using enum TextEscapeCode;
  const TextEscape escape = DecodeEscape(TakeCode());
  switch (escape.code) {
    case kIgnore:
      break;
    case kNewLine:
      return true;
    case kFamilyName:
      Insert(substitutions_.familyName.View());
      break;
    case kGivenName:
      Insert(substitutions_.givenName.View());
      break;
    case kFlowerName:
      Insert(substitutions_.flowerName);
      break;
    case kReplaceText:
      Insert(substitutions_.replacements[escape.number]);
      break;
    case kRuby:
      SkipRuby();
      break;
    case kIcon:
      Append(IconCode(escape.number));
      break;
    case kColor:
      color_ = escape.color;
      break;
  }
  return false;
}

uint16_t TextLayout::TakeCode() {
  const uint16_t code = CodeAt(text_.substr(offset_));
  // Half a character at the end gives code 0, and the offset stops at the size, beyond which
  // substr would throw.
  offset_ = std::min(offset_ + 2, text_.size());
  return code;
}

uint16_t TextLayout::TakeTwoByteGlyph() {
  const size_t start = offset_;
  const uint16_t code = TakeCode();
  if (code == kEllipsis && substitutions_.ellipsisAsIcon) return IconCode(kEllipsisIcon);
  if (code == kDash && substitutions_.dashAsIcons) return IconCode(DashIconAt(start));
  return code;
}

int TextLayout::DashIconAt(size_t offset) const {
  // Four dashes in a row get the icons 2, 3, 3, 4, and a single one gets 2. The raw text is
  // compared, so a colour escape between two dashes begins a new run.
  if (offset < 2 || CodeAt(text_.substr(offset - 2)) != kDash) return kDashStartIcon;
  const size_t next = offset + 2;
  const bool goesOn = next < kDashLookAheadLimit && CodeAt(text_.substr(next)) == kDash;
  return goesOn ? kDashMiddleIcon : kDashEndIcon;
}

void TextLayout::SkipRuby() {
  const uint16_t digit = TakeCode();
  if (digit < FullWidthCode('1') || digit > FullWidthCode('9')) return;
  // The limit keeps a missing end mark from swallowing more than 100 two-byte characters.
  for (int i = 0; i < kMaxRubyLength; ++i) {
    const uint16_t code = TakeCode();
    if (code == kRubyEnd || code == kCrLf) return;
  }
}

void TextLayout::Append(uint16_t code) {
  if (code != 0 && cells_.size() < kMaxCells) cells_.push_back({code, color_});
}

void TextLayout::Insert(std::string_view text) {
  // A text that does not fit is left out whole, not cut.
  if (cells_.size() + text.size() / 2 > kMaxCells) return;
  // The bytes are copied in pairs without being interpreted: a '#' in a name starts no escape, and
  // "abc" becomes one cell with "ab".
  for (; text.size() >= 2; text.remove_prefix(2)) Append(CodeAt(text));
}

}  // namespace hextale
