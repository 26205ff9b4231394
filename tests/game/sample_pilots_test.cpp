// The sample's pilots: whoever may fight side by side in one of its battles is someone else.

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "game/app/tactics_game.h"
#include "sample/tactics/sample_ids.h"
#include "support/game_test.h"

namespace hextale {
namespace {

using namespace sample_ids;

class SamplePilots : public GameTest {
 protected:
  /// Musters the campaign's army, which is done before its first battle.
  SamplePilots() {
    Start();
    PlayCommon("hub");
    player->Click({400, 412});
    ClickUntilMode({400, 5}, kModeStageStart);
  }

  CTacticsGame& Tactics() { return static_cast<CTacticsGame&>(Game()); }

  /// The character types of the player's units that the map brings: its own, and those that its
  /// events send later.
  std::vector<int> ListMapAllies(int map) {
    Tactics().LoadMap(kStage, map);
    std::vector<int> types;
    for (const stMapEnemy& entry : Tables().map.entries) {
      if (entry.side == kPlayerSide && entry.type != 0) types.push_back(entry.type);
    }
    for (const BattleEventRecord& event : Tables().events) {
      if (event.IsReinforcement() && event.speaker2 == kPlayerSide) {
        types.push_back(event.levelMin);
      }
    }
    return types;
  }

  /// The army's units, without the first battle's troops, who have joined for it alone.
  std::vector<int> ListRoster() {
    std::vector<int> types;
    for (const stCharactorBase& unit : Tables().playerUnits) {
      if (unit.weapon != 0 && unit.sortie == 0) types.push_back(unit.type);
    }
    return types;
  }

  /// Any two of them differ in their character, their name and their portrait, and each
  /// portrait is there to be shown.
  void ExpectStrangers(const std::vector<int>& types, std::string_view battle) {
    std::set<int> characters;
    std::set<std::string> names;
    std::set<int> portraits;
    for (const int type : types) {
      const stCharactorBase& pilot = Tables().charBase.at(type);
      EXPECT_TRUE(characters.insert(type).second) << battle << ": " << type;
      EXPECT_TRUE(names.insert(std::string(pilot.name.View())).second)
          << battle << ": " << pilot.name.View();
      EXPECT_TRUE(portraits.insert(pilot.portrait).second) << battle << ": " << pilot.portrait;
      EXPECT_TRUE(Tactics().GetPictures().GetPortrait(pilot.portrait).IsValid()) << type;
    }
  }
};

TEST_F(SamplePilots, NoTwoOfThePlayersUnitsInABattleShareAPilot) {
  const std::vector<int> roster = ListRoster();
  ASSERT_GE(roster.size(), 12u);
  // The first battle is fought by the field's own troops alone.
  ExpectStrangers(ListMapAllies(kFieldMap), "field");
  // Later ones by the map's troops beside any of the army's.
  for (const int map : {kFordMap, kKeepMap}) {
    std::vector<int> pilots = ListMapAllies(map);
    pilots.insert(pilots.end(), roster.begin(), roster.end());
    ExpectStrangers(pilots, map == kFordMap ? "ford" : "keep");
  }
}

// A unit's panel prints its leader's name in wide letters before the unit's kind.
TEST_F(SamplePilots, EveryNameFitsBeforeTheKindOnAUnitsPanel) {
  for (const stCharactorBase& pilot : Tables().charBase) {
    EXPECT_LE(pilot.name.View().size(), 6u) << pilot.name.View();
  }
}

TEST_F(SamplePilots, TheHeroesOfTheStoryLeadTheCompanies) {
  for (int force = 0; force < kPersonalityForceCount; ++force) {
    const int hero = kElin + force;
    EXPECT_EQ(Tables().forces[force].GetCommanderRecord().type, hero);
    EXPECT_THAT(ListRoster(), testing::Contains(hero));
  }
}

}  // namespace
}  // namespace hextale
