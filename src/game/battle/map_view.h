// What the battle map and the deployment screen have in common: scrolling and drawing the map.
#pragma once

#include <optional>

#include "game/data/unit_records.h"
#include "game/modes/game_pictures.h"

namespace hextale {

class CMouseState;

/// Whether the left button is held, and was in the last frame too.
bool IsDragging(const CMouseState& mouse);

/// Moves stSystem::scroll while the map is dragged, or else while the mouse is near an edge of the
/// screen.
class MapScroller {
 public:
  MapScroller(const CMouseState& mouse, const CPicture& map) : mouse_(mouse), map_(map) {}

  /// Lasts while the left button is held.
  void BeginDrag();
  void EndDrag() { dragFrom_.reset(); }

  /// The edges only count with the focus, and not while the pointer is held.
  void Update(bool focused);

  /// Holds the map still at the edges until the pointer moves from where it is now. A pointer left
  /// near an edge by a Back button or a popup would else run the map off to its margin at once.
  void HoldUntilMoved();

 private:
  void DragScroll();
  void EdgeScroll();
  Point GetMaxScroll() const;
  bool IsHeld();

  const CMouseState& mouse_;
  const CPicture& map_;
  std::optional<Point> dragFrom_;
  std::optional<Point> heldAt_;
};

/// Draws the backdrop and the visible part of the map, and has the whole screen presented. False
/// when there is no map picture.
bool DrawMapBackground(const GamePictures& pictures);

/// Covers a cell with one of a row of cell-sized marks.
void DrawCellMark(const CPicture& sheet, int column, Cell cell);

/// The unit's icon on its side's pedestal.
void DrawUnitPiece(const GamePictures& pictures, const stUnit& unit, Point at, IconColor color);

}  // namespace hextale
