/*
 * Translates the character after a '#' into an instruction, such as a name to insert, a line
 * break, an icon or a colour. The first call of DecodeEscape builds a map from the tables below,
 * and later calls only search it. A character without an entry gives a default TextEscape, whose
 * code is kIgnore.
 */
#include "media/text/text_escape.h"

#include <map>
#include <string_view>

#include "base/text.h"
#include "media/text/full_width.h"

namespace hextale {
namespace {

// The order sets the icon numbers, from 5 for the first mark to 11 for the last, so a mark put in
// between would shift those after it. The text layout uses 1 to 4 for ellipses and dashes.
constexpr std::string_view kIconMarks[] = {"心", "汗", "怒", "足", "猫", "息", "薔"};
constexpr int kFirstMarkIcon = 5;

constexpr struct {
  std::string_view mark;
  Rgb color;
} kColors[] = {
    {"黒", {0, 0, 0}},       {"青", {0, 0, 255}},     {"赤", {255, 0, 0}},
    {"紫", {255, 0, 255}},   {"緑", {0, 255, 0}},     {"水", {0, 255, 255}},
    {"黄", {255, 255, 0}},   {"白", {255, 255, 255}}, {"橙", {255, 128, 0}},
    {"桜", {252, 210, 196}}, {"桃", {246, 138, 147}}, {"柿", {218, 96, 71}},
    {"朱", {255, 138, 100}}, {"狐", {167, 104, 57}},  {"灰", {144, 125, 111}},
    {"鶯", {118, 104, 85}},  {"苔", {154, 142, 76}},  {"苗", {156, 189, 103}},
    {"竹", {125, 162, 116}}, {"碧", {75, 123, 114}},  {"鉄", {59, 72, 68}},
    {"藍", {53, 85, 90}},    {"空", {95, 158, 185}},  {"紺", {37, 48, 72}},
    {"藤", {153, 131, 172}}, {"梅", {159, 83, 104}},  {"紅", {188, 58, 83}},
    {"苺", {197, 0, 79}},    {"杏", {226, 151, 103}}, {"飴", {158, 113, 61}},
    {"枯", {234, 195, 150}}, {"栗", {68, 21, 11}},    {"金", {168, 129, 0}},
    {"葉", {188, 207, 164}}, {"鉛", {249, 251, 249}}, {"肌", {242, 198, 172}},
};

std::map<uint16_t, TextEscape> MakeEscapes() {
  using enum TextEscapeCode;
  std::map<uint16_t, TextEscape> escapes;
  const auto add = [&](std::string_view mark, TextEscape escape) {
    // The key is the mark's CP932 code, the form in which DecodeEscape gets its character. Were a
    // mark added twice, the later meaning would win.
    escapes[CodeAt(Cp932(mark))] = escape;
  };
  add("姓", {kFamilyName});
  add("名", {kGivenName});
  add("改", {kNewLine});
  add("花", {kFlowerName});
  add("〔", {kRuby});
  for (char digit = '0'; digit <= '9'; ++digit) {
    // Only full-width digits are entered: '#' with a full-width 2 gives replacement 2, while a
    // one-byte digit is paired with the byte after it and finds nothing.
    escapes[FullWidthCode(digit)] = {kReplaceText, digit - '0'};
  }
  int icon = kFirstMarkIcon;
  for (const std::string_view mark : kIconMarks) add(mark, {kIcon, icon++});
  for (const auto& [mark, color] : kColors) add(mark, {.code = kColor, .color = ToPixel(color)});
  return escapes;
}

}  // namespace

TextEscape DecodeEscape(uint16_t character) {
  static const std::map<uint16_t, TextEscape> escapes = MakeEscapes();
  const auto found = escapes.find(character);
  return found == escapes.end() ? TextEscape{} : found->second;
}

}  // namespace hextale
