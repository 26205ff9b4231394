// The turns of the sample's campaign that its replay, which only wins, does not take.

#include "game/app/tactics_game.h"
#include "support/game_test.h"

namespace hextale {
namespace {

// Plays the sample's campaign through lost battles, the system menu and a save. The fixture loses
// two battles and stops at the evening's choice of destination, from where each test goes to bed
// to reach the headquarters. Another defeat there leads to a message with two choices.
constexpr Point kNowhere{400, 5};
constexpr Point kOptionButton{748, 22};

class Campaign : public GameTest {
 protected:
  /// Loses in the field and at the ford, and reaches the evening's destinations.
  Campaign() {
    Start();
    PlayCommon("hub");
    player->Click({400, 412});
    ClickUntilMode(kNowhere, kModeStageStart);
    LoseBattle();
    ClickUntilMode(kNowhere, kModeHeadquarters);
    LoseBattle();
    ClickUntilMode(kNowhere, kModeDestinationSelect);
  }

  void GoToBed() {
    player->Move({700, 560});
    player->Click({700, 560});
    player->Frames(4);
    ClickUntilMode(kNowhere, kModeHeadquarters);
  }

  // Opens the menu and leaves it by a right click. The last ten frames make sure that the screen
  // below does not react to that click as well.
  void VisitSystemMenu() {
    const int mode = Game().GetCurrentMode();
    player->Click(kOptionButton);
    ASSERT_TRUE(player->UntilMode(kModeSystemMenu, 10));
    player->Frames(20);
    player->Click(kNowhere, kRightButton);
    ASSERT_TRUE(player->UntilMode(mode, 30));
    player->Frames(10);
    EXPECT_EQ(Game().GetCurrentMode(), mode);
  }
};

TEST_F(Campaign, ADefeatLeadsBackToTheHeadquartersOrToTheHub) {
  VisitSystemMenu();
  GoToBed();
  VisitSystemMenu();
  // Kept to show that points are gained on the way back, even after a defeat.
  const int points = Tables().system.points;
  LoseBattle();
  ClickUntilMode(kNowhere, kModeSelectMessage);
  player->Click({400, 412});
  ASSERT_TRUE(player->UntilMode(kModeHeadquarters, 30));
  EXPECT_GT(Tables().system.points, points);

  LoseBattle();
  ClickUntilMode(kNowhere, kModeSelectMessage);
  // The lower choice leads to the hub, which is again a message with choices, and no ending is
  // counted.
  player->Click({400, 447});
  player->Frames(40);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectMessage);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kEndCount), 0);
}

TEST_F(Campaign, GoesOnFromASaveMadeAtTheHeadquarters) {
  GoToBed();
  // The force and the page are changed from their first values, so that the checks after loading
  // prove they came from the save.
  player->Click({245, 260});  // The next force.
  player->Click({337, 22});   // The units page.
  player->Key('S');
  ASSERT_TRUE(player->UntilMode(kModeSave, 10));
  player->Click(kFirstSaveSlot);
  player->Frames(8);

  LoadFirstSlotAfterRestart();
  ASSERT_EQ(Game().GetCurrentMode(), kModeHeadquarters);
  EXPECT_EQ(Tables().system.hqPage, HeadquartersPage::kUnits);
  EXPECT_EQ(Tables().system.hqForce, 1);
  EXPECT_EQ(Tables().forces[1].CountUnits(), 1);
  LoseBattle();
  ClickUntilMode(kNowhere, kModeSelectMessage);
}

}  // namespace
}  // namespace hextale
