/*
 * Draws one frame of a cell at the given point, stepping from its source by whole cell widths and
 * heights.
 */
#include "game/modes/button_cells.h"

#include "media/graphics/picture.h"

namespace hextale {

void PutLayoutCell(const CPicture& picture, const ButtonCell& cell, Point at, int column, int row,
                   bool transparent) {
  const Point source = cell.source + Point{column * cell.rect.w, row * cell.rect.h};
  picture.Put(at, Rect::At(source, cell.rect.GetSize()), transparent);
}

}  // namespace hextale
