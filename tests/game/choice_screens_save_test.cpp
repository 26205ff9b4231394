// A save made on a screen where the sample's script waits for a choice (a companion, a place, the
// evening's destination) loads back into that screen, which shows what it showed and takes the
// choice as it would have without the save and the load.

#include "base/random.h"
#include "game/app/tactics_game.h"
#include "game/modes/game_mode_number.h"
#include "support/game_test.h"

namespace hextale {
namespace {

constexpr Point kNowhere{400, 5};
constexpr Point kSaveScreenBack{700, 560};
constexpr Point kMenuButton{748, 22};
constexpr Point kMenuSave{400, 128};
constexpr int kSettleFrames = 20;

enum class SaveRoute { kShortcutKey, kSystemMenu };

/// What the player sees, and all that the script can see.
struct Sight {
  int mode;
  std::vector<Pixel> picture;
  std::vector<int32_t> variables;
};

class ChoiceScreenSave : public GameTest {
 protected:
  ChoiceScreenSave() { Start(); }

 public:  // For the table of the screens.
  // The companions' circle, turned by one place, so that the one in front is not the first.
  void ReachCompanions() {
    PlayCommon("hub");
    player->Click({400, 447});
    ClickUntilMode({400, 200}, kModeSelectHeroin, 40);
    player->Click({574, 548});
    player->Frames(14);
  }

  void ReachPlaces() {
    PlayCommon("hub");
    player->Click({400, 447});
    ClickUntilMode({400, 200}, kModeSelectHeroin, 40);
    player->Click({400, 548});
    ClickUntilMode({400, 80}, kModeSelectPlace, 80);
  }

  /// Loses in the field and at the ford, which is quicker than winning.
  void ReachDestinations() {
    PlayCommon("hub");
    player->Click({400, 412});
    ClickUntilMode({400, 300}, kModeStageStart);
    LoseBattle();
    ClickUntilMode(kNowhere, kModeHeadquarters);
    LoseBattle();
    ClickUntilMode(kNowhere, kModeDestinationSelect);
  }

 protected:
  Sight Look() {
    player->Move(kNowhere);
    player->Frames(kSettleFrames);
    Sight sight{Game().GetCurrentMode()};
    sight.picture.assign(player->GetPresented().begin(), player->GetPresented().end());
    for (int i = 0; i < 1000; ++i) sight.variables.push_back(Game().GetVar(i));
    return sight;
  }

  /// Chooses, and looks at what follows.
  Sight Choose(Point choice) {
    SeedRandom(7);
    player->Move(choice);
    player->Frames(2);
    player->Click(choice);
    player->Frames(3);
    return Look();
  }

  /// The shortcut key and the system menu take the save snapshot on different ways.
  void SaveAndComeBack(SaveRoute route) {
    const int mode = Game().GetCurrentMode();
    if (route == SaveRoute::kShortcutKey) {
      player->Key('S');
    } else {
      player->Click(kMenuButton);
      ASSERT_TRUE(player->UntilMode(kModeSystemMenu, 10));
      player->Frames(20);
      player->Click(kMenuSave);
    }
    ASSERT_TRUE(player->UntilMode(kModeSave, 10));
    player->Frames(4);
    player->Click(kFirstSaveSlot);
    player->Frames(8);
    player->Click(kSaveScreenBack, route == SaveRoute::kShortcutKey ? kLeftButton : kRightButton);
    ASSERT_TRUE(player->UntilMode(mode, 30));
  }
};

struct ChoiceScreen {
  std::string_view name;
  void (ChoiceScreenSave::*reach)();
  int mode;
  Point choice;

  friend void PrintTo(const ChoiceScreen& screen, std::ostream* out) { *out << screen.name; }
};

constexpr ChoiceScreen kScreens[] = {
    {"Companions", &ChoiceScreenSave::ReachCompanions, kModeSelectHeroin, {400, 548}},
    {"Places", &ChoiceScreenSave::ReachPlaces, kModeSelectPlace, {180, 450}},
    {"Destinations", &ChoiceScreenSave::ReachDestinations, kModeDestinationSelect, {330, 130}},
};

class ChoiceScreenSaveOn : public ChoiceScreenSave,
                           public testing::WithParamInterface<std::tuple<ChoiceScreen, SaveRoute>> {
};

TEST_P(ChoiceScreenSaveOn, LoadsBackIntoTheScreenAsItWas) {
  const auto& [screen, route] = GetParam();
  ASSERT_NO_FATAL_FAILURE((this->*screen.reach)());
  ASSERT_EQ(Game().GetCurrentMode(), screen.mode);
  ASSERT_NO_FATAL_FAILURE(SaveAndComeBack(route));
  const Sight saved = Look();
  const Sight chosen = Choose(screen.choice);
  ASSERT_NE(chosen.mode, screen.mode) << "the choice was not taken";

  ASSERT_NO_FATAL_FAILURE(LoadFirstSlotAfterRestart());
  const Sight loaded = Look();
  EXPECT_EQ(loaded.mode, saved.mode);
  EXPECT_TRUE(loaded.picture == saved.picture) << "the screen does not look as it did";
  EXPECT_EQ(loaded.variables, saved.variables);
  const Sight chosenAfterLoad = Choose(screen.choice);
  EXPECT_EQ(chosenAfterLoad.mode, chosen.mode);
  EXPECT_TRUE(chosenAfterLoad.picture == chosen.picture) << "what follows looks otherwise";
  EXPECT_EQ(chosenAfterLoad.variables, chosen.variables);
  EXPECT_EQ(platform.boxes, std::vector<std::string>{});
}

std::string NameCase(const testing::TestParamInfo<ChoiceScreenSaveOn::ParamType>& test) {
  const auto& [screen, route] = test.param;
  return std::string(screen.name) + (route == SaveRoute::kShortcutKey ? "ByKey" : "FromTheMenu");
}

INSTANTIATE_TEST_SUITE_P(Sample, ChoiceScreenSaveOn,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values(SaveRoute::kShortcutKey,
                                                          SaveRoute::kSystemMenu)),
                         NameCase);

}  // namespace
}  // namespace hextale
