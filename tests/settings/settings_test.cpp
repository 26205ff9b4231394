/*
 * Checks how lists of settings text are cut into cells, how the cells pair up as keys and values,
 * and how the inverted list of variable names is searched. The cell tests parse text directly,
 * while the others write a file into the test's folder first and then load it by name. Bad input
 * is judged by two channels of the platform object: message boxes gathered in `boxes`, and debug
 * lines caught by a callback.
 */
#include <algorithm>

#include "settings/settings_view.h"
#include "settings/string_table.h"
#include "settings/var_name_map.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

using namespace std::string_view_literals;
using Settings = PlatformTest;

// Brackets keep empty cells visible: "a,,b" gives "[a][][b]", where plain joining would give the
// same "ab" as two cells.
std::string Cells(std::string_view text) {
  CStringTable table;
  table.Parse(text);
  std::string joined;
  for (int i = 0; i < table.GetCount(); ++i) joined += "[" + std::string(table.GetCell(i)) + "]";
  return joined;
}

TEST_F(Settings, ListsSplitAtBlanksAndOneComma) {
  // A comma straight after a cell belongs to it along with the blanks that follow, so "a, b" has
  // two cells. In "a ,b" the blank has already ended the cell, so the comma ends an empty one. The
  // `sv` suffix keeps the bytes after the zero, which a plain literal would lose, and so shows
  // that parsing stops there.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a,b", "[a][b]"},    {"a, b", "[a][b]"},     {"a\t\r\nb", "[a][b]"}, {"a,,b", "[a][][b]"},
      {"a ,b", "[a][][b]"}, {"a b,\r\n", "[a][b]"}, {"a b\0c"sv, "[a][b]"}, {"", ""}};
  for (const auto& [text, cells] : cases) EXPECT_EQ(Cells(text), cells) << text;
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Settings, AnOverlongCellEndsTheListWithABox) {
  // 63 characters still fit. The "y" makes the second cell 64 long, which drops that cell and the
  // "z" after it but keeps the first.
  const std::string longest(63, 'x');
  EXPECT_EQ(Cells(longest + " " + longest + "y z"), "[" + longest + "]");
  EXPECT_EQ(platform.boxes, std::vector<std::string>{"ERROR: 変数の長さに問題がありますにゃ"});
}

TEST_F(Settings, KeysAreEvenCellsInAnyCaseAndMissingOnesKeepTheDefault) {
  // The pairs are frameTime/20ms, name/other and posY2/-7, and "last" is a key left without a
  // value. "other" sits in a value's place, so it is not found as a key.
  folder.WriteText("init\\game.xtx", "frameTime 20ms  name other  posY2 -7  last");
  const auto settings = CSettingsView::Load("game");
  EXPECT_EQ(settings.GetInt("FRAMETIME", 50), 20);
  // The key exists, so text without a number gives 0 and not the default.
  EXPECT_EQ(settings.GetInt("name", 50), 0);
  // The star stands for X and Y in turn: posX2 is missing and keeps 3, while posY2 gives -7.
  EXPECT_EQ(settings.GetPoint("pos*2", {3, 4}), (Point{3, -7}));
  EXPECT_FALSE(settings.FindString("other"));
  EXPECT_FALSE(settings.FindString("last"));
}

// Pairs run across lines, so a line of an odd count of cells shifts the keys after it, until
// another such line brings them back in step.
TEST_F(Settings, ALineOfAnOddCountNamesTheLinesWhoseKeysItShifts) {
  std::vector<std::string> lines;
  platform.onDebugLine = [&](const std::string& line) { lines.push_back(line); };
  constexpr std::string_view kPrefix = "init\\game.xtx line ";
  constexpr std::string_view kWhy = ", where keys and values go in pairs, so ";
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"a 1\r\nb 2\r\n", {}},
      {"a 1\r\nb\r\nc 2\r\n", {"2: 1 cells", "the keys of the lines after it are read as values"}},
      {"a\r\nb 1 c\r\nd 2\r\n", {"1: 1 cells", "the keys of the lines after it up to line 2 are"}},
      {"a\r\nb\r\nc 1\r\nd 2 e\r\n",
       {"1: 1 cells", "up to line 2 are", "4: 3 cells", "its last cell is a key without a value"}},
      {"a 1 b\r\n", {"1: 3 cells", "its last cell is a key without a value"}},
  };
  for (const auto& [text, parts] : cases) {
    // The callback only appends, so lines of the case before would be counted again.
    lines.clear();
    folder.WriteText("init\\game.xtx", text);
    CSettingsView::Load("game");
    std::string said;
    for (const std::string& line : lines) {
      EXPECT_TRUE(line.starts_with(kPrefix) && line.find(kWhy) != line.npos) << line;
      said += line + "\n";
    }
    // Each expected message has exactly one part with " cells", so counting those gives the number
    // of lines due. The fourth case has four parts but two messages.
    const auto named = std::ranges::count_if(
        parts, [](const std::string& part) { return part.find(" cells") != part.npos; });
    EXPECT_EQ(std::ssize(lines), named) << text << said;
    for (const std::string& part : parts) EXPECT_NE(said.find(part), said.npos) << text << said;
  }
}

TEST_F(Settings, AMissingListIsReportedAndHasNoKeys) {
  EXPECT_EQ(CSettingsView::Load("title").GetInt("any", 5), 5);
  EXPECT_EQ(platform.boxes, std::vector<std::string>{"file not found: init\\title.xtx"});
}

TEST_F(Settings, VariableNamesAreStoredInvertedAndMatchExactly) {
  // Each byte is the character's complement: 'a' is 0x61, and 0xFF - 0x61 = 0x9E.
  folder.Write("spt\\var.fxf", Bytes{0x9E, 0xDF, 0x9D});  // "a b"
  CVarNameMap names;
  names.Load();
  EXPECT_EQ(names.FindIndex("b"), 1);
  EXPECT_EQ(names.FindIndex("B"), -1);
  EXPECT_EQ(platform.boxes, std::vector<std::string>{"var not found: B"});
}

}  // namespace
}  // namespace hextale
