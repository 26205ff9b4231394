#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"

namespace hextale::art {

/// A point between pixels.
struct Spot {
  constexpr Spot() : x(0), y(0) {}
  /// Takes whole numbers as well as fractions.
  template <typename X, typename Y>
  constexpr Spot(X across, Y down) : x(across), y(down) {}
  constexpr Spot(Point point) : x(point.x), y(point.y) {}

  friend constexpr Spot operator+(Spot a, Spot b) { return {a.x + b.x, a.y + b.y}; }

  double x;
  double y;
};

constexpr Spot CenterOf(const Rect& r) { return {r.x + r.w / 2.0, r.y + r.h / 2.0}; }
constexpr Rect Inset(const Rect& r, int by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

/// Outlines made of lines and curves, to be filled or stroked.
class Shape {
 public:
  enum class Verb { kMove, kLine, kCurve, kClose };
  struct Step {
    Verb verb;
    Spot to;
    Spot control1;
    Spot control2;
  };

  Shape& MoveTo(Spot to) { return Add({Verb::kMove, to}); }
  Shape& LineTo(Spot to) { return Add({Verb::kLine, to}); }
  Shape& CurveTo(Spot c1, Spot c2, Spot to) { return Add({Verb::kCurve, to, c1, c2}); }
  Shape& Close() { return Add({Verb::kClose}); }
  Shape& operator+=(const Shape& other);

  /// The least and the greatest x of its corners.
  std::pair<double, double> GetSpanAcross() const;
  const std::vector<Step>& GetSteps() const { return steps_; }

 private:
  Shape& Add(const Step& step);

  std::vector<Step> steps_;
};

/// Reads absolute SVG path data with the commands M, L, C and Z, blank-separated, like
/// "M 0 0 L 10 0 10 10 Z".
Shape Path(std::string_view data);
Shape Line(Spot from, Spot to);
Shape Polygon(const std::vector<Spot>& corners);
Shape Box(const Rect& rect);
Shape RoundedBox(const Rect& rect, double radius);
/// A box with its corners cut off; at half its height its ends are pointed like a hexagon's.
Shape CutBox(const Rect& rect, double cut);
Shape Ellipse(Spot center, double radiusX, double radiusY);
inline Shape Circle(Spot center, double radius) { return Ellipse(center, radius, radius); }
/// Flat at the top and the bottom; the radius reaches the corners.
Shape Hexagon(Spot center, double radius);
Shape Star(Spot center, double radius, int points = 5, double innerRatio = 0.45);

enum class Direction { kLeft, kRight, kUp, kDown };

/// A triangle that points that way.
Shape Arrow(Spot center, double radius, Direction direction);

}  // namespace hextale::art
