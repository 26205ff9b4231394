#include "settings/settings_view.h"
#include "settings/string_table.h"
#include "settings/var_name_map.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

using namespace std::string_view_literals;
using Settings = PlatformTest;

std::string Cells(std::string_view text) {
  CStringTable table;
  table.Parse(text);
  std::string joined;
  for (int i = 0; i < table.GetCount(); ++i) joined += "[" + std::string(table.GetCell(i)) + "]";
  return joined;
}

TEST_F(Settings, ListsSplitAtBlanksAndOneComma) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a,b", "[a][b]"},    {"a, b", "[a][b]"},     {"a\t\r\nb", "[a][b]"}, {"a,,b", "[a][][b]"},
      {"a ,b", "[a][][b]"}, {"a b,\r\n", "[a][b]"}, {"a b\0c"sv, "[a][b]"}, {"", ""}};
  for (const auto& [text, cells] : cases) EXPECT_EQ(Cells(text), cells) << text;
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(Settings, AnOverlongCellEndsTheListWithABox) {
  const std::string longest(63, 'x');
  EXPECT_EQ(Cells(longest + " " + longest + "y z"), "[" + longest + "]");
  EXPECT_EQ(platform.boxes, std::vector<std::string>{"ERROR: 変数の長さに問題がありますにゃ"});
}

TEST_F(Settings, KeysAreEvenCellsInAnyCaseAndMissingOnesKeepTheDefault) {
  folder.WriteText("init\\game.xtx", "frameTime 20ms  name other  posY2 -7  last");
  const auto settings = CSettingsView::Load("game");
  EXPECT_EQ(settings.GetInt("FRAMETIME", 50), 20);
  EXPECT_EQ(settings.GetInt("name", 50), 0);
  EXPECT_EQ(settings.GetPoint("pos*2", {3, 4}), (Point{3, -7}));
  EXPECT_FALSE(settings.FindString("other"));
  EXPECT_FALSE(settings.FindString("last"));
}

TEST_F(Settings, AMissingListIsReportedAndHasNoKeys) {
  EXPECT_EQ(CSettingsView::Load("title").GetInt("any", 5), 5);
  EXPECT_EQ(platform.boxes, std::vector<std::string>{"file not found: init\\title.xtx"});
}

TEST_F(Settings, VariableNamesAreStoredInvertedAndMatchExactly) {
  folder.Write("spt\\var.fxf", Bytes{0x9E, 0xDF, 0x9D});  // "a b"
  CVarNameMap names;
  names.Load();
  EXPECT_EQ(names.FindIndex("b"), 1);
  EXPECT_EQ(names.FindIndex("B"), -1);
  EXPECT_EQ(platform.boxes, std::vector<std::string>{"var not found: B"});
}

}  // namespace
}  // namespace hextale
