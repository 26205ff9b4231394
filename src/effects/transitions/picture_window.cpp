/*
 * Ties a screen-sized window to a picture and copies from it to the screen, by pixel rows where
 * the picture has colors and through the picture's own `Put` where it is paletted.
 */
#include "effects/transitions/picture_window.h"

#include <algorithm>

#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

namespace hextale {

std::optional<PictureWindow> PictureWindow::Place(const CPicture* picture, Point offset) {
  if (!picture || !picture->IsValid() || !picture->GetRect().Contains(kScreenRect)) {
    return std::nullopt;
  }
  // A picture 100 columns wider than the screen turns an offset of 250 into 100. The size check
  // above keeps the upper bounds from going negative.
  return PictureWindow(*picture, {std::clamp(offset.x, 0, picture->GetWidth() - kScreenWidth),
                                  std::clamp(offset.y, 0, picture->GetHeight() - kScreenHeight)});
}

// Keeps only a pointer, so the picture must outlive the window.
PictureWindow::PictureWindow(const CPicture& picture, Point origin)
    : picture_(&picture),
      origin_(origin),
      stride_(picture.GetWidth()),
      pixels_(picture.HasColors() ? picture.GetRow(origin.y) + origin.x : nullptr) {}

void PictureWindow::Show() const {
  if (IsPaletted()) return Put(kScreenRect);
  for (int y = 0; y < kScreenHeight; ++y) CopyRow(y);
}

void PictureWindow::CopyRow(int y, int fromY) const {
  std::copy_n(Row(fromY), kScreenWidth, GetScreenRow(y));
}

void PictureWindow::CopyRun(int y, int begin, int end, int fromX) const {
  std::copy_n(Row(y) + fromX, end - begin, GetScreenRow(y) + begin);
}

void PictureWindow::Put(const Rect& part, Point shift) const {
  // `shift` moves only the destination: with the origin at 100, a part at 10 shifted by 5 is read
  // at 110 and put at 15.
  picture_->Put(part.Origin() + shift, part.Moved(origin_), /*transparent=*/false);
}

void PictureWindow::PutStretch(const Rect& area, const Rect& part, int percent,
                               bool transparent) const {
  picture_->PutStretch(area, part.Moved(origin_), percent, transparent);
}

}  // namespace hextale
