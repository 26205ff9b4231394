// The locations of the area map and their missions.

#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace sample_ids;

/// Texts have up to two lines of 16 letters.
std::array<MissionRecord, kAreaMissionSlots> MakeFordMissions() {
  // What rewardValue means depends on rewardKind: an amount for points, a unit for stock or a unit
  // reward. The turns and numbers in the texts are not taken from the fields, so "by turn 6" and
  // the deadline have to be changed together.
  return {{{.text = Field("Take the mill."),
            .condition = MissionCondition::kCaptureCell,
            .x = kMillCell.x,
            .y = kMillCell.y,
            .rewardKind = MissionReward::kPoints,
            .rewardValue = 200},
           {.text = Field("Beat two raiders\nby turn 6."),
            .deadline = 6,
            .condition = MissionCondition::kDestroyCount,
            .count = 2,
            .rewardKind = MissionReward::kStock,
            .rewardValue = Guard(kGriffin)},
           {.text = Field("Lose nobody\nuntil turn 4."),
            .deadline = 4,
            .condition = MissionCondition::kLoseAtMost,
            .rewardKind = MissionReward::kUnit,
            .rewardValue = Guard(kScouts)}}};
}

// The condition decides which field counts: those about a type read targetType, the one about a
// number of raiders reads count. Fields that are not named keep the defaults of the record.
std::array<MissionRecord, kAreaMissionSlots> MakeKeepMissions() {
  return {{{.text = Field("Defeat Corvin."),
            .condition = MissionCondition::kDestroyType,
            .targetType = kCorvin,
            .rewardKind = MissionReward::kSpecialPart,
            .rewardValue = 1},
           {.text = Field("Keep Elin safe\nuntil turn 5."),
            .deadline = 5,
            .condition = MissionCondition::kKeepTypeAlive,
            .targetType = kElin,
            .rewardKind = MissionReward::kSkill,
            .rewardValue = kFortune},
           {.text = Field("Beat four\nraiders."),
            .condition = MissionCondition::kDestroyCount,
            .count = 4,
            .rewardKind = MissionReward::kPoints,
            .rewardValue = 300}}};
}

/// The location has its map's number, and its name is written under its button.
void AddLocation(GameTables& tables, AreaBaseRecord area,
                 const std::array<MissionRecord, kAreaMissionSlots>& missions) {
  // Stage and map count from 1, but the index is asked for with numbers from 0.
  const int index = FindAreaIndex(kStage - 1, area.map - 1);
  area.stage = kStage;
  area.display = area.map - 1;
  area.labelX = area.buttonX - 32;
  area.labelY = area.buttonY + 24;
  for (int slot = 0; slot < kAreaMissionSlots; ++slot) {
    // Each location owns a block of missions next to one another. With three slots, index 1 fills
    // missions 3, 4 and 5 of the table, and the area refers to them as 4, 5 and 6.
    const int mission = index * kAreaMissionSlots + slot;
    tables.missions[mission] = missions[slot];
    area.missions[slot] = mission + 1;
  }
  // Stored last, once the copy has its mission numbers. A second location with the same map would
  // replace this one and its missions.
  tables.areas[index] = area;
}

}  // namespace

// The records leave out the stage, the label's place and the mission numbers, because AddLocation
// works them out from the map and the button. The ford's button at (96, 284), for example, puts
// its label at (64, 308).
void AddAreas(TacticsSample& tactics) {
  AddLocation(
      tactics.GetTables(),
      {.buttonX = 96,
       .buttonY = 284,
       .map = kFordMap,
       .name = Field("Mill Ford"),
       .stars = 2,
       .maxForces = 2,
       .title = Field("Ford"),
       .points = 300,
       .description = Field("Raiders have crossed the\nriver and seized the\nmill. Drive them "
                            "back\nbefore the harvest burns.")},
      MakeFordMissions());
  AddLocation(
      tactics.GetTables(),
      {.buttonX = 240,
       .buttonY = 104,
       .map = kKeepMap,
       .name = Field("Crow Keep"),
       .stars = 6,
       .maxForces = 4,
       .title = Field("Keep"),
       .points = 600,
       .description = Field("Corvin holds the old\nborder fort, and rides\nout on his drake. "
                            "Bring\narchers for the sky.")},
      MakeKeepMissions());
}

}  // namespace hextale
