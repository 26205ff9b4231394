/*
 * Plans a move for one computer unit by running searches on a shared move map and reading a cell
 * off it. A plan towards a distant goal searches outwards from that goal, so that each cell holds
 * its cost from there, and then adjusts the values for threats and lures. Pick saves those values,
 * searches the unit's own reach over them, and takes the free cell in reach with the lowest saved
 * value. GoTo writes the outcome into the unit. A new search overwrites the map, so a plan has to
 * read or save what it needs before starting the next.
 */
#include "game/rules/move_planner.h"

#include "game/rules/combat_rules.h"
#include "game/rules/think_list.h"
#include "game/rules/think_notes.h"
#include "game/rules/unit_rules.h"

namespace hextale {
namespace {

/// A wary unit keeps out of cells with a greater threat.
constexpr int kBearableThreat = 2;
/// To a unit that can capture, a capturable object seems no farther from its goal than this.
constexpr uint32_t kObjectLure = 20;

constexpr int kMakeWayRadius = 4;
// The cell itself and the rings of 6, 12, 18 and 24 cells around it: 1 + 3 * 4 * 5 = 61.
constexpr int kMakeWayCellCount = 1 + 3 * kMakeWayRadius * (kMakeWayRadius + 1);

/// The accepted object that the last search found cheapest, or null when it reached none.
template <typename Filter>
const stMapObject* FindCheapestObject(const CMoveMap& map, Filter accepts) {
  ThinkList<const stMapObject> objects;
  for (const stMapObject& object : Tables().map.objects) {
    const uint32_t cost = map.GetValueAt(object.GetCell());
    if (cost != kUnreached && accepts(object)) objects.Add(object, cost);
  }
  // Among equal costs the object that comes first in the table ends up in front.
  objects.SortAscending();
  return objects.IsEmpty() ? nullptr : &objects.GetFirst();
}

}  // namespace

void MovePlanner::SearchReach() {
  map_.BuildOccupancy(unit_);
  map_.SearchFrom(unit_.GetCell());
}

void MovePlanner::SearchSafeAttackReach(int targetClass) {
  SearchReach();
  // The attack marks spread from the cells that are still reached, so occupied and threatened
  // cells have to go first. Clearing other units' cells after the marking would also wipe the
  // marks on the enemies.
  map_.ClearOtherUnitCells(unit_);
  if (IsWary()) RuleOutThreatenedCells();
  map_.MarkAttackRangeFor(unit_, targetClass);
}

void MovePlanner::SearchApproach(std::span<const Cell> starts) {
  map_.ClearOccupancy(&unit_);
  // Has to follow ClearOccupancy, which sets the limit back to the unit's move points.
  map_.SetLimitMode(MoveLimitMode::kNone);
  map_.SearchFromNearest(starts);
}

bool MovePlanner::IsWary() const {
  // Relies on the order of the AI modes: the wary ones must lie together, from kAiWaryFighter to
  // just before kAiFighter.
  return unit_.aiMode >= kAiWaryFighter && unit_.aiMode < kAiFighter;
}

void MovePlanner::RuleOutThreatenedCells() {
  const int unitClass = unit_.GetWeapon().unitClass;
  for (int node = 0; node < kGridCells; ++node) {
    if (influenceMap_.GetThreat(unitClass, node) > kBearableThreat) map_.SetValue(node, kUnreached);
  }
}

void MovePlanner::FavourCapturableObjects() {
  if (!unit_.CanCapture()) return;
  for (const stMapObject& object : Tables().map.objects) {
    const Cell cell = object.GetCell();
    const uint32_t value = map_.GetValueAt(cell);
    // Only lowers a value: 35 becomes 20, while 12 stays 12. A cell that was ruled out stays out,
    // which is why RuleOutThreatenedCells runs before this.
    if (object.IsCapturableBy(unit_.side) && value != kUnreached && value > kObjectLure &&
        !IsCellOccupied(cell, &unit_)) {
      map_.SetValueAt(cell, kObjectLure);
    }
  }
}

std::optional<Cell> MovePlanner::Pick(bool avoidZones) {
  // SearchReach is about to overwrite the map, and the approach costs survive only as saved
  // values.
  map_.SaveValues();
  SearchReach();
  return FindBestCell(avoidZones);
}

std::optional<Cell> MovePlanner::FindBestCell(bool avoidZones) const {
  const int node = map_.FindBestCell(avoidZones);
  return node < 0 ? std::nullopt : std::optional(CellOfIndex(node));
}

bool MovePlanner::GoTo(std::optional<Cell> cell, std::string_view reason) {
  if (!cell) return false;
  if (!reason.empty()) NoteThought(reason, *cell);
  unit_.SetMoveCell(*cell);
  unit_.aiTarget = 0;
  return true;
}

void MovePlanner::PlanHold() { GoTo(unit_.GetCell(), "拠点防衛"); }

bool MovePlanner::PlanEscape() {
  NoteThought("回復移動");
  // The zone flags read below are those that this call sets.
  map_.BuildOccupancy(unit_);
  if (!(map_.GetCellFlagsAt(unit_.GetCell()) & kCellInZone)) return false;
  return PlanRecoveryToSupply() || PlanTowardSupply(SupplyPoints::kFree, Zones::kAvoid);
}

bool MovePlanner::PlanResupply() {
  NoteThought("回復移動");
  if (PlanRecoveryToSupply()) return true;
  // The unit itself stands on this free point, or PlanRecoveryToSupply would have sent it there.
  // Nobody needs to make way.
  if (FindReachedSupplyPoint(SupplyPoints::kFree)) return false;
  if (const stMapObject* point = FindReachedSupplyPoint(SupplyPoints::kAll)) {
    // No point is free, so someone else holds this one.
    stUnit* holder = FindUnitAt(point->GetCell(), &unit_);
    // ThinkRoutine::CheckObstructors later gathers the units with a count, and the one asked most
    // often moves first.
    if (holder->IsSide(unit_.side)) ++holder->aiCount;
    NoteThought("邪魔なユニットにどけ", point->GetCell());
  }
  return false;
}

bool MovePlanner::PlanRecovery() {
  NoteThought("回復移動");
  if (PlanRecoveryToSupply()) return true;
  // Ending outside a zone ranks above finding a free point: held points are tried with a cell
  // outside the zones before any cell inside one is accepted.
  for (const Zones zones : {Zones::kAvoid, Zones::kEnterIfNeeded}) {
    for (const SupplyPoints points : {SupplyPoints::kFree, SupplyPoints::kAll}) {
      if (PlanTowardSupply(points, zones)) return true;
    }
  }
  NoteThought("保留", unit_.GetCell());
  return false;
}

bool MovePlanner::IsSupplyPoint(const stMapObject& object, SupplyPoints points) const {
  return object.IsOwnedBy(unit_.side) && object.SuppliesMoveType(unit_.GetWeapon().moveType) &&
         (points == SupplyPoints::kAll || !IsCellOccupied(object.GetCell(), &unit_));
}

const stMapObject* MovePlanner::FindReachedSupplyPoint(SupplyPoints points) const {
  return FindCheapestObject(map_,
                            [&](const auto& object) { return IsSupplyPoint(object, points); });
}

bool MovePlanner::PlanRecoveryToSupply() {
  SearchReach();
  const stMapObject* point = FindReachedSupplyPoint(SupplyPoints::kFree);
  if (!point || point->GetCell() == unit_.GetCell()) return false;
  return GoTo(point->GetCell(), "回復移動場所（１移動で補給に帰れる）");
}

bool MovePlanner::PlanTowardSupply(SupplyPoints points, Zones zones) {
  std::array<Cell, kMapObjectCount> starts;
  size_t count = 0;
  for (const stMapObject& object : Tables().map.objects) {
    if (IsSupplyPoint(object, points)) starts[count++] = object.GetCell();
  }
  // One search from all the points together gives each cell its cost from the nearest of them.
  SearchApproach(std::span(starts).first(count));
  map_.ClearOtherUnitCells(unit_);
  std::optional<Cell> cell = Pick(/*avoidZones=*/true);
  // The saved values and the reach from Pick are still in the map, so this needs no new search.
  if (!cell && zones == Zones::kEnterIfNeeded) cell = FindBestCell(/*avoidZones=*/false);
  // Staying put counts as failure, which lets PlanRecovery try its next combination.
  if (cell == unit_.GetCell()) return false;
  return GoTo(cell, points == SupplyPoints::kFree ? "回復移動場所（空き地点）"
                                                  : "回復移動場所（手近の補給拠点）");
}

bool MovePlanner::PlanObstructorMove() {
  NoteThought("邪魔移動");
  SearchReach();
  std::array<int, kMakeWayCellCount> nodes;
  const int count = map_.CollectReachableAround(unit_.GetCell(), nodes, kMakeWayRadius);
  // The unit's own cell is among the nodes, so a count of 2 leaves just one other cell.
  if (count <= 2) return false;
  for (const int node : std::span(nodes).first(count)) {
    // The nodes run from the centre outwards, so the nearest free cell wins. No unit is excepted
    // here, so the planner's own cell counts as occupied and is passed over.
    if (!IsCellOccupied(CellOfIndex(node))) return GoTo(CellOfIndex(node), "邪魔移動場所");
  }
  return false;
}

bool MovePlanner::PlanCaptureMove() {
  NoteThought("占領移動　");
  SearchApproach(unit_.GetCell());
  const stMapObject* goal = FindCheapestObject(
      map_, [&](const auto& object) { return object.IsCapturableBy(unit_.side); });
  if (!goal) return GiveUpCapturing("場所が無い：戦闘参加");

  // The first search ranked the objects by their cost from the unit. This one starts at the chosen
  // object, to rank the cells by their cost from it.
  SearchApproach(goal->GetCell());
  if (unit_.aiMode == kAiWaryCapturer) {
    RuleOutThreatenedCells();
    // The goal may itself be under threat and have just been ruled out. With 0 again it remains
    // the best cell to reach.
    map_.SetValueAt(goal->GetCell(), 0);
  }
  if (!GoTo(Pick(), "占領移動場所")) return false;
  if (unit_.GetMoveCell() == unit_.GetCell()) return GiveUpCapturing("占領移動場所到達：戦闘参加");
  return true;
}

bool MovePlanner::GiveUpCapturing(std::string_view reason) {
  NoteThought(reason);
  // Undoes the kAiCapture of CheckCapture, so that the later checks for attacks and normal moves
  // consider the unit again.
  unit_.aiFlag = kAiNoCommand;
  return false;
}

bool MovePlanner::PlanWaitMove() {
  SearchApproach(unit_.GetCell());
  const uint32_t oneMove = unit_.GetWeapon().move;
  // With 5 move points a post at cost 5 is near enough, and one at cost 6 sends the unit back.
  if (map_.GetValueAt(unit_.GetStartCell()) <= oneMove) return false;
  NoteThought("待ち移動");
  SearchApproach(unit_.GetStartCell());
  return GoTo(Pick(), "待ち移動場所");
}

bool MovePlanner::PlanAttack(const stUnit& target) {
  const int targetClass = target.GetWeapon().air;
  SearchReach();
  map_.ClearOtherUnitCells(unit_);
  map_.MarkAttackRangeFor(unit_, targetClass);
  const stOffence* attack = unit_.GetAttackForClass(targetClass);
  // The target's own cell was cleared above, so only an attack mark can give it a value. Without
  // ammunition no mark is made, and the plan fails here.
  if (!attack || map_.GetValueAt(target.GetCell()) == kUnreached) return false;

  if (!unit_.CanAttackAfterMoving()) {
    GoTo(unit_.GetCell());
  } else if (!PlanApproach(target, *attack)) {
    return false;
  }
  // Comes after GoTo, which clears the target.
  unit_.aiTarget = Tables().GetUnitReference(&target);
  return true;
}

bool MovePlanner::PlanApproach(const stUnit& target, const stOffence& attack) {
  SearchApproach(target.GetCell());
  if (IsWary()) RuleOutThreatenedCells();
  FavourCapturableObjects();
  map_.MarkApproachRings(target.GetCell(), attack.rangeMin, attack.rangeMax);
  if (!GoTo(Pick())) return false;
  if (IsInAttackRangeFromMoveCell(unit_, target)) return true;
  NoteThought("攻撃できない位置に移動", unit_.GetMoveCell());
  // Takes back the cell that GoTo set, so that the failed plan leaves no move behind.
  unit_.SetMoveCell(kNoCell);
  return false;
}

bool MovePlanner::PlanNormalMove() {
  map_.BuildOccupancy(unit_);
  // Looks two moves ahead for a target only. Pick searches again with the normal limit, so the
  // move itself fits into this turn.
  map_.SetLimitMode(MoveLimitMode::kTwiceMovePoints);
  map_.SearchFrom(unit_.GetCell());
  map_.MarkAttackRangeFor(unit_, kGroundClass);
  ThinkList<const stUnit> enemies;
  ForEachEnemyOf(unit_.side, [&](const stUnit& enemy) {
    if (map_.GetValueAt(enemy.GetCell()) == kUnreached) return;
    if (const int damage = CalcExpectedDamage(unit_, enemy); damage != 0)
      enemies.Add(enemy, damage);
  });
  if (enemies.IsEmpty()) return false;
  enemies.SortDescending();

  SearchApproach(enemies.GetFirst().GetCell());
  if (unit_.aiMode == kAiWaryFighter) RuleOutThreatenedCells();
  FavourCapturableObjects();
  return GoTo(Pick());
}

}  // namespace hextale
