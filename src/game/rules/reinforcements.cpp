/*
 * Turns due battle events into units on the map. RunNextReinforcement finds the first due event
 * and hands it to RunReinforcement, which reads the event's fields through Reinforcement and looks
 * for a spare battle entry, a pilot entry, a force slot and a cell. Only when it has all four does
 * it write: CreateUnit fills the pilot and the unit, and then JoinCamp enters the unit in its
 * force. JoinCamp depends on the table index and the commander flag that CreateUnit leaves behind.
 */
#include "game/rules/reinforcements.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "game/data/game_tables.h"
#include "game/rules/deployment.h"
#include "game/rules/hex_geometry.h"
#include "platform/platform.h"

namespace hextale {
namespace {

// The camps from kEnemyCamp on are all on the computer's side.
enum Camp { kAlliedCamp = 1, kEnemyCamp, kThirdCamp, kFourthCamp };

constexpr int kMaxSearchRadius = 2;

/// A reinforcement event's fields by what they mean.
struct Reinforcement {
  explicit Reinforcement(const BattleEventRecord& event)
      : camp(event.speaker2),
        type(event.levelMin),
        level(event.levelMax),
        cell{event.varTest1, event.varTest2},
        aiMode(event.option),
        takesCommand(event.speaker1 == BattleEventRecord::kCommanderReinforcement &&
                     camp != kEnemyCamp) {}

  // Camps 3 and 4 have forces of their own but fight on the enemy side, so their number is capped
  // to that side.
  int GetSide() const { return std::min(camp, kEnemySide); }

  ForceRecord& GetForce() const {
    if (camp == kThirdCamp) return Tables().camp3Force;
    if (camp == kFourthCamp) return Tables().camp4Force;
    return Tables().GetForce(camp == kAlliedCamp ? kAlliedCampForce : kEnemyCampForce);
  }

  // Has to be declared before takesCommand, whose initializer reads it.
  int camp;
  int type;
  int level;
  Cell cell;
  int aiMode;
  bool takesCommand;
};

// Tries the wanted cell, then the rings of 6 and 12 cells around it. The first hit is kept, so a
// nearer ring wins over a farther one.
std::optional<Cell> FindFreeCell(Cell wanted, const stWeapon& weapon) {
  if (CanPlaceUnitAt(wanted, weapon)) return wanted;
  std::optional<Cell> found;
  for (int radius = 1; radius <= kMaxSearchRadius; ++radius) {
    ForEachCellOfRing(wanted, radius, [&](Cell cell) {
      if (!found && CanPlaceUnitAt(cell, weapon)) found = cell;
    });
  }
  return found;
}

void CreateUnit(const Reinforcement& arrival, stUnit& unit, int tableIndex, Cell cell) {
  stCharactorBase& pilot = Tables().GetUnitTable(arrival.GetSide())[tableIndex];
  // Replaces the whole entry, so the force, sortie and commander fields can only be set after it.
  pilot = Tables().MakePilot(arrival.type, arrival.level);
  pilot.force = arrival.camp == kAlliedCamp ? kAlliedCampForce : 1;
  pilot.sortie = 1;
  if (arrival.takesCommand) pilot.charFlags = kCharCommander;

  unit.Equip(arrival.GetSide(), tableIndex);
  unit.state = UnitState::kReady;
  unit.SetCell(cell);
  // This becomes the unit's post, to which MovePlanner::PlanWaitMove brings a guard back.
  unit.SetStartCell(cell);
  unit.facing = 0;
  unit.aiMode = arrival.aiMode;
  unit.forceNo = pilot.force;
}

void JoinCamp(const Reinforcement& arrival, stUnit& unit, int slot) {
  ForceRecord& force = arrival.GetForce();
  if (force.active == 0) {
    force.active = 1;
    force.placement = ForcePlacement::kPlaced;
  }
  // Entries count from 1, since 0 or less marks a free slot: table index 0 in the fourth slot is
  // stored as 1, and forceSlot becomes 4.
  force.units[slot] = unit.tableIndex + 1;
  unit.forceSlot = slot + 1;
  if (!unit.GetCharacter().IsCommander()) return;
  force.commander = arrival.type - 1;
  // A commander has forceSlot 1 whichever slot was free, so this overrides the number given above.
  unit.forceSlot = 1;
  if (arrival.camp == kAlliedCamp) force.commanderAlive = 1;
}

bool Fail(std::string_view reason) {
  DebugLine(Cp932(fmt::format("増援イベント→{}", reason)));
  return false;
}

}  // namespace

bool IsReinforcementDue(const BattleEventRecord& event) {
  const stSystem& system = Tables().system;
  // The turn has to match exactly, so runs left over when the turn has passed are not made up
  // later.
  return event.IsReinforcement() && event.count >= 1 && event.turn == system.turn &&
         Reinforcement(event).GetSide() == system.side;
}

int CountDueReinforcements() {
  // Counts events, not runs: one with a count of 3 adds 1 here but stays due for three calls of
  // RunNextReinforcement.
  return static_cast<int>(std::ranges::count_if(Tables().events, IsReinforcementDue));
}

bool RunReinforcement(const BattleEventRecord& event) {
  GameTables& tables = Tables();
  const Reinforcement arrival(event);
  const int camp = arrival.camp;
  // GetSide and GetForce give a result for any number, so a wrong camp has to be caught before
  // they are used.
  if (camp < kAlliedCamp || camp > kFourthCamp) {
    return Fail(fmt::format("陣営(国番号)指定エラー！({})", camp));
  }
  if (arrival.type <= 0)
    return Fail(fmt::format("キャラインデックス指定エラー！({})", arrival.type));

  const auto unit = std::ranges::find_if(tables.battleUnits, IsSpareBattleEntry);
  if (unit == tables.battleUnits.end()) return Fail("部隊表の空き無し！");
  const int tableIndex = FindFreeUnitEntry(tables.GetUnitTable(arrival.GetSide()));
  if (tableIndex < 0) return Fail(fmt::format("陣営キャラ表に空き無し！(陣営番号={})", camp));
  const auto& slots = arrival.GetForce().units;
  const auto slot = std::ranges::find_if(slots, [](int entry) { return entry <= 0; });
  if (slot == slots.end())
    return Fail(fmt::format("軍団所属部隊表に空き無し！(陣営番号={})", camp));
  const auto cell = FindFreeCell(arrival.cell, tables.charBase[arrival.type].GetWeaponRecord());
  if (!cell) {
    return Fail(fmt::format("配置座標無し！(陣営番号={}：座標={}/{})", camp, arrival.cell.x,
                            arrival.cell.y));
  }

  CreateUnit(arrival, *unit, tableIndex, *cell);
  JoinCamp(arrival, *unit, static_cast<int>(slot - slots.begin()));
  return true;
}

void RunNextReinforcement() {
  const auto event = std::ranges::find_if(Tables().events, IsReinforcementDue);
  if (event == Tables().events.end()) return;
  RunReinforcement(*event);
  // Without this a failing event would remain the first one due and keep those behind it from
  // running.
  --event->count;
}

}  // namespace hextale
