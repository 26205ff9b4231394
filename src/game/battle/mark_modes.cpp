/*
 * Runs the looping marks for unit states, map objects and the selected cell. A mode has one
 * animation for its marks, so they move in step, and the layout rows supply the timing, position
 * and source of the frames. Status marks are stepped by Advance, apart from drawing; the other two
 * modes step inside Print, so how often they are printed sets their speed.
 */
#include "game/battle/mark_modes.h"

#include <optional>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/data/battle_layout.h"

namespace hextale {
namespace {

constexpr int kCursorFrameCount = 7;

const stMarkCood* FindMark(int row) { return Tables().markLayout.Find(row); }

// The order matters: a base counts as a base even if its kindOverride says special facility.
BattleMarkRow GetPlainMark(const stMapCategory& category) {
  if (category.IsBase()) return kBaseMarkRow;
  if (category.kindOverride == kSpecialFacilityKind) return kSpecialFacilityMarkRow;
  return kSupplyPointMarkRow;
}

// With nothing selected, an object gets its plain mark, except a supply point that supplies
// nothing. With a unit selected, an object of its side is marked if it supplies the unit's move
// type, and another one if the unit's weapon captures and its side may take the object. Nullopt
// means no mark.
std::optional<BattleMarkRow> ChooseObjectMark(const stMapObject& object, const stUnit* selected) {
  const BattleMarkRow plain = GetPlainMark(object.GetCategory());
  if (!selected) {
    if (plain != kSupplyPointMarkRow || object.GetCategory().supplyMask != 0) return plain;
  } else if (const stWeapon& weapon = selected->GetWeapon(); object.IsOwnedBy(selected->side)) {
    if (object.SuppliesMoveType(weapon.moveType)) return kOwnSupplyPointMarkRow;
  } else if ((weapon.weaponFlags & kWeaponCaptures) && object.IsCapturableBy(selected->side)) {
    return plain;
  }
  return std::nullopt;
}

}  // namespace

void MarkAnimation::Advance(int newTicks, int frameWait) {
  ticks += newTicks;
  if (ticks <= frameWait) return;
  // Surplus ticks are dropped. At two ticks a call, a wait of 3 gives a new frame on every second
  // call (2, 4), and a wait of 4 on every third (2, 4, 6).
  ticks = 0;
  ++frame;
}

void CMarkOverlayModeBase::Init() {
  CGameModeBase::Init();
  animation_ = {};
}

void CMarkOverlayModeBase::Loop(int ticks, int frameWait, int frameCount) {
  animation_.Advance(ticks, frameWait);
  // Frames run from 0 to frameCount - 1.
  if (animation_.frame >= frameCount) animation_.frame = 0;
}

void CMarkOverlayModeBase::LoopFast(const stMarkCood* timing) {
  if (timing) Loop(2, timing->frameWait, timing->frameCount);
}

// Position and frames come from `row`, the sheet from `pictureRow`, since several marks can share
// a sheet.
void CMarkOverlayModeBase::DrawFrame(int row, int pictureRow, Point origin) const {
  const stMarkCood* mark = FindMark(row);
  if (!mark) return;
  pictures_.Get(PictureList::kMark, FindMark(pictureRow))
      .Put(origin + mark->GetPosition(), mark->GetSource(animation_.frame), /*transparent=*/true);
}

CStatusMarkMode::CStatusMarkMode(CTacticsGame& game)
    : CMarkOverlayModeBase(game, kModeStatusMark) {}

void CStatusMarkMode::Advance() { LoopFast(FindMark(kStatusTimingRow)); }

void CStatusMarkMode::DrawStatusMarks() const {
  for (const stUnit& unit : Tables().battleUnits) {
    if (!unit.IsAvailable() || unit.status == UnitStatus::kNormal) continue;
    // A status that is neither normal nor slowed gets the weakened mark. Both marks share the
    // sheet and the timing of kStatusTimingRow.
    DrawFrame(unit.status == UnitStatus::kSlowed ? kSlowedMarkRow : kWeakenedMarkRow,
              kStatusTimingRow, unit.GetScreenPos());
  }
}

CObjectMarkMode::CObjectMarkMode(CTacticsGame& game)
    : CMarkOverlayModeBase(game, kModeObjectMark) {}

void CObjectMarkMode::Print() {
  // Stepped ahead of the picture check, so the animation runs on even when nothing is drawn.
  LoopFast(FindMark(kBaseMarkRow));
  // The unowned objects' sheet stands for the whole set: without it no object is marked.
  if (!pictures_.Get(PictureList::kMark, FindMark(kBaseMarkRow)).IsValid()) return;
  const stUnit* selected = game_.GetModeAs<CBattleMapMode>(kModeBattleMap)->GetSelectedUnit();
  for (const stMapObject& object : Tables().map.objects) {
    if (const auto mark = ChooseObjectMark(object, selected)) {
      // The owner shifts both rows alike, to keep a mark and its sheet together.
      DrawFrame(ForOwner(*mark, object.owner), ForOwner(kBaseMarkRow, object.owner),
                CellToScreen(object.GetCell()));
    }
  }
}

CCursorMarkerMode::CCursorMarkerMode(CTacticsGame& game)
    : CMarkOverlayModeBase(game, kModeCursorMarker) {}

void CCursorMarkerMode::Print() {
  const stSystem& system = Tables().system;
  const stMarkCood* mark = FindMark(kCursorMarkRow);
  // The animation pauses while there is nothing to mark.
  if (!mark || !system.HasSelect() || system.IsComputerSide()) return;
  Loop(1, mark->frameWait, kCursorFrameCount);
  // Half the mark's size is taken off to centre it: one 50 pixels wide starts 25 to the left of
  // the cell's centre.
  const Point at = CellToScreenCenter(system.select) - Point{mark->w / 2, mark->h / 2};
  pictures_.Get(PictureList::kMark, mark)
      .Put(at, mark->GetSource(animation_.frame), /*transparent=*/true);
}

}  // namespace hextale
