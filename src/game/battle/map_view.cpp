/*
 * Scrolls the map and draws it with the pieces on it. MapScroller changes the shared scroll offset
 * in stSystem, by dragging once BeginDrag has been called and otherwise at the screen's edges, and
 * DrawMapBackground uses that offset as the corner of the part of the picture to show.
 */
#include "game/battle/map_view.h"

#include <algorithm>

#include "game/data/game_tables.h"
#include "game/rules/hex_geometry.h"
#include "input/mouse_state.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

/// How far beyond the map's picture the view may go.
constexpr int kOverscroll = 320;
/// The mouse scrolls the map up to this far from the outermost pixels of the screen.
constexpr int kEdgeWidth = 90;
constexpr int kEdgeSpeed = 16;

// Handles one axis, so a pointer in a corner scrolls both ways. On a side of 800 pixels, positions
// up to 90 scroll back and those from 800 - 1 - 90 = 709 scroll on.
int ScrollAtEdges(int scroll, int maximum, int mouse, int screenLength) {
  if (mouse <= kEdgeWidth) return std::max(scroll - kEdgeSpeed, -kOverscroll);
  if (mouse >= screenLength - 1 - kEdgeWidth) return std::min(scroll + kEdgeSpeed, maximum);
  return scroll;
}

/// With a tiny map, the maximum lies below the minimum.
int ClampScroll(int scroll, int maximum) {
  // std::clamp would not do, as it needs a minimum that is not above the maximum. A map 100 pixels
  // wide on a screen of 800 has a maximum of 100 + 320 - 800 = -380, below -320.
  return scroll < -kOverscroll ? -kOverscroll : std::min(scroll, maximum);
}

}  // namespace

bool IsDragging(const CMouseState& mouse) {
  return mouse.IsHeld(kLeftButton) && mouse.WasHeld(kLeftButton);
}

void MapScroller::BeginDrag() { dragFrom_ = mouse_.GetPosition(); }

void MapScroller::Update(bool focused) {
  if (!map_.IsValid()) return;
  if (!dragFrom_) {
    // IsHeld comes last because asking can end the hold. Without focus or with the pointer off the
    // screen, the hold stays as it is.
    if (focused && kScreenRect.Contains(mouse_.GetPosition()) && !IsHeld()) EdgeScroll();
  } else if (IsDragging(mouse_)) {
    DragScroll();
  } else {
    EndDrag();
  }
}

void MapScroller::HoldUntilMoved() { heldAt_ = mouse_.GetPosition(); }

bool MapScroller::IsHeld() {
  // Once the pointer has been seen elsewhere, the hold is gone for good, even if the pointer
  // returns to the same spot.
  if (heldAt_ != mouse_.GetPosition()) heldAt_.reset();
  return heldAt_.has_value();
}

Point MapScroller::GetMaxScroll() const {
  const Size size = map_.GetSize();
  return {size.w + kOverscroll - kScreenWidth, size.h + kOverscroll - kScreenHeight};
}

void MapScroller::DragScroll() {
  Point& scroll = Tables().system.scroll;
  // The map follows the pointer: moving it 10 pixels to the left raises scroll.x by 10.
  const Point wanted = scroll + *dragFrom_ - mouse_.GetPosition();
  const Point maximum = GetMaxScroll();
  scroll = {ClampScroll(wanted.x, maximum.x), ClampScroll(wanted.y, maximum.y)};
  // Measuring afresh from here lets the map turn back at once after the pointer has run past a
  // limit.
  dragFrom_ = mouse_.GetPosition();
}

void MapScroller::EdgeScroll() {
  Point& scroll = Tables().system.scroll;
  const Point mouse = mouse_.GetPosition();
  const Point maximum = GetMaxScroll();
  scroll = {ScrollAtEdges(scroll.x, maximum.x, mouse.x, kScreenWidth),
            ScrollAtEdges(scroll.y, maximum.y, mouse.y, kScreenHeight)};
}

bool DrawMapBackground(const GamePictures& pictures) {
  const CPicture& map = pictures.GetBattleMap();
  // The backdrop goes first, to fill the margins where the view reaches beyond the map.
  pictures.Get("bg005").PutWhole({}, /*transparent=*/false);
  map.Put({}, Rect::At(Tables().system.scroll, kScreenSize), /*transparent=*/false);
  AddUpdateRect(kScreenRect);
  return map.IsValid();
}

void DrawCellMark(const CPicture& sheet, int column, Cell cell) {
  sheet.Put(CellToScreen(cell), Rect::At({column * kCellSize.w, 0}, kCellSize),
            /*transparent=*/true);
}

void DrawUnitPiece(const GamePictures& pictures, const stUnit& unit, Point at, IconColor color) {
  pictures.Get(unit.IsSide(kPlayerSide) ? "0dodai" : "1dodai")
      .Put(at, Rect::At({}, kCellSize), /*transparent=*/true);
  pictures.GetUnitIcons().Draw(at, unit.facing, unit.GetWeapon().icon, color);
}

}  // namespace hextale
