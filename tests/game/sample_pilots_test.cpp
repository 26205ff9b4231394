// The sample's pilots: whoever fights beside whom in one of its battles is shown as someone else.

#include <gmock/gmock.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "game/app/tactics_game.h"
#include "game/rules/unit_sheet.h"
#include "game/screens/headquarters/headquarters_mode.h"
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

  /// The character types that the panels show for the player's units of a battle on one of the
  /// sample's maps: those that the map brings, those that its events send later, and every company
  /// of the army as it marches out of the headquarters.
  std::vector<int> ListShownPilots(int map, bool withCompanies) {
    // As the headquarters ready the map, for a sortie or for the map's allies alone.
    auto& headquarters = *Tactics().GetModeAs<CHeadquartersMode>(kModeHeadquarters);
    if (withCompanies) {
      headquarters.PrepareSortieMap(map);
    } else {
      headquarters.StartAutomaticSortie(map);
    }
    std::vector<int> types;
    for (const stUnit& unit : Tables().battleUnits) {
      if (!unit.IsSide(kPlayerSide) || unit.state == UnitState::kFree) continue;
      // The portrait and the emblem come from one record, and the name on the panel from another.
      const int shown = unit.GetDisplayCharacter().type;
      const stCharactorBase* named = DescribeUnit(unit).commander;
      EXPECT_EQ(named ? named->type : 0, shown)
          << "a unit's name is not its face's, on map " << map;
      types.push_back(shown);
    }
    // A unit that arrives later joins the allied camp, and shows its commander.
    for (const BattleEventRecord& event : Tables().events) {
      if (event.IsReinforcement() && event.speaker2 == kPlayerSide) {
        types.push_back(Tables().GetForce(kAlliedCampForce).GetCommanderRecord().type);
      }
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

TEST_F(SamplePilots, NoTwoOfThePlayersUnitsInABattleShowTheSamePilot) {
  // The first battle is fought by the field's own troops alone.
  const std::vector<int> field = ListShownPilots(kFieldMap, /*withCompanies=*/false);
  EXPECT_THAT(field, testing::ElementsAre(kRowan));
  ExpectStrangers(field, "field");
  // Later ones by the map's troops beside every company.
  for (const int map : {kFordMap, kKeepMap}) {
    const std::vector<int> pilots = ListShownPilots(map, /*withCompanies=*/true);
    EXPECT_EQ(pilots.size(), 1 + kPersonalityForceCount);
    ExpectStrangers(pilots, map == kFordMap ? "ford" : "keep");
  }
}

// A unit's panel prints its leader's name in wide letters before the unit's kind.
TEST_F(SamplePilots, EveryNameFitsBeforeTheKindOnAUnitsPanel) {
  for (const stCharactorBase& pilot : Tables().charBase) {
    EXPECT_LE(pilot.name.View().size(), 6u) << pilot.name.View();
  }
}

// Each company marches out as its leader's own unit, and the soldiers wait in the reserve.
TEST_F(SamplePilots, TheHeroesOfTheStoryLeadTheCompaniesAndTheSoldiersWaitInTheReserve) {
  std::set<int> inCompanies;
  for (int force = 0; force < kPersonalityForceCount; ++force) {
    const ForceRecord& company = Tables().forces[force];
    const int hero = kElin + force;
    EXPECT_EQ(company.GetCommanderRecord().type, hero);
    EXPECT_EQ(company.CountUnits(), 1) << hero;
    EXPECT_EQ(Tables().playerUnits.at(company.units[0] - 1).type, hero);
    inCompanies.insert(company.units[0] - 1);
  }
  std::vector<int> reserve;
  for (int index = 0; index < kUnitTableSize; ++index) {
    const stCharactorBase& unit = Tables().playerUnits[index];
    if (unit.weapon != 0 && unit.sortie == 0 && !inCompanies.contains(index)) {
      reserve.push_back(unit.type);
    }
  }
  std::vector<int> soldiers(kSoldierEnd - kTamsin);
  std::iota(soldiers.begin(), soldiers.end(), int{kTamsin});
  EXPECT_THAT(reserve, testing::UnorderedElementsAreArray(soldiers));
}

}  // namespace
}  // namespace hextale
