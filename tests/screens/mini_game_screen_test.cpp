/*
 * Drives the running game from kModeOmake into the mini game screen and checks how the settings
 * choose its areas, rewards, pictures, description pages and sounds. LaunchWith writes the
 * settings and then launches, so a test puts its own pictures and text files in place before
 * calling it. Open and Leave carry the player into a game and back, and both assert the mode they
 * reach. Pictures are told apart by an ID coded into their pixels, which GetPictureId reads back.
 */
#include <fmt/core.h>

#include <set>

#include "core/save/system_file.h"
#include "drive/mini_game_player.h"
#include "extras_test.h"
#include "screens/minigames/mini_game_mode.h"
#include "support/sound_levels.h"

namespace hextale {
namespace {

constexpr int kFallbackPicture = 9;
constexpr int kPlainColor = -1;

// Every area leads to a swap puzzle or a scratch game.
constexpr std::string_view kSwapPuzzles =
    "addMiniGame 4 miniGame1 2 miniGame2 0 miniGame3 2 miniGame4 2 miniGameCheckNumber 4 ";
constexpr std::string_view kScratchGame = "addMiniGame 1 miniGame1 3 miniGameCheckNumber 1 ";

class MiniGameScreenTest : public ExtrasTest {
 protected:
  MiniGameScreenTest() {
    Coded("sys\\kvologo", kScreenSize, kFallbackPicture);
    folder.OverrideSettings("omake", "bgmNumber 0");
  }

  void LaunchWith(std::string_view games, std::string_view more = {}) {
    Settings("miniGame", fmt::format("{} {} exitPrintX 780 exitPrintY 0 exitCheckSizeX 16 "
                                     "exitCheckSizeY 16 exitPrintMode 0",
                                     more, games));
    Launch({kModeOmake, kModeMiniGame});
    Enter(kModeOmake);
  }
  // Relies on the areas' default layout, a row of 16-pixel steps along the top edge: area 2 is
  // clicked at x = 32.
  void Open(int area) {
    player->Click({area * 16, 0});
    ASSERT_EQ(Game().GetCurrentMode(), kModeMiniGame);
    player->Move(kAside);
  }
  void Leave() {
    // The point lies in the exit area that LaunchWith sets, x 780 to 795 and y 0 to 15.
    Push({785, 5});
    ASSERT_EQ(Game().GetCurrentMode(), kModeOmake);
  }

  CMiniGameMode& Screen() { return *Game().GetModeAs<CMiniGameMode>(kModeMiniGame); }
  int Variable() { return Game().GetVariableIndex("miniGamesCleared"); }
  int GetPictureId(int number, Point at = {}) {
    // The ID sits in the bits from 20 upwards. The plain color has no ID, so it is tested before
    // the shift.
    const Pixel pixel = Screen().GetManager().GetPicture(number).GetRow(at.y)[at.x];
    return pixel == ToPixel({0, 64, 128}) ? kPlainColor : pixel >> 20;
  }
};

TEST_F(MiniGameScreenTest, AreasFollowOneAnotherAndWaitForTheirGates) {
  LaunchWith(kSwapPuzzles,
             "miniGameCheckX1 100 miniGameCheckY1 50 miniGameCheckSizeX1 30 "
             "checkVarName2 miniGamesCleared miniGameCheckMode4 title");
  const auto find = [&](Point at, int mode = kModeOmake) {
    player->Move(at);
    return Screen().FindCheckArea(mode);
  };
  // Setting names count areas from 1, the results from 0. Area 0 spans x 100 to 129 and y 50 to
  // 65. Those after it have no position of their own and follow at the same width, starting at
  // 130, 160 and 190.
  EXPECT_EQ(find({129, 65}), 0);
  EXPECT_EQ(find({129, 66}), -1);
  EXPECT_EQ(find({160, 50}), 2);
  EXPECT_EQ(find({190, 50}), -1);
  EXPECT_EQ(find({190, 50}, kModeTitle), 3);
  EXPECT_EQ(find({130, 50}), -1);
  Game().SetVar(Variable(), 1);
  EXPECT_EQ(find({130, 50}), 1);
  EXPECT_EQ(Game().GetCurrentMode(), kModeOmake);
}

TEST_F(MiniGameScreenTest, EachClearedGameGivesItsRewardOnce) {
  LaunchWith(kSwapPuzzles,
             "setVarName1 miniGamesCleared setVarName2 miniGamesCleared setVarType2 2 "
             "setVarName3 miniGamesCleared setVarType3 3");
  // Starting from 7 tells the reward kinds apart. Area 0 overwrites it with 1, where adding would
  // give 8. Area 1 adds one per clear, so a reward paid twice would skip a value. Area 2 turns 3
  // into 7 and then leaves 7 alone, as setting a bit does.
  Game().SetVar(Variable(), 7);
  const struct { int area, value; } plays[] = {{0, 1}, {1, 2}, {1, 3}, {2, 7}, {2, 7}};
  for (const auto [area, value] : plays) {
    Open(area);
    EXPECT_TRUE(PlayMiniGame(*player, 40));
    Leave();
    EXPECT_EQ(Game().GetVar(Variable()), value);
  }
  // The zero entry for miniGame2 takes no place in the list, so four areas share three games and
  // the last area opens without one.
  Open(3);
  EXPECT_EQ(Screen().GetManager().GetCurrentGame(), nullptr) << "the list has three games";
  Leave();
}

TEST_F(MiniGameScreenTest, PlaysOnTwoDifferentPicturesThatWereSeen) {
  // Entries get the IDs 1 to 6 in list order. The "@" entry counts only with sabunOkFlag, the TA
  // entry is left out in both passes, and the last one is never marked as seen.
  folder.WriteText("spt\\cglist01.xtx", "EV1 @ev2 TA3 bg4 other5 ev6");
  int id = 0;
  for (const char* name : {"ev\\ev1", "ev\\ev2", "ta\\ta3", "bg\\bg4", "sys\\other5", "ev\\ev6"}) {
    Coded(name, {40, 30}, ++id);
  }
  for (const bool takesVariants : {false, true}) {
    LaunchWith(kScratchGame, fmt::format("sabunOkFlag {}", int{takesVariants}));
    // With nothing seen the first picture falls back to sys\kvologo. With one seen there is no
    // different partner, so the second stays plain.
    if (!takesVariants) {
      Game().InitMode(kModeMiniGame);
      EXPECT_EQ(GetPictureId(0), kFallbackPicture);
      EXPECT_EQ(GetPictureId(1), kPlainColor);
      Game().GetSystemFile().SetCgFlag(0, 0);
      Game().InitMode(kModeMiniGame);
      EXPECT_EQ(GetPictureId(0), 1);
      EXPECT_EQ(GetPictureId(0, kAside), kPlainColor);
      EXPECT_EQ(GetPictureId(1), kPlainColor);
    }
    for (int item = 0; item < 5; ++item) Game().GetSystemFile().SetCgFlag(0, item);
    std::set<int> used;
    for (int entry = 0; entry < 12; ++entry) {
      Game().InitMode(kModeMiniGame);
      EXPECT_NE(GetPictureId(0), GetPictureId(1));
      used.insert({GetPictureId(0), GetPictureId(1)});
    }
    EXPECT_EQ(used, takesVariants ? (std::set{1, 2, 4, 5}) : (std::set{1, 4, 5}));
  }
}

TEST_F(MiniGameScreenTest, DescriptionPagesComeFirstAndDoNotStayOnTheCanvas) {
  Coded("sys\\first", kScreenSize, 1);
  Coded("sys\\bg_desc", kScreenSize, 2);
  // The second page has no file name set and so shows sys\bg_desc.
  LaunchWith(kScratchGame, "miniGameDescNumber1 2 miniGameDescFileName1_1 first");
  const Point spot{400, 300};
  for (int entry = 0; entry < 2; ++entry) {
    Open(0);
    EXPECT_EQ(At(spot), CodedPixel(1, spot));
    // While a page is open, a press on the exit area turns the page instead of leaving.
    Push({785, 5});
    EXPECT_EQ(At(spot), CodedPixel(2, spot));
    player->Click({5, 5});
    EXPECT_EQ(At(spot), ToPixel({0, 64, 128}));
    Push(spot);
    EXPECT_NE(At(spot), ToPixel({0, 64, 128}));
    Leave();
  }
}

TEST_F(MiniGameScreenTest, OnlyEventsThatHaveASoundAreHeard) {
  LaunchWith(kSwapPuzzles, "miniGameclearSound 14");
  Open(0);
  // Recording starts after the game is open, so the silence checked below covers play without a
  // clear.
  platform.recordedSound.emplace();
  EXPECT_FALSE(PlayMiniGame(*player, 5));
  EXPECT_EQ(MeasurePeaks(*platform.recordedSound).left, 0);
  EXPECT_TRUE(PlayMiniGame(*player, 40));
  player->Frames(3);
  EXPECT_GT(MeasurePeaks(*platform.recordedSound).left, 0);
}

}  // namespace
}  // namespace hextale
