#pragma once

#include <cstdint>
#include <iosfwd>

namespace hextale {

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
  int32_t w = 0;
  int32_t h = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

/// Its right and bottom edges are exclusive and 64 bits wide, so any values are safe to clip.
struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;

  static constexpr Rect At(Point origin, Size size) { return {origin.x, origin.y, size.w, size.h}; }

  constexpr Point Origin() const { return {x, y}; }
  constexpr Size GetSize() const { return {w, h}; }
  constexpr int64_t Right() const { return int64_t{x} + w; }
  constexpr int64_t Bottom() const { return int64_t{y} + h; }
  constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
  constexpr Rect Moved(Point by) const { return At(Origin() + by, GetSize()); }

  constexpr bool Contains(Point p) const {
    return p.x >= x && p.y >= y && p.x < Right() && p.y < Bottom();
  }
  constexpr bool Contains(const Rect& r) const {
    return r.x >= x && r.y >= y && r.Right() <= Right() && r.Bottom() <= Bottom();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// What `a` and `b` have in common; all zero when that is nothing.
Rect Intersect(const Rect& a, const Rect& b);

std::ostream& operator<<(std::ostream& out, Point p);
std::ostream& operator<<(std::ostream& out, Size s);
std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace hextale
