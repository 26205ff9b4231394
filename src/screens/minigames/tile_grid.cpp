/*
 * Maps random picks and mouse clicks to cells of the square grid, and draws a board by looking up
 * the tile in each cell and copying that tile's part of the picture there.
 */
#include "screens/minigames/tile_grid.h"

#include <numeric>

#include "base/random.h"
#include "input/mouse_state.h"
#include "media/graphics/picture.h"
#include "media/graphics/primitives.h"
#include "screens/minigames/mini_game.h"

namespace hextale {

Point TileGrid::DrawRandomCell() const {
  const int column = Random() % side;
  const int row = Random() % side;
  return {column, row};
}

std::optional<Point> TileGrid::FindClickedCell(const CMouseState& mouse) const {
  const Point at = mouse.GetPosition();
  // Without the screen check, a position of -1 would divide to 0 and count as the first column.
  if (!mouse.IsClicked(kLeftButton) || !kScreenRect.Contains(at)) return {};
  return Point{at.x / GetCellSize().w, at.y / GetCellSize().h};
}

// Tile n goes to cell n, the order that IsSolved compares with.
TileBoard::TileBoard() { std::iota(tiles_.begin(), tiles_.end(), 0); }

void TileBoard::PrintCell(Point cell, const CPicture& picture) const {
  const int tile = (*this)[cell];
  const Rect area = kGrid.GetRect(cell);
  if (tile == kNoTile) {
    FillBox(area, kMiniGamePlainColor);
  } else {
    picture.Put(area.Origin(), GetSource(tile), /*transparent=*/false);
  }
}

void TileBoard::Print(const CPicture& picture) const {
  for (int i = 0; i < kGrid.GetCellCount(); ++i) PrintCell(kGrid.GetCell(i), picture);
}

}  // namespace hextale
