#pragma once

#include <optional>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

class CPicture;

/// The screen-sized part of a picture that a transition shows. All coordinates count from the
/// window's own corner. Only Show and Put work on a paletted picture.
class PictureWindow {
 public:
  /// The window at `offset`, pulled into the picture; none when the picture is missing or smaller
  /// than the screen.
  static std::optional<PictureWindow> Place(const CPicture* picture, Point offset);

  const CPicture& Picture() const { return *picture_; }
  Point Origin() const { return origin_; }
  bool IsPaletted() const { return pixels_ == nullptr; }

  const Pixel* Row(int y) const { return pixels_ + int64_t{y} * stride_; }

  /// Fills the screen with the window, whatever the picture's mask.
  void Show() const;

  /// Copies row `fromY` to screen row `y`.
  void CopyRow(int y, int fromY) const;
  void CopyRow(int y) const { CopyRow(y, y); }

  /// Fills columns `begin` .. `end` - 1 of screen row `y` from the same row, starting at `fromX`.
  void CopyRun(int y, int begin, int end, int fromX) const;
  void CopyRun(int y, int begin, int end) const { CopyRun(y, begin, end, begin); }

  /// Puts `part` opaquely, `shift` away from its own place and clipped to the screen.
  void Put(const Rect& part, Point shift = {}) const;

  /// Scales `part` into `area` of the screen.
  void PutStretch(const Rect& area, const Rect& part, int percent = 100,
                  bool transparent = false) const;

 private:
  PictureWindow(const CPicture& picture, Point origin);

  const CPicture* picture_;
  Point origin_;
  int stride_;
  const Pixel* pixels_;
};

}  // namespace hextale
