/*
 * Plays the headquarters pages with a simulated mouse. A test prepares script variables and
 * tables, opens a page, clicks cells of the button table and reads the tables to see what changed.
 * The fixture resets to a new game before it sets its variables and adds the leaders. Unit and
 * skill numbers held by a force count from 1, with 0 for an empty slot, while the arrays are
 * indexed from 0. One test clicks at random and checks the accounts and the force links after each
 * click.
 */
#include <algorithm>
#include <random>

#include "game/app/tactics_game.h"
#include "game/data/campaign_edits.h"
#include "game/data/headquarters_layout.h"
#include "game/modes/button_cells.h"
#include "game/rules/army.h"
#include "game/rules/skill_development.h"
#include "media/graphics/screen.h"
#include "support/game_test.h"

namespace hextale {
namespace {

constexpr ButtonCellTable kCells = MakeButtonCellTable();
constexpr int kFirstGuard = 11;
constexpr int kGuardTypes = 11;

// A cell in a panel has a rectangle relative to that panel, so the panel's position is added.
// Without a panel the rectangle is already in screen coordinates.
Point MiddleOf(int cell, int panel = kNoButtonCell) {
  const Rect& rect = kCells[cell].rect;
  const Point origin = panel == kNoButtonCell ? Point{} : kCells[panel].GetPosition();
  return origin + rect.Origin() + Point{rect.w / 2, rect.h / 2};
}

/// Forces 1, 2 and 4 have appeared, each with its leader, 3 skill slots and 4 skill points.
class Headquarters : public GameTest {
 protected:
  Headquarters() {
    Start();
    Tactics().ResetNewGame();
    Set(GameVar::kStage, 1);
    // Index 2 is left out, so stepping through the forces has a gap to skip. The leaders are added
    // first and become units 1, 2 and 3.
    for (const int force : {0, 1, 3}) {
      Set(GameVar::kAppeared + force, 1);
      Set(GameVar::kSkillSlots + force, 3);
      Set(GameVar::kSkillPoints + force, 4);
      AddForceUnit(force, force + 1, 1);
    }
  }

  void Set(GameVar variable, int value) { Tactics().SetGameVar(variable, value); }

  void Open(int mode) {
    Game().SetNextMode(mode);
    Game().SwitchMode();
  }

  void Enter(HeadquartersPage page) {
    // The page to show is taken from the system record, so it is set before the mode opens.
    Tables().system.hqPage = page;
    Open(kModeHeadquarters);
    player->Frames(1);
  }

  /// As a hand does it: buttons notice a mouse only when it moves.
  void ClickAt(Point at, MouseButton button = kLeftButton) {
    player->Move(at + Point{1, 0});
    player->Click(at, button);
    player->Frames(1);
  }
  void Click(int cell, int panel = kNoButtonCell) { ClickAt(MiddleOf(cell, panel)); }
  void RightClick(int cell, int panel) { ClickAt(MiddleOf(cell, panel), kRightButton); }
  void ClickTab(HeadquartersPage page) { Click(kCellTab + static_cast<int>(page)); }

  // Locations count from 1. A seal's position is relative to the map and the map's to its panel,
  // so both are added, and 10 pixels more each way lead inside the seal.
  static Point SealOf(int location) {
    return kCells[kCellAreaPanel].GetPosition() + kCells[kCellAreaMap].GetPosition() +
           Tables().areas[location - 1].GetButtonPos() + Point{10, 10};
  }

  static HeadquartersPage Page() { return Tables().system.hqPage; }

  // The 14 guards become units 4 to 17, with types 11 to 21 and then 11 to 13 again. The stock
  // gets each of the 11 types.
  static void FillArmy() {
    for (int i = 0; i < 14; ++i) AddPlayerUnit(kFirstGuard + i % kGuardTypes, 1);
    for (int i = 0; i < kGuardTypes; ++i) EnterUnitStock(kFirstGuard + i, 0);
  }
};

TEST_F(Headquarters, TakesTheForcesFromTheScript) {
  Set(GameVar::kAppeared, 0);
  // Slot counts from the script are held within 0 to 5.
  Set(GameVar::kSkillSlots + 1, 1000);
  Set(GameVar::kSkillSlots + 3, -1);
  Set(GameVar::kVictory, 2);
  Tables().system.hqSelect = 2;
  Enter(HeadquartersPage::kForce);
  EXPECT_EQ(Tables().forces[1].skillCount, 5);
  EXPECT_EQ(Tables().forces[3].skillCount, 0);
  EXPECT_EQ(Tables().system.hqForce, 1);
  EXPECT_EQ(Tables().system.hqSelect, 3);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kVictory), 0);
  // Index 0 has not appeared, so stepping back from index 1 wraps round to 3, the last force
  // present.
  Click(kCellPreviousForce);
  EXPECT_EQ(Tables().system.hqForce, 3);
  ClickTab(HeadquartersPage::kSpecialParts);
  EXPECT_EQ(Page(), HeadquartersPage::kForce);
}

TEST_F(Headquarters, TheRostersPageNumbersAndTheirSlashAreFromOneStrip) {
  Enter(HeadquartersPage::kUnits);
  const LayoutRecord* strip = Tables().partsLayout.Find(kPageDigitsRow);
  ASSERT_NE(strip, nullptr);
  const CPicture& digits = Tactics().GetPictures().Get(PictureList::kDigitFont, strip);
  const Rect slash = strip->GetSource(11);
  const Point at = kCells[kCellRosterPanel].GetPosition() + Point{702, 270};
  int opaque = 0;
  for (int y = 0; y < slash.h; ++y) {
    for (int x = 0; x < slash.w; ++x) {
      // Pixels that are not fully opaque may show the background, so they are not compared. The
      // count proves that some pixels were.
      if (digits.GetMaskRow(slash.y + y)[slash.x + x] != 255) continue;
      ++opaque;
      ASSERT_EQ(GetScreenRow(at.y + y)[at.x + x], digits.GetRow(slash.y + y)[slash.x + x])
          << x << ", " << y;
    }
  }
  EXPECT_GT(opaque, 0);
}

TEST_F(Headquarters, IsSkippedForAnyValueButZeroAndOnStageZero) {
  Set(GameVar::kMap, 1);
  for (const auto& [skip, stage] : {std::pair{1, 1}, {-7, 1}, {0, 0}}) {
    Set(GameVar::kSkipHeadquarters, skip);
    Set(GameVar::kStage, stage);
    Tables().system.phase = BattlePhase::kSelect;
    Enter(HeadquartersPage::kForce);
    EXPECT_EQ(Game().GetCurrentMode(), kModeStageStart) << skip;
    EXPECT_EQ(Tables().system.phase, BattlePhase::kBattleStart);
    EXPECT_EQ(Tables().system.stage, stage);
  }
}

TEST_F(Headquarters, FillsAndEmptiesSkillSlots) {
  // With 13 skills the list runs on to a second page, whose first entry is skill 13.
  for (int i = 0; i < 13; ++i) SetSkillState(i, 1);
  Enter(HeadquartersPage::kForce);
  const auto& skills = Tables().forces[0].skills;
  Click(kCellSkillSlot + 1, kCellSkillSlotPanel);
  Click(kCellListPageDown, kCellSkillListPanel);
  Click(kCellSkillListEntry, kCellSkillListPanel);
  EXPECT_EQ(skills[1], 13);

  // That one takes all four points.
  Click(kCellSkillSlot, kCellSkillSlotPanel);
  Click(kCellListPageUp, kCellSkillListPanel);
  Click(kCellSkillListEntry, kCellSkillListPanel);
  ClickTab(HeadquartersPage::kUnits);
  RightClick(kCellSkillListEntry, kCellSkillListPanel);
  EXPECT_EQ(skills[0], 0);
  EXPECT_EQ(Page(), HeadquartersPage::kForce);

  // No comes first, since Yes empties the slot.
  for (const auto& [answer, left] : {std::pair{kCellSmallNo, 13}, {kCellSmallYes, 0}}) {
    RightClick(kCellSkillSlot + 1, kCellSkillSlotPanel);
    Click(answer, kCellSkillQuestion);
    EXPECT_EQ(skills[1], left);
  }
}

TEST_F(Headquarters, SwapsAndReleasesUnits) {
  FillArmy();
  Enter(HeadquartersPage::kForce);
  const ForceRecord& force = Tables().forces[0];
  Click(kCellUnitSlot, kCellUnitSlotPanel);
  // Unit 2 leads force 2 and is refused. The choice for the slot stays open, so the paging below
  // needs no new click on the slot, and it ends at unit 17, the last guard.
  Click(kCellRosterEntry + 1, kCellRosterPanel);
  EXPECT_EQ(force.units[0], 1) << "took another force's unit";
  Click(kCellRosterPageDown, kCellRosterPanel);
  Click(kCellRosterPageDown, kCellRosterPanel);
  Click(kCellRosterEntry + 2, kCellRosterPanel);
  EXPECT_EQ(force.units[0], 17);
  EXPECT_EQ(Tables().playerUnits[0].force, 0);
  EXPECT_EQ(Tables().playerUnits[16].force, 1);

  RightClick(kCellUnitSlot, kCellUnitSlotPanel);
  ClickTab(HeadquartersPage::kUnits);
  EXPECT_EQ(Page(), HeadquartersPage::kForce) << "left an open question";
  Click(kCellSmallYes, kCellUnitQuestion);
  EXPECT_EQ(force.units[0], 0);
  EXPECT_EQ(Tables().playerUnits[16].force, 0);
  ClickTab(HeadquartersPage::kUnits);
  EXPECT_EQ(Page(), HeadquartersPage::kUnits);
}

TEST_F(Headquarters, BuysWhatThePointsCover) {
  FillArmy();
  Tables().system.points = 300;
  Enter(HeadquartersPage::kUnits);
  Click(kCellRosterPageDown, kCellRosterPanel);
  // The army fills 17 places, so index 19 is an empty one. The purchase goes to the place
  // selected, not to the first free one.
  Click(kCellRosterEntry + 5, kCellRosterPanel);
  Click(kCellStockPageDown, kCellStockPanel);
  Click(kCellStockEntry + 4, kCellStockPanel);  // 600 points.
  Click(kCellStockEntry + 2, kCellStockPanel);  // 120 points.
  Click(kCellSmallYes, kCellSmallQuestion);
  EXPECT_EQ(Tables().playerUnits[19].type, kFirstGuard + 8);
  EXPECT_EQ(Tables().system.points, 180);

  // Changing the type of an existing unit brings up the large question. No keeps weapon 9 and
  // costs nothing, while Yes costs 100 and leaves 180 - 100 = 80.
  for (const auto& [answer, weapon] : {std::pair{kCellLargeNo, 9}, {kCellLargeYes, 1}}) {
    Click(kCellRosterEntry + 5, kCellRosterPanel);
    Click(kCellStockPageUp, kCellStockPanel);
    Click(kCellStockEntry, kCellStockPanel);
    Click(answer, kCellLargeQuestion);
    EXPECT_EQ(Tables().playerUnits[19].weapon, weapon);
  }
  EXPECT_EQ(Tables().system.points, 80);
}

TEST_F(Headquarters, AScanIsOnePassAndAnnouncesEachSkill) {
  SkillTable& skills = Tables().skills;
  for (int i = 0; i < 12; ++i) SetSkillState(i, 1);
  // skills[12] needs skill 15, which is skills[14]. Since it comes earlier in the table, the pass
  // has already gone by it when skills[14] is developed, and it has to wait for the next scan.
  skills[12].requirements = {{{15, 1}}};
  skills[13].requirements = skills[14].requirements = {{{904, 2}}};
  skills[13].listOrder = 14;
  Tables().system.points = 150;
  Enter(HeadquartersPage::kSkills);
  // The level costs 100 points and meets the requirement of skills[13] and skills[14] alike, but
  // they are developed one after the other.
  Click(kCellTrackButton + 3, kCellTrackPanel);
  EXPECT_EQ(Tactics().GetGameVar(GameVar::kDevLevel + 3), 1);
  EXPECT_EQ(Tables().system.points, 50);
  EXPECT_EQ(skills[13].state, SkillState::kDeveloped);
  EXPECT_EQ(skills[14].state, SkillState::kUndeveloped);
  // These clicks are used up by the announcements, so the page stays while skills[14] gets its
  // turn.
  ClickTab(HeadquartersPage::kForce);
  ClickTab(HeadquartersPage::kForce);
  EXPECT_EQ(Page(), HeadquartersPage::kSkills);
  EXPECT_EQ(skills[14].state, SkillState::kDeveloped);
  EXPECT_EQ(skills[12].state, SkillState::kUndeveloped);

  // The list has just got a second page, and its button has to show that.
  const Point pageDown = MiddleOf(kCellListPageDown, kCellSkillListPanel) - Point{18, 0};
  // Reads the frame as presented, 800 pixels to a row; the button counts as lit when it is clearly
  // more blue than red.
  const Rgb button = ToRgb(player->GetPresented()[pageDown.y * 800 + pageDown.x]);
  EXPECT_GT(button.b, button.r + 40);

  // Leaving the page and coming back starts a new scan, which now finds the requirement of
  // skills[12] met.
  ClickTab(HeadquartersPage::kForce);
  ClickTab(HeadquartersPage::kSkills);
  EXPECT_EQ(skills[12].state, SkillState::kDeveloped);
}

TEST_F(Headquarters, OffersOnlyTheOpenLocationsOfAStageThatExists) {
  Tables().areas[0].cleared = 1;
  // Stage 1 has to come last, because the click on location 2 after the loop relies on it. On the
  // other stages even that open location leads nowhere, and on stage 1 the cleared location 1 does
  // not.
  for (const int stage : {5, -1, INT32_MIN, 1}) {
    Set(GameVar::kStage, stage);
    Enter(HeadquartersPage::kSortie);
    Click(kCellPlaceButton);
    Click(kCellBackButton);
    ClickAt(SealOf(stage == 1 ? 1 : 2));
    ASSERT_EQ(Page(), HeadquartersPage::kAreaMap) << stage;
  }
  ClickAt(SealOf(2));
  EXPECT_EQ(Page(), HeadquartersPage::kSortie);
  EXPECT_EQ(std::pair(Tables().system.location, Tables().system.mapNumber),
            (std::pair<int16_t, uint16_t>(2, 2)));
}

TEST_F(Headquarters, PlacesNoMoreForcesThanTheLocationAllows) {
  Tables().areas[0].maxForces = 1;
  Enter(HeadquartersPage::kAreaMap);
  ClickAt(SealOf(1));
  Click(kCellStartButton);  // Nobody is placed, so no question hides the next button.
  Click(kCellPlaceButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeDeployment);
  EXPECT_EQ(Tables().forces[0].placement, ForcePlacement::kBeingPlaced);

  // This force uses up the limit of 1, so the place button does nothing for the next force. For a
  // force already placed, the same button takes the placement back.
  Tables().forces[0].placement = ForcePlacement::kPlaced;
  Enter(HeadquartersPage::kSortie);
  Click(kCellNextForce);
  Click(kCellPlaceButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeHeadquarters);
  Click(kCellPreviousForce);
  Click(kCellPlaceButton);
  EXPECT_EQ(CountPlacedForces(), 0);

  EXPECT_GT(CountRosterUnits(), 3) << "the map brings allies";
  Click(kCellBackButton);
  EXPECT_EQ(CountRosterUnits(), 3);
}

TEST_F(Headquarters, RemindsOfForcesThatCouldStillBePlaced) {
  Tables().areas[0].maxForces = 2;
  // With one force placed of two allowed the large question comes up, and with both placed the
  // small one. The unary plus turns the cell numbers into plain ints, so that std::array can
  // deduce one element type.
  for (const auto& [placed, no, yes, box] :
       {std::array{1, +kCellLargeNo, +kCellLargeYes, +kCellLargeQuestion},
        {2, kCellSmallNo, kCellSmallYes, kCellSmallQuestion}}) {
    Enter(HeadquartersPage::kAreaMap);
    ClickAt(SealOf(1));
    for (int i = 0; i < placed; ++i) Tables().forces[i].placement = ForcePlacement::kPlaced;
    Tables().system.autoBattle = 1;
    Enter(HeadquartersPage::kSortie);
    // After No the headquarters must still be open, which the assertion checks in the next round.
    for (const int answer : {no, yes}) {
      ASSERT_EQ(Game().GetCurrentMode(), kModeHeadquarters);
      Click(kCellStartButton);
      Click(answer, box);
    }
    EXPECT_EQ(Game().GetCurrentMode(), kModeStageStart);
    EXPECT_EQ(Tables().system.autoBattle, 0);
  }
}

// Checks the link between forces and units from both ends: a unit sits in one slot at most, and
// its force field names the force that holds it, or 0. Units marked sortie are left out of the
// second check. A failed ASSERT leaves only this function, so a caller has to wrap the call in
// ASSERT_NO_FATAL_FAILURE.
void ExpectSoundForces() {
  std::array<int, kUnitTableSize> forceOfUnit{};
  for (int number = 1; number <= kPlayerForceCount; ++number) {
    const ForceRecord& force = Tables().GetForce(number);
    ASSERT_LE(force.SumSkillCost(), force.skillPoints);
    for (const int unit : force.units) {
      if (unit <= 0) continue;
      ASSERT_EQ(std::exchange(forceOfUnit[unit - 1], number), 0);
    }
  }
  for (int i = 0; i < kUnitTableSize; ++i) {
    const stCharactorBase& unit = Tables().playerUnits[i];
    if (unit.sortie) continue;
    ASSERT_EQ(unit.force, forceOfUnit[i]) << i;
  }
}

/// What has been bought since the roster and the system record were like that.
int SumPricesSince(const UnitTable& roster, const stSystem& system) {
  // A purchase is seen as a changed type or level, so buying the same type again would not be
  // counted. For a track just the cost of the level reached is added, so the span compared may
  // hold one level at most.
  int sum = 0;
  for (int i = 0; i < kUnitTableSize; ++i) {
    const stCharactorBase& unit = Tables().playerUnits[i];
    if (unit.weapon != roster[i].weapon && !unit.sortie) sum += unit.GetWeaponRecord().price;
  }
  for (int track = 0; track < kDevTrackCount; ++track) {
    const int level = Tables().system.devLevel[track];
    if (level != system.devLevel[track]) sum += Tables().skillLevels[track].levelCost[level];
  }
  return sum;
}

TEST_F(Headquarters, RandomClicksKeepTheBooks) {
  FillArmy();
  for (int i = 0; i < 13; i += 2) SetSkillState(i, 1);
  // So that every purchase shows as a change of unit type, none of those in use is on offer.
  for (stCharactorBase& unit : Tables().playerUnits) unit.weapon = unit.weapon ? 11 : 0;
  Tables().unitStock[kGuardTypes - 1] = {};
  Tables().system.points = 2500;
  Enter(HeadquartersPage::kForce);

  // No target starts the stage or opens the deployment, so the mode must stay the same throughout.
  std::vector<Point> targets;
  const auto add = [&](int first, int count, int panel = kNoButtonCell) {
    for (int i = 0; i < count; ++i) targets.push_back(MiddleOf(first + i, panel));
  };
  add(kCellTab, 5);
  add(kCellPreviousForce, 2);
  add(kCellSkillSlot, 5, kCellSkillSlotPanel);
  add(kCellUnitSlot, 5, kCellUnitSlotPanel);
  add(kCellRosterEntry + 5, 11, kCellRosterPanel);
  add(kCellStockEntry, 8, kCellStockPanel);
  add(kCellTrackButton, 4, kCellTrackPanel);
  add(kCellLargeYes, 2, kCellLargeQuestion);
  for (const int box : {kCellSkillQuestion, kCellUnitQuestion, kCellSmallQuestion}) {
    add(kCellSmallYes, 2, box);
  }
  targets.push_back(SealOf(2));
  // Clear of the option button, which takes this corner on the other pages.
  targets.push_back(MiddleOf(kCellBackButton) - Point{45, 0});

  // The standard fixes the numbers that std::mt19937 gives, and the remainder adds nothing that
  // depends on the library, so a failing step can be repeated.
  std::mt19937 random(7);
  for (int step = 0; step < 600; ++step) {
    // The state is copied before the click, so that the points spent can be matched with what this
    // one click bought.
    const UnitTable roster = Tables().playerUnits;
    const stSystem before = Tables().system;
    const Point at = targets[random() % targets.size()];
    player->Click(at, random() % 8 == 0 ? kRightButton : kLeftButton);
    ASSERT_EQ(Game().GetCurrentMode(), kModeHeadquarters);
    ASSERT_GE(Tables().system.points, 0);
    ASSERT_EQ(before.points - Tables().system.points, SumPricesSince(roster, before)) << step;
    ASSERT_NO_FATAL_FAILURE(ExpectSoundForces()) << step;
  }
  // More than 500 of the 2500 points have to be spent for the run to count.
  EXPECT_LT(Tables().system.points, 2000) << "too little happened";
}

TEST_F(Headquarters, ADestinationOrTheBackButtonResumesTheScript) {
  const auto chosen = [&] {
    return std::pair(Tactics().GetGameVar(GameVar::kChosenDestination),
                     Tactics().GetGameVar(GameVar::kChosenCharacter));
  };
  // Destination 10 is offered with character 3. With -1, destination 5 cannot be chosen, and the
  // 77 shows that a click on it writes nothing.
  Set(GameVar::kDestination + 9, 3);
  Set(GameVar::kDestination + 4, -1);
  Set(GameVar::kChosenDestination, 77);
  Open(kModeDestinationSelect);
  Click(kCellDestination + 4);
  EXPECT_EQ(chosen(), std::pair(77, 0));
  Click(kCellDestination + 9);
  EXPECT_EQ(chosen(), std::pair(10, 3));

  Open(kModeDestinationSelect);
  // The back button resumes the script too, with 0 for both values.
  ClickAt(Tables().buttonLayout.rows[15].GetPosition() + Point{40, 20});
  player->Frames(3);
  EXPECT_EQ(chosen(), std::pair(0, 0));
}

}  // namespace
}  // namespace hextale
