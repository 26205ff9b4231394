/*
 * Maps one-byte characters to their two-byte codes through a table that is built on the first
 * call.
 */
#include "media/text/full_width.h"

#include <array>

#include "base/text.h"

namespace hextale {
namespace {

using CodeTable = std::array<uint16_t, 256>;

void FillFrom(CodeTable& table, size_t firstByte, std::string_view utf8) {
  const std::string forms = Cp932(utf8);
  // Each form must convert to exactly two bytes, or those after it would land on the wrong
  // entries. 'A' is 0x41, so it gets the form at index 33 of the list that begins at 0x20.
  for (size_t i = 0; i < forms.size() / 2; ++i)
    table[firstByte + i] = CodeAt(forms.substr(2 * i, 2));
}

CodeTable MakeTable() {
  CodeTable table{};
  FillFrom(table, 0x20,
           "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
           "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
           "‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～■");
  FillFrom(table, 0xA0,
           "ア。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
           "タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜");
  return table;
}

}  // namespace

uint16_t FullWidthCode(char character) {
  static const CodeTable table = MakeTable();
  // Where char is signed, a byte from 0x80 up would be a negative index without the cast.
  return table[static_cast<uint8_t>(character)];
}

}  // namespace hextale
