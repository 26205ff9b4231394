/*
 * Reads two lists of scenes from small data made by hand, one of binary words and one of text
 * cells. Both contain damaged or misplaced parts, and the tests check that the whole parts around
 * them are kept.
 */
#include "core/engine/scene_table.h"

#include "core/engine/scene_voice_list.h"
#include "settings/string_table.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

using SceneTables = PlatformTest;

TEST_F(SceneTables, ListScenesWithTheirPartsAndKeepWhatIsWhole) {
  // The 14 words take 56 bytes, which is the first word. Three groups are promised but only two
  // follow. The negative script -7 is a marked scene of script 7. The last scene claims 1 << 30
  // labels, more than there are words, and is dropped, so the second group keeps one of its two.
  const int32_t words[] = {56, 3, /**/ 1, -7, 3, 3, -4, 5, /**/ 2, 2, 0, 9, 1 << 30, 1};
  const CSceneTable table(BytesOf(words));
  EXPECT_EQ(table.GetGroupCount(), 2);
  EXPECT_EQ(table.GetSceneScript(0, 0), 7);
  EXPECT_EQ(table.GetMarkedSceneCount(0), 1);
  EXPECT_EQ(table.GetLabel(0, 0, 1), 3);
  EXPECT_EQ(table.GetRequiredLabel(0, 0, 1), -1);
  EXPECT_EQ(table.GetRequiredLabel(0, 0, 2), 4);
  EXPECT_EQ(table.GetSceneCount(1), 1);
  EXPECT_EQ(table.GetLabelCount(1, 1), 0);
  // A group outside the table gives 0.
  EXPECT_EQ(table.GetSceneScript(-1, 0), 0);
}

TEST_F(SceneTables, AMissingFileIsReportedAndGivesOneScene) {
  EXPECT_EQ(CSceneTable::Load().GetSceneScript(0, 0), 2);
  EXPECT_EQ(platform.boxes.at(0), "ERROR: spt\\scene.datがみつからにゃいよ");
}

TEST_F(SceneTables, VoiceEntriesEndAtTheNextEntryOrSection) {
  CStringTable cells;
  // An entry before the first section is lost. The mark #4 sets bit 4, which is 16, while #32 lies
  // beyond the 32 bits and sets nothing; each leaves an empty comment in its place.
  cells.Parse("#1 @lost [a] @one v1 first #4 #32 second @two !none only [empty] [c] @three");
  const CSceneVoiceList list(cells);
  EXPECT_EQ(list.GetEntry(0, 0).voice, "v1");
  EXPECT_EQ(list.GetEntry(0, 0).flags, 16u);
  EXPECT_EQ(list.GetEntry(0, 0).comments, (std::vector<std::string>{"first", "", "", "second"}));
  EXPECT_EQ(list.GetEntry(0, 1).voice, "");
  EXPECT_EQ(list.GetEntry(0, 1).comments, std::vector<std::string>{"only"});
  EXPECT_EQ(list.GetEntryCount(1), 0);
  EXPECT_EQ(list.GetEntry(2, 0).name, "three");
}

}  // namespace
}  // namespace hextale
