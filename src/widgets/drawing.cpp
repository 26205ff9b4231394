/*
 * Loads pictures from the `sys` folder, restores areas of the screen and picks the way to draw for
 * a given opacity.
 */
#include "widgets/drawing.h"

#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

namespace hextale {

bool LoadSysPicture(CPicture& picture, std::string_view name) {
  return picture.Load("sys\\" + std::string(name));
}

void PrepareArea(const Rect& area, const CPicture* background) {
  AddUpdateRect(area);
  // The area is both the target and the source, so the background must use screen coordinates.
  if (background) background->Put(area.Origin(), area, false);
}

void PutWithAlpha(const CPicture& picture, Point at, const Rect& source, int alpha) {
  if (alpha >= 100) {
    picture.Put(at, source, true);
  } else if (alpha > 0) {
    picture.PutTranslucent(at, source, alpha);
  }
}

}  // namespace hextale
