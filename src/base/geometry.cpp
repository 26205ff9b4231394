/*
 * Clips rectangles and prints the geometry types.
 */
#include "base/geometry.h"

#include <algorithm>
#include <ostream>

namespace hextale {

Rect Intersect(const Rect& a, const Rect& b) {
  const int32_t x = std::max(a.x, b.x);
  const int32_t y = std::max(a.y, b.y);
  // The edges are 64-bit, so a far edge cannot overflow. Spans 0 to 10 and 6 to 20 give 10 - 6 =
  // 4; spans that only touch give 0 and count as empty.
  const int64_t w = std::min(a.Right(), b.Right()) - x;
  const int64_t h = std::min(a.Bottom(), b.Bottom()) - y;
  if (w <= 0 || h <= 0) return {};
  return {x, y, static_cast<int32_t>(w), static_cast<int32_t>(h)};
}

std::ostream& operator<<(std::ostream& out, Point p) {
  return out << '(' << p.x << ", " << p.y << ')';
}

std::ostream& operator<<(std::ostream& out, Size s) { return out << s.w << 'x' << s.h; }

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.GetSize() << " at " << r.Origin();
}

}  // namespace hextale
