// The way from the work buffer to the window.
#pragma once

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

class Window;
struct Surface;

/// Converts a part of the screen-sized `source` into the surface's format. The packed formats are
/// converted in whole groups of pixels, so a few pixels to either side may be rewritten too.
void ConvertRect(const Pixel* source, const Surface& surface, const Rect& rect);

/// Shows what changed in the work buffer during this frame.
class CDisplay {
 public:
  CDisplay(Window& window, bool waitVSync) : window_(window), waitVSync_(waitVSync) {}

  void UpdateBackBuffer();
  void PresentBackBuffer();

 private:
  Window& window_;
  bool waitVSync_;
};

}  // namespace hextale
