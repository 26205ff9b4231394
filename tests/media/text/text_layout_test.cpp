/*
 * Checks how CP932 message text becomes lines of coloured cells, and the helpers that prepare such
 * text. `Describe` takes lines from a layout until none is left and writes them as one string,
 * which the tests compare. The rest covers wrapping by cells and the table of name colours.
 */
#include "media/text/text_layout.h"

#include <fmt/core.h>

#include "authoring/prose.h"
#include "media/text/full_width.h"
#include "media/text/name_color_table.h"
#include "media/text/text_substitutions.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

/// Lines are parted by '|', an icon is <number>, and a change of colour is [RRGGBB].
std::string Describe(std::string_view text, const TextSubstitutions& substitutions = {}) {
  std::string result;
  Pixel color = 0xFFFFFF;
  for (TextLayout layout(text, color, substitutions); layout.HasLine();) {
    for (const TextCell& cell : layout.TakeLine()) {
      // The assignment inside the call keeps the new colour, so a run of cells gets one mark. A
      // colour also lasts across line breaks.
      if (cell.color != color) result += fmt::format("[{:06X}]", color = cell.color);
      result += IsIconCode(cell.code) ? fmt::format("<{}>", cell.code & 0xFF)
                                      : Utf8(BytesOfCode(cell.code));
    }
    if (layout.HasLine()) result += '|';
  }
  return result;
}

TEST(TextLayout, ExpandsCharactersAndEscapes) {
  // A dash alone is icon 2. A run starts with 2, ends with 4 and has 3 between, so four dashes
  // give 2, 3, 3, 4.
  const struct {
    const char* text;
    const char* cells;
  } cases[] = {
      {"Az 9\"'\\`~\x7F", "Ａｚ　９”’￥‘～■"},
      {"｡｢ｰｱﾀﾝﾞﾟ", "。「ーアタン゛゜"},
      {"あ\r\n\tい#改う\n", "あ|い|う|"},
      {"#姓#名#花#７", "《◆姓》《◆名》花の名前置き換え７"},
      {"あ#赤い\nう#肌え#黒お", "あ[FF0000]い|う[F2C6AC]え[000000]お"},
      {"#心#薔…", "<5><11><1>"},
      {"―あ――あ――――", "<2>あ<2><4>あ<2><3><3><4>"},
      {"#〔１かん〕漢#〕#謎#ab字", "漢字"},
      {"#〔Ｘあ#〔０い", "あい"},
      {"#〔２かな\r\nあ", "あ"},
      {"あ#〔１かな", "あ"},
      {"あ#", "あ"},
      {"あ#x", "あ"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(Cp932(c.text)), c.cells) << c.text;
}

TEST(TextLayout, StopsAtTheTerminator) {
  using namespace std::string_view_literals;
  // The `sv` literals keep the bytes after the zero, which a plain C string would lose.
  for (const std::string_view text : {"A\x82"sv, "A\x82\0BC"sv, "A#\0BCD"sv})
    EXPECT_EQ(Describe(text), "Ａ");
}

TEST(TextLayout, IconsForEllipsisAndDashCanBeTurnedOff) {
  TextSubstitutions substitutions;
  substitutions.ellipsisAsIcon = false;
  EXPECT_EQ(Describe(Cp932("…―"), substitutions), "…<2>");
  substitutions.dashAsIcons = false;
  EXPECT_EQ(Describe(Cp932("…―"), substitutions), "…―");
}

TEST(TextLayout, CutsLongLinesAndDropsInsertionsThatDoNotFit) {
  const auto cellsOf = [](size_t letters, std::string_view tail) {
    return TextLayout(std::string(letters, 'x') + Cp932(tail), 0, {}).TakeLine().size();
  };
  EXPECT_EQ(cellsOf(300, ""), 256u);
  // The unset name takes four cells, "《◆姓》": 252 + 4 just fits in 256, while 253 + 4 does not and
  // is dropped whole.
  EXPECT_EQ(cellsOf(252, "#姓"), 256u);
  EXPECT_EQ(cellsOf(253, "#姓"), 253u);
}

TEST(Prose, WrapsByCells) {
  EXPECT_EQ(WrapProse("aaa #赤bbb c \"d\"\ne", 7), "aaa #赤bbb\r\nc “d\"\r\ne");
  // With four cells for the name the line would be 3 + 1 + 4 + 3 = 11 and fit, so the wrap shows
  // that a name is counted as longer.
  EXPECT_EQ(WrapProse("Sir #名 of", 11), "Sir #名\r\nof");
  EXPECT_EQ(ToFullWidth("#赤A b,あ"), "#赤Ａ　ｂ，あ");
}

using NameColorTest = PlatformTest;

TEST_F(NameColorTest, ListedNamesHaveTheirColorAndOthersAreWhite) {
  // 259 keeps its low byte, 3. The first of two equal names wins, and a line short of a number is
  // not listed.
  folder.WriteText("spt\\namecol.xtx", "遼 1 2 259\nAnn 255 0 0\n遼 9 9 9\nBob 1 2");
  CNameColorTable table;
  ASSERT_TRUE(table.Load("spt\\namecol.xtx"));
  EXPECT_EQ(table.GetColorByName(Cp932("遼")), 0x010203u);
  EXPECT_EQ(table.FindName("Ann"), 1);
  for (const char* name : {"ann", "Bob", "255"}) EXPECT_EQ(table.GetColorByName(name), 0xFFFFFFu);

  // A failed load also empties the table.
  EXPECT_FALSE(table.Load("spt\\missing.xtx"));
  EXPECT_EQ(table.GetColorByName("Ann"), 0xFFFFFFu);
}

}  // namespace
}  // namespace hextale
