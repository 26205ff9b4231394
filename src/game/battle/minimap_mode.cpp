/*
 * Draws the small map in its frame and turns clicks and drags on it into a new scroll position of
 * the battle map. Calc handles the mouse before it works out the view rectangle, so a jump shows
 * in the same frame, and Print then draws the picture, the rectangle, the facilities and the units
 * in that order. Init looks up frame_, which may be null; Calc, Print and HitTest check it before
 * the helpers rely on it. One pulsing brightness, pulse_, drives the colours of the marks.
 */
#include "game/battle/minimap_mode.h"

#include <algorithm>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/battle_sounds.h"
#include "game/battle/map_view.h"
#include "game/data/panel_layout.h"
#include "game/modes/layout_painter.h"
#include "game/rules/hex_geometry.h"
#include "game/screens/unit_list_panel_mode.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

/// A cell in the small picture, which has a margin of one cell.
constexpr int kDotSize = 5;
constexpr int kOddColumnDrop = 2;
constexpr Size kViewSize{80, 60};

constexpr int kMaxPulse = 255;
constexpr int kMinPulse = 128;
constexpr int kPulseStep = 5;

// Cell {2, 3} lies at x = 15 and y = 20, or y = 22 if its column counts as odd.
Point CellToMinimap(Cell cell) {
  return {(cell.x + 1) * kDotSize,
          (cell.y + 1) * kDotSize + (IsOddColumn(cell.x) ? kOddColumnDrop : 0)};
}

Cell MinimapToCell(Point point) {
  // The column comes first, because the row depends on whether that column is dropped. Point {17,
  // 24} gives column 12 / 5 = 2 and row 3. Division rounds towards zero, so an x of 2, in the
  // margin, still gives column 0.
  const int x = (point.x - kDotSize) / kDotSize;
  return {x, (point.y - CellToMinimap({x, 0}).y) / kDotSize};
}

/// Roughly the cell in the screen's upper left corner; it may lie off the map.
Cell GetCornerCell(Point scroll) {
  // At scroll {0, 0} both column and row come out as -1, which CellToMinimap turns into the
  // picture's margin.
  const int x = (scroll.x - kCellSize.w) / kCellSize.w;
  if (IsOddColumn(x)) return {x, (scroll.y - kCellSize.h / 2) / kCellSize.h - 1};
  return {x, (scroll.y - kCellSize.h) / kCellSize.h};
}

/// What is left of a side of the view rectangle inside the frame.
int CutViewLength(int start, int length, int frameLength) {
  // With a length of 80, a start of -10 leaves 70, and a start of 150 in a frame of 200 leaves 50.
  return start < 0 ? length + start : std::min(length, frameLength - start);
}

}  // namespace

void CMinimapMode::Init() {
  CGameModeBase::Init();
  frame_ = Tables().partsLayout.Find(kMinimapFrameRow);
  pulse_ = kMaxPulse;
  pulseRising_ = false;
}

void CMinimapMode::End() {
  CGameModeBase::End();
  frame_ = nullptr;
}

void CMinimapMode::ToggleVisible() {
  visible_ = !visible_;
  game_.PlaySystemSound(visible_ ? kBattleSoundButton : kBattleSoundCancel);
}

bool CMinimapMode::HitTest() {
  const Point mouse = mouse_.GetPosition();
  return visible_ && frame_ && mouse.x <= frame_->w && mouse.y <= frame_->h;
}

Rect CMinimapMode::GetPictureRect() const {
  const CPicture& picture = pictures_.GetMinimap();
  if (!picture.IsValid()) return Rect::At(frame_->GetPosition(), {});
  const Size size = picture.GetSize();
  // The shift rounds down for a picture larger than the frame too: a difference of -5 gives -3,
  // where a division would give -2.
  const Point offset{(frame_->w - size.w) >> 1, (frame_->h - size.h) >> 1};
  return Rect::At(frame_->GetPosition() + offset, size);
}

int CMinimapMode::Calc() {
  // During a battle talk the mouse, the view rectangle and the pulse all stand still. Otherwise
  // the pulse goes on even while the minimap is hidden.
  if (game_.GetCurrentMode() == kModeBattleTalk) return kNoMode;
  if (marks_.viewRect && visible_ && frame_) {
    FollowMouse();
    UpdateViewRect();
  }
  Pulse();
  return kNoMode;
}

void CMinimapMode::FollowMouse() {
  if (!GetPictureRect().Contains(mouse_.GetPosition())) {
    // Leaving the picture ends a drag but keeps kHovered, so a click right after coming back
    // counts.
    if (drag_ == DragState::kDragging) drag_ = DragState::kIdle;
    return;
  }
  if (!IsFocused() || (drag_ == DragState::kDragging && !IsDragging(mouse_))) {
    drag_ = DragState::kIdle;
  } else if (drag_ == DragState::kIdle) {
    // From idle, this takes one frame of its own, in which a click does nothing yet. A jump needs
    // kHovered or a drag that is under way.
    drag_ = DragState::kHovered;
  } else if (drag_ == DragState::kDragging || mouse_.IsClicked(kLeftButton)) {
    drag_ = DragState::kDragging;
    JumpTo(mouse_.GetPosition());
  }
}

void CMinimapMode::JumpTo(Point mouse) {
  // MinimapToCell counts from the picture's corner, not the screen's.
  Tables().system.scroll = ScrollTargetForCell(MinimapToCell(mouse - GetPictureRect().Origin()));
}

void CMinimapMode::UpdateViewRect() {
  const Point frame = frame_->GetPosition();
  // Measured from the frame's corner, as CutViewLength compares it with the frame's size. A
  // negative start is drawn from 0, with the length cut to match.
  const Point start =
      CellToMinimap(GetCornerCell(Tables().system.scroll)) + GetPictureRect().Origin() - frame;
  viewRect_ = Rect::At(frame + Point{std::max(start.x, 0), std::max(start.y, 0)},
                       {CutViewLength(start.x, kViewSize.w, frame_->w),
                        CutViewLength(start.y, kViewSize.h, frame_->h)});
}

void CMinimapMode::Pulse() {
  // Capped at the top but not at the bottom: from 255 it falls in fives to 125, the first value
  // below 128, and then climbs back to 255.
  pulse_ = std::min(pulse_ + (pulseRising_ ? kPulseStep : -kPulseStep), kMaxPulse);
  if (pulse_ == kMaxPulse) pulseRising_ = false;
  if (pulse_ < kMinPulse) pulseRising_ = true;
}

void CMinimapMode::Print() {
  if (!visible_ || !frame_) return;
  LayoutPainter::DrawPanel(tactics_, kMinimapFrameRow);
  if (!pictures_.GetMinimap().IsValid()) return;
  pictures_.GetMinimap().PutWhole(GetPictureRect().Origin(), /*transparent=*/false);
  if (marks_.viewRect) DrawViewRect();
  if (marks_.facilities) DrawFacilities();
  if (marks_.units) DrawUnits();
}

void CMinimapMode::DrawViewRect() const {
  const auto [x, y, w, h] = viewRect_;
  for (const Rect& line : {Rect{x, y, 1, h}, {x, y, w, 1}, {x + w, y, 1, h}, {x, y + h, w, 1}}) {
    FillBox(line, {pulse_, 0, 0});
  }
}

void CMinimapMode::DrawFacilities() const {
  // As pulse_ runs from 125 to 255, this goes from 95 to 225, and its half from 47 to 112.
  const int full = pulse_ - 30;
  const int half = full / 2;
  const Rgb colors[kSideCount] = {{half, half, half}, {half, half, full}, {full, half, half}};
  const Point origin = GetPictureRect().Origin();
  for (const stMapObject& object : Tables().map.objects) {
    // Objects that supply nothing are left out.
    if (object.GetCategory().supplyMask == 0) continue;
    FillBox(Rect::At(origin + CellToMinimap(object.GetCell()), {kDotSize, kDotSize}),
            colors[object.owner]);
  }
}

void CMinimapMode::DrawUnits() const {
  const stUnit* highlighted = GetHighlightedUnit();
  // One pixel in, and two pixels smaller than a cell, so a facility's colour stays visible as a
  // rim around the unit on it.
  const Point origin = GetPictureRect().Origin() + Point{1, 1};
  for (const stUnit& unit : Tables().battleUnits) {
    if (!unit.IsAlive() || unit.IsSide(0)) continue;
    // The highlighted unit pulses between 125 and 255, the others between 62 and 127. A higher
    // tint makes the side's colour paler.
    const int tint = &unit == highlighted ? pulse_ : pulse_ / 2;
    FillBox(Rect::At(origin + CellToMinimap(unit.GetCell()), {kDotSize - 2, kDotSize - 2}),
            unit.IsSide(kPlayerSide) ? Rgb{tint, tint, 255} : Rgb{255, tint, tint});
  }
}

const stUnit* CMinimapMode::GetHighlightedUnit() const {
  const stUnit* listed = game_.GetModeAs<CUnitListPanelMode>(kModeUnitListPanel)->GetHoveredUnit();
  // A unit hovered in the list goes before the selected one. With neither, the result is null and
  // no unit stands out.
  return listed ? listed : game_.GetModeAs<CBattleMapMode>(kModeBattleMap)->GetSelectedUnit();
}

}  // namespace hextale
