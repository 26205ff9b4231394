/*
 * Gives the loaders short, damaged and random data files, and scripts bad arguments, then reads
 * the global tables to see what is kept, emptied or clamped. A test changes `files`, the image of
 * the data on disk, and calls Load, which writes it out, reads it into the tables and starts a
 * campaign. From there it may edit the campaign, load a battle's map, or merge progress into the
 * carry-over file and read it back. ResetCampaignTables stands between such campaigns, so that
 * what reappears afterwards has come from a file.
 */
#include "game/data/table_files.h"

#include <sys/stat.h>

#include <random>

#include "authoring/tactics_files.h"
#include "game/data/campaign_edits.h"
#include "game/data/carry_over.h"
#include "game/data/ext_save_block.h"
#include "game/data/file_names.h"
#include "game/data/record_checks.h"
#include "game/rules/army.h"
#include "game/rules/deployment.h"
#include "game/rules/reinforcements.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

class TableFiles : public PlatformTest {
 protected:
  TableFiles() {
    files->charBase[1] = {.name = Field("Ace"), .weapon = 2};
    files->charBase[2] = {.name = Field("Deuce"), .weapon = 3};
  }

  // Changes to `files` reach the tables only through this call. The reset comes last, so that the
  // campaign starts with the tables just read.
  void Load() {
    WriteTableFiles(folder, *files);
    LoadFixedTables();
    ResetCampaignTables();
  }

  /// What the data files are to hold.
  std::unique_ptr<GameTables> files = std::make_unique<GameTables>();
  // Members are made in the order of declaration, so the owner has to stand before `tables`, which
  // binds to what Tables() returns.
  GameTablesOwner owner;
  GameTables& tables = Tables();
};

TEST_F(TableFiles, ShortFilesGiveWhatTheyHoldAndAreReported) {
  std::string log;
  platform.onDebugLine = [&](const std::string& line) { log += line + "\n"; };
  // Record 0 takes 64 bytes, and record 1 is cut off after 46, just past its weapon at offset 44.
  // The part that is there is still used.
  Bytes characters(64 + 46);
  std::fill_n(&characters[64], 32, 'x');
  characters[64 + 44] = 7;
  folder.Write(kCharBaseFile, characters);
  // These 100 bytes hold entries 0 to 11 but not all of 12, which is left out, unlike the cut
  // character. 31 bytes do not make even one button.
  folder.Write(kPointLayoutFile, Bytes(100));
  folder.Write(kButtonLayoutFile, Bytes(31));
  LoadFixedTables();

  EXPECT_EQ(tables.charBase[1].weapon, 7);
  EXPECT_EQ(tables.charBase[1].name.View(), std::string(32, 'x'));
  EXPECT_NE(tables.pointLayout.Find(11), nullptr);
  EXPECT_EQ(tables.pointLayout.Find(12), nullptr);
  EXPECT_EQ(tables.buttonLayout.Find(0), nullptr);
  for (const auto name : {kCharBaseFile, kButtonLayoutFile, kWeaponFile}) {
    EXPECT_NE(log.find(name), std::string::npos) << name;
  }
}

TEST_F(TableFiles, ARecordWithABadIndexIsEmptiedAndItsNeighboursStay) {
  files->charBase[1].weapon = 64;
  files->weapons[1] = {.moveType = 7, .maxHp = 5};
  files->weapons[2] = {.moveType = 6, .maxHp = 5};
  // A commander of -1 and 9 skill slots do not cost the force its record, but the new campaign
  // starts it inactive and with no slots.
  files->forces[0] = {.active = 1, .name = Field("Kept"), .commander = -1, .skillCount = 9};
  files->forces[1] = {.name = Field("Lost"), .units = {129}};
  files->areas[0] = {.map = 3, .cleared = 1};
  // Neither is an index.
  files->charBase[2].type = 999;
  files->missions[0] = {.deadline = 4, .targetType = 999, .x = 999};
  Load();
  EXPECT_EQ(tables.missions[0].deadline, 4);
  EXPECT_EQ(tables.charBase[1].name.View(), "");
  EXPECT_EQ(tables.charBase[2].name.View(), "Deuce");
  EXPECT_EQ(tables.weapons[1].maxHp, 0);
  EXPECT_EQ(tables.weapons[2].maxHp, 5);
  EXPECT_EQ(tables.forces[0].name.View(), "Kept");
  EXPECT_EQ(tables.forces[0].active + tables.forces[0].skillCount + tables.areas[0].cleared, 0);
  EXPECT_EQ(tables.forces[1].name.View(), "");
  EXPECT_EQ(tables.system.phaseWait, 6);

  MapBuilder map("Test", {4, 4}, 0);
  // Column 4 is off a map 4 cells wide, so this entry becomes unused. The next unit stands in the
  // last cell and is kept, with its level 0 raised to 1.
  map.AddUnit(kEnemySide, {4, 0}, 1);
  map.AddUnit(kEnemySide, {3, 3}, 2, /*level=*/0);
  map.SetTerrain({1, 1}, 32);
  map.Write(folder, 1, 2);
  WriteMapEvents(folder, 1, 2, {{BattleEventRecord{.count = 3, .unit1 = 0xDEADBEEF}}});
  LoadBattleTables(1, 2);
  EXPECT_TRUE(IsSound(tables.map));
  EXPECT_EQ(tables.map.entries[0].side, stMapEnemy::kUnusedSide);
  // The map's own events begin at 256. Only the bad unit number is set to 0, and the rest of the
  // event stays.
  EXPECT_EQ(tables.events[256].count, 3);
  EXPECT_EQ(tables.events[256].unit1, 0U);
  ASSERT_TRUE(tables.battleUnits[0].CreateFromMapEntry(tables.map.entries[1], 5));
  EXPECT_EQ(tables.enemyUnits[5].level, 1);
  EXPECT_EQ(tables.enemyUnits[5].exp, 0);

  // No map was written under this number, so the load has to empty the tables instead of leaving
  // the last battle in them.
  LoadBattleTables(1, 3);
  EXPECT_EQ(tables.events[256].count, 0);
  EXPECT_EQ(tables.map.info.width, 0) << "the last map stays";
  EXPECT_EQ(tables.map.entries[1].side, stMapEnemy::kUnusedSide);
}

TEST_F(TableFiles, EditsClampLevelsAndIgnoreBadIndexes) {
  Load();
  AddPlayerUnit(1, 5);
  stCharactorBase& pilot = tables.playerUnits[0];
  pilot.exp = 457;
  const auto levelAndExp = [&] { return Point{pilot.level, pilot.exp}; };
  // A level spans 100 experience, so 457 is level 5 with 57 over. Setting the level it already has
  // keeps the 57, three more levels give 757, and adding INT32_MAX stops at level 99 with 9857
  // instead of overflowing.
  SetPlayerUnitLevel(1, 5);
  AddPlayerUnitLevel(1, 3);
  EXPECT_EQ(levelAndExp(), Point(8, 757));
  AddPlayerUnitLevel(1, INT32_MAX);
  EXPECT_EQ(levelAndExp(), Point(99, 9857));
  SetPlayerUnitLevel(1, 0);
  EXPECT_EQ(levelAndExp(), Point(1, 0));

  const auto before = std::make_unique<GameTables>(tables);
  for (const int bad : {-1, 200, INT32_MIN, INT32_MAX}) {
    AddPlayerUnit(bad, 1);
    SetPlayerUnitWeapon(1, bad);
    SetPlayerUnitWeapon(0, 1);
    EnterUnitStock(bad, 0);
    SetSkillState(bad, 1);
    SetSkillState(0, bad);
    HideAreaLocation(bad, 0);
    HideAreaLocation(0, 15);
    AddForceSkill(bad, 0);
    AddForceSkill(0, 0);  // No slot is usable yet.
    AddForceUnit(bad, 1, 1);
    AddForceUnit(0, bad, 1);
  }
  // Comparing the bytes of a whole table shows a stray write in any field, not just in those that
  // the calls name.
  const auto unchanged = [&](auto table) {
    return std::ranges::equal(BytesOf(tables.*table), BytesOf((*before).*table));
  };
  EXPECT_TRUE(unchanged(&GameTables::playerUnits) && unchanged(&GameTables::unitStock));
  EXPECT_TRUE(unchanged(&GameTables::skills) && unchanged(&GameTables::areas));
  EXPECT_TRUE(unchanged(&GameTables::forces));

  // Two of the seven are refused. Ace has entry 0 and the five new units have 1 to 5, so 6 as the
  // first free entry shows that the refused calls left no unit behind.
  for (int i = 0; i < 7; ++i) AddForceUnit(2, 2, 1);
  EXPECT_EQ(tables.forces[2].CountUnits(), 5);
  EXPECT_EQ(FindFreeUnitEntry(tables.playerUnits), 6);
}

TEST_F(TableFiles, RecordOperationsHoldAtTheirEdges) {
  stCharactorBase pilot;
  // One pilot goes through the cases in this order: 10000 is cut to 9899, and after -1 that value
  // is still there.
  for (const auto [given, stored] : {Point{10000, 9899}, {-1, 9899}, {9899, 9899}, {457, 457}}) {
    pilot.SetExp(given);
    EXPECT_EQ(pilot.exp, stored) << given;
  }

  stSystem& system = tables.system;
  system.points = 30;
  system.SubtractPoints(50);
  EXPECT_EQ(system.points, 0);
  system.AddPoints(2'000'000'000);
  system.AddPoints(1);
  EXPECT_EQ(system.points, 2'000'000'001);
  // Stages and locations count from 1, with 15 locations to a stage: stage 4, location 15 is 3 *
  // 15 + 14 = 59. Anything outside gives -1.
  const struct {
    int stage, location, index;
  } areas[] = {{1, 1, 0}, {4, 15, 59}, {1, 0, -1}, {0, 1, -1}, {5, 1, -1}, {1, 16, -1}};
  for (const auto& c : areas) {
    system.stage = c.stage;
    system.location = c.location;
    EXPECT_EQ(system.GetAreaIndex(), c.index) << c.stage << " " << c.location;
  }

  // Filter 2 wants a unit with air set and 3 one without. From 4 on, a filter asks for the kind 3
  // below it, so 10 takes kind 7 and 11 does not.
  const struct {
    int16_t filter;
    uint16_t air, kind;
    bool applies;
  } filters[] = {{1, 0, 0, true},  {2, 1, 0, true},   {2, 0, 1, false}, {3, 0, 3, true},
                 {3, 1, 1, false}, {4, 1, 1, true},   {4, 0, 2, false}, {5, 1, 2, true},
                 {10, 0, 7, true}, {11, 0, 7, false}, {0, 0, 0, false}, {-1, 0, 0, false}};
  for (const auto& c : filters) {
    const SkillRecord skill{.unitFilter = c.filter};
    EXPECT_EQ(skill.AppliesTo({.air = c.air, .kind = c.kind}), c.applies) << c.filter;
  }

  // Only the usable skill slots count.
  tables.skills[0] = {.cost = 2, .group = 1};
  tables.skills[1] = {.cost = 3, .group = 2};
  tables.skills[2] = {.cost = 5, .group = 3};
  // Skill numbers count from 1, so 1 and 2 cost 2 + 3 = 5, and -4 adds nothing. Skill 3 lies in
  // the fourth slot, past the three usable ones, so neither its cost nor its group counts.
  const ForceRecord force{.skills = {1, -4, 2, 3}, .skillCount = 3};
  EXPECT_EQ(force.SumSkillCost(), 5);
  EXPECT_FALSE(force.CanTakeSkill({.group = 2}));
  EXPECT_TRUE(force.CanTakeSkill({.group = 3}));

  // An object of no category leaves the cell its own terrain.
  tables.categories[4].kindOverride = 9;
  tables.map.objects[1] = {.name = Field("Ruin"), .category = 0};
  tables.map.objects[2] = {.category = 4};
  tables.map.objects[3] = {.category = 5};
  const struct {
    uint16_t object;
    int kind;
  } kinds[] = {{0, 3}, {1, 3}, {2, 9}, {3, 3}};
  for (const auto& c : kinds) {
    EXPECT_EQ((stMapChip{.kind = 3, .object = c.object}.GetEffectiveKind()), c.kind) << c.object;
  }
}

/// Numbers for files and scripts: mostly small ones, and often those at the ends of the tables.
class AwkwardNumbers {
 public:
  int16_t Next() {
    constexpr int16_t kEdges[] = {INT16_MIN, -3, -2, -1, 5,   6,   7,   8,   31,  32,
                                  62,        63, 64, 99, 128, 129, 200, 201, 904, INT16_MAX};
    // One number in eight is an edge, the others are 0 to 2. The two branches meet in an unsigned
    // type, so a negative edge wraps there and gets its value back on return.
    return random_() % 8 == 0 ? kEdges[random_() % std::size(kEdges)] : random_() % 3;
  }

  // Overwrites the records as raw 16-bit numbers, whatever their fields are: a 32-bit field gets
  // two numbers and a name gets bytes that are no text. The size in bytes must be even, or the
  // last copy would run past the end.
  void Fill(auto& records) {
    const std::span<uint8_t> bytes = WritableBytesOf(records);
    for (size_t at = 0; at < bytes.size(); at += sizeof(int16_t)) {
      std::ranges::copy(BytesOf(Next()), &bytes[at]);
    }
  }

 private:
  std::mt19937 random_;
};

void EditCampaign(AwkwardNumbers& numbers) {
  for (int call = 0; call < 20; ++call) {
    std::array<int16_t, 3> arguments;
    numbers.Fill(arguments);
    const auto [a, b, c] = arguments;
    // The braced list needs one common type, so only edits with the same signature can join it.
    // AddForceUnit takes three arguments and is called apart.
    for (const auto edit : {AddPlayerUnit, SetPlayerUnitWeapon, AddPlayerUnitLevel, EnterUnitStock,
                            SetSkillState, AddStrategyPoints, HideAreaLocation, AddForceSkill}) {
      edit(a, b);
    }
    AddForceUnit(a, b, c);
    ForceRecord& force = Tables().forces[call % kPlayerForceCount];
    force.active = a;
    force.SetSkillCount(b);
    BuyUnit(Tables().playerUnits[call], Tables().unitStock[call % 3]);
  }
}

// A save that the load would refuse is not written, so the player would be left without one.
TEST_F(TableFiles, WhateverFilesAndScriptsHoldTheGameCanBeSaved) {
  AwkwardNumbers numbers;
  int unitsOnMaps = 0;
  for (int round = 0; round < 20; ++round) {
    numbers.Fill(files->charBase);
    numbers.Fill(files->weapons);
    numbers.Fill(files->mapKinds);
    numbers.Fill(files->categories);
    numbers.Fill(files->skills);
    numbers.Fill(files->areas);
    numbers.Fill(files->forces);
    Load();
    MapBuilder map("", {}, 0);
    numbers.Fill(map.GetMap());
    // Every fourth round keeps the random size. The others get the full grid, so that units find
    // cells to stand on.
    if (round % 4 != 0) map.GetMap().info = {.width = kGridSize, .height = kGridSize};
    map.Write(folder, 1, 1);
    std::array<BattleEventRecord, 20> arrivals;
    numbers.Fill(arrivals);
    for (BattleEventRecord& arrival : arrivals) {
      arrival.speaker1 = BattleEventRecord::kCommanderReinforcement;
    }
    WriteMapEvents(folder, 1, 1, arrivals);

    EditCampaign(numbers);
    // Only a save can bring this way of saying "no force" into the roster.
    tables.playerUnits[0].force = -1;
    LoadBattleTables(1, 1);
    BuildForceUnits();
    PlaceMapAllies();
    for (int force = 1; force <= kPlayerForceCount; ++force) PlaceForce({force, 9}, force);
    PlaceMapEnemies();
    for (const BattleEventRecord& event : tables.events) {
      if (event.IsReinforcement()) RunReinforcement(event);
    }
    // Counted so that the test cannot pass merely because the awkward numbers left the maps empty.
    unitsOnMaps += std::ranges::count_if(tables.battleUnits, &stUnit::IsAlive);
    ASSERT_NE(ExtSaveBlock::Parse(BytesOf(*ExtSaveBlock::Capture())), nullptr) << round;
    // The carry-over file stays in the folder from round to round, so each merge also has to cope
    // with the progress of the rounds before.
    ASSERT_TRUE(MergeSysDat() && LoadSysDat()) << round;
  }
  EXPECT_GT(unitsOnMaps, 100) << "too little happened";
}

TEST_F(TableFiles, ProgressAddsUpOverPlayThroughs) {
  files->skills[3].state = SkillState::kHidden;
  Load();
  BeginCampaign(/*afterEnding=*/false);
  EXPECT_EQ(tables.skills[3].state, SkillState::kUndeveloped);
  tables.system = {.points = 500, .devLevel = {3, 1}, .mysteryParts = {1}};
  tables.areas[59].missionDone[2] = 1;
  SetSkillState(0, 1);
  EnterUnitStock(1, 0);
  ASSERT_TRUE(MergeSysDat());

  // Another campaign from scratch must leave the file alone until it is merged.
  ResetCampaignTables();
  BeginCampaign(/*afterEnding=*/false);
  tables.system = {.points = 20, .devLevel = {2, 4}, .unlocks = {0, 1}};
  EnterUnitStock(2, 0);
  EnterUnitStock(1, 4);
  ASSERT_TRUE(MergeSysDat());
  const Bytes merged = folder.Read(kCarryOverFile);
  // Merging the same progress again must not change a byte, so nothing may be summed or listed
  // twice.
  ASSERT_TRUE(MergeSysDat());
  EXPECT_TRUE(folder.Read(kCarryOverFile) == merged);

  ResetCampaignTables();
  BeginCampaign(/*afterEnding=*/true);
  // Points are those of the last merge, 20 and not 500 or 520, while each development level is the
  // highest so far: {3, 1} and {2, 4} give {3, 4}. Ace was entered in both campaigns and is still
  // listed once.
  EXPECT_EQ(tables.system.points, 20);
  EXPECT_EQ(tables.system.devLevel, (std::array<uint8_t, 4>{3, 4}));
  EXPECT_EQ(tables.system.CountMysteryParts() + tables.system.CountUnlocks(), 2);
  EXPECT_EQ(tables.areas[59].missionDone[2], 1);
  EXPECT_EQ(tables.skills[0].state, SkillState::kDeveloped);
  EXPECT_EQ(tables.unitStock[0].name.View(), "Ace");
  EXPECT_EQ(tables.unitStock[1].name.View(), "Deuce");
  EXPECT_EQ(tables.unitStock[2].stockMark, 0);
}

TEST_F(TableFiles, AShortCarryOverFileIsRefusedAndThenBegunAfresh) {
  files->skills[7].name = Field("Unlearnt");
  Load();
  folder.Write(kCarryOverFile, Bytes(100, 1));
  EXPECT_FALSE(LoadSysDat());
  EXPECT_EQ(tables.system.points, 0);
  // The refused file gives the merge nothing to build on, so the new one holds this campaign's
  // progress alone.
  tables.system.points = 7;
  ASSERT_TRUE(MergeSysDat());
  ResetCampaignTables();
  ASSERT_TRUE(LoadSysDat());
  EXPECT_EQ(tables.system.points, 7);
  EXPECT_EQ(tables.skills[7].name.View(), "Unlearnt");

  const Bytes kept = folder.Read(kCarryOverFile);
  // Without write permission the merge has to fail and leave the old contents whole. This holds
  // for an ordinary user, as root is not bound by the file's mode.
  chmod(folder.PathOf(kCarryOverFile).c_str(), 0444);
  ResetCampaignTables();
  BeginCampaign(/*afterEnding=*/false);
  EXPECT_FALSE(MergeSysDat());
  EXPECT_TRUE(folder.Read(kCarryOverFile) == kept);
}

// The file holds the progress of every ending so far, so one bad value must not cost all of it.
TEST_F(TableFiles, ADamagedCarryOverRecordCostsOnlyItsOwnProgress) {
  files->skills[7] = {.name = Field("Unlearnt"), .listOrder = 8};
  Load();
  tables.system = {.points = 500, .devLevel = {3, 1}, .mysteryParts = {1}};
  tables.areas[5].missionDone[1] = 1;
  SetSkillState(0, 1);
  SetSkillState(7, 1);
  EnterUnitStock(1, 0);
  EnterUnitStock(2, 0);
  ASSERT_TRUE(MergeSysDat());

  Bytes damaged = folder.Read(kCarryOverFile);
  const auto poke = [&](size_t at, int16_t value) {
    std::ranges::copy(BytesOf(value), &damaged[at]);
  };
  // Four kinds of damage follow: a level above the maximum, which is clamped, then a skill's list
  // order, the weapon of the second unit in stock and an area's stars, all out of range.
  damaged[offsetof(CarryOverData, devLevel) + 1] = 200;
  poke(offsetof(CarryOverData, skills) + 7 * sizeof(SkillRecord) + offsetof(SkillRecord, listOrder),
       999);
  poke(offsetof(CarryOverData, unitStock) + sizeof(stCharactorBase) +
           offsetof(stCharactorBase, weapon),
       kWeaponTypeCount);
  poke(offsetof(CarryOverData, areas) + offsetof(AreaBaseRecord, stars), 1000);
  folder.Write(kCarryOverFile, damaged);

  std::string log;
  platform.onDebugLine = [&](const std::string& line) { log += line + "\n"; };
  ResetCampaignTables();
  ASSERT_TRUE(LoadSysDat());
  EXPECT_EQ(tables.system.points, 500);
  EXPECT_EQ(tables.system.devLevel, (std::array<uint8_t, 4>{3, kMaxDevLevel}));
  EXPECT_EQ(tables.system.CountMysteryParts(), 1);
  EXPECT_EQ(tables.areas[5].missionDone[1], 1);
  EXPECT_EQ(tables.skills[0].state, SkillState::kDeveloped);
  // The damaged skill falls back to the record in the data files, with list order 8, and so loses
  // its development, while skill 0 keeps its own.
  EXPECT_EQ(tables.skills[7].state, SkillState::kUndeveloped);
  EXPECT_EQ(tables.skills[7].listOrder, 8);
  EXPECT_EQ(tables.unitStock[0].name.View(), "Ace");
  EXPECT_EQ(tables.unitStock[1].stockMark, 0);
  EXPECT_TRUE(IsSound(tables.skills) && IsSound(tables.unitStock));
  EXPECT_NE(log.find(kCarryOverFile), std::string::npos);

  // The next merge keeps all that, adds the new progress and leaves nothing damaged in the file.
  EnterUnitStock(2, 0);
  ASSERT_TRUE(MergeSysDat());
  // Cleared after the merge, so that an empty log speaks for the rewritten file alone.
  log.clear();
  ResetCampaignTables();
  ASSERT_TRUE(LoadSysDat());
  EXPECT_EQ(log, "");
  EXPECT_EQ(tables.system.devLevel, (std::array<uint8_t, 4>{3, kMaxDevLevel}));
  EXPECT_EQ(tables.skills[0].state, SkillState::kDeveloped);
  EXPECT_EQ(tables.unitStock[1].name.View(), "Deuce");
}

}  // namespace
}  // namespace hextale
