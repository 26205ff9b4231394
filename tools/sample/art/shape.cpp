/*
 * Builds outlines as lists of steps that a canvas can later fill or stroke; nothing is drawn here.
 * The plain figures rest on a few helpers: boxes with straight edges go through CutBox to Polygon,
 * hexagons, stars and arrows through Ring to Polygon, and ellipses and round-cornered boxes
 * through Rounded. Path instead reads its steps from text, eating the front of a string_view as it
 * goes. Coordinates grow to the right and downwards.
 */
#include "sample/art/shape.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace hextale::art {
namespace {

using std::numbers::pi;

/// How far along its tangents the control points of a quarter circle lie.
constexpr double kQuarterCircle = 0.5523;

/// Corners around a centre, at the two radii in turn.
Shape Ring(Spot center, int corners, double firstAngle, double evenRadius, double oddRadius) {
  // Angles run clockwise on screen, because y grows downwards.
  std::vector<Spot> spots;
  for (int i = 0; i < corners; ++i) {
    const double angle = firstAngle + 2 * pi * i / corners;
    const double radius = i % 2 == 0 ? evenRadius : oddRadius;
    spots.push_back(center + Spot(radius * std::cos(angle), radius * std::sin(angle)));
  }
  return Polygon(spots);
}

// Goes clockwise from the top edge's right end. A control point lies 0.4477 of the radius from the
// corner, so a radius of 10 puts it 4.477 away.
Shape Rounded(Spot topLeft, Spot bottomRight, double radiusX, double radiusY) {
  const auto [l, t] = topLeft;
  const auto [r, b] = bottomRight;
  const double x = radiusX * (1 - kQuarterCircle);
  const double y = radiusY * (1 - kQuarterCircle);
  Shape shape;
  shape.MoveTo({r - radiusX, t}).CurveTo({r - x, t}, {r, t + y}, {r, t + radiusY});
  shape.LineTo({r, b - radiusY}).CurveTo({r, b - y}, {r - x, b}, {r - radiusX, b});
  shape.LineTo({l + radiusX, b}).CurveTo({l + x, b}, {l, b - y}, {l, b - radiusY});
  shape.LineTo({l, t + radiusY}).CurveTo({l, t + y}, {l + x, t}, {l + radiusX, t});
  return shape.Close();
}

// Cuts one blank-delimited word off the front of the caller's view. An unreadable word is still
// consumed and counts as 0, as does a missing one.
double TakeNumber(std::string_view& data) {
  data.remove_prefix(std::min(data.find_first_not_of(' '), data.size()));
  double number = 0;
  const std::string_view word = data.substr(0, data.find(' '));
  std::from_chars(word.data(), word.data() + word.size(), number);
  data.remove_prefix(word.size());
  return number;
}

// Braces evaluate from left to right, so x is taken before y; a call with parentheses would not
// promise that.
Spot TakeSpot(std::string_view& data) { return {TakeNumber(data), TakeNumber(data)}; }

}  // namespace

Shape& Shape::Add(const Step& step) {
  steps_.push_back(step);
  return *this;
}

Shape& Shape::operator+=(const Shape& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

// Needs at least one step. Control points are not measured, so a curve that bulges past its ends
// counts only by those ends.
std::pair<double, double> Shape::GetSpanAcross() const {
  double left = steps_.front().to.x;
  double right = left;
  for (const Step& step : steps_) {
    // A closing step carries the default spot (0, 0), which would drag the span to 0.
    if (step.verb == Verb::kClose) continue;
    left = std::min(left, step.to.x);
    right = std::max(right, step.to.x);
  }
  return {left, right};
}

// The last letter stays in force for the numbers after it, so "L 10 0 10 10" gives two lines.
// After M, further pairs are further moves.
Shape Path(std::string_view data) {
  Shape shape;
  char command = 'M';
  while (!data.empty()) {
    // Digits, signs and dots sort before 'A', so whatever gets past this test starts a number.
    if (data[0] == ' ' || data[0] >= 'A') {
      if (data[0] == 'Z') shape.Close();
      if (data[0] != ' ') command = data[0];
      data.remove_prefix(1);
    } else if (command == 'C') {
      const Spot spots[] = {TakeSpot(data), TakeSpot(data), TakeSpot(data)};
      shape.CurveTo(spots[0], spots[1], spots[2]);
    } else if (command == 'M') {
      shape.MoveTo(TakeSpot(data));
    } else {
      shape.LineTo(TakeSpot(data));
    }
  }
  return shape;
}

Shape Line(Spot from, Spot to) { return Shape().MoveTo(from).LineTo(to); }

// Needs at least one corner.
Shape Polygon(const std::vector<Spot>& corners) {
  Shape shape;
  shape.MoveTo(corners.front());
  for (size_t i = 1; i < corners.size(); ++i) shape.LineTo(corners[i]);
  return shape.Close();
}

Shape Box(const Rect& rect) { return CutBox(rect, 0); }

Shape RoundedBox(const Rect& rect, double radius) {
  return Rounded(rect.Origin(), Spot(rect.x + rect.w, rect.y + rect.h), radius, radius);
}

Shape CutBox(const Rect& rect, double cut) {
  const double l = rect.x;
  const double t = rect.y;
  const double r = l + rect.w;
  const double b = t + rect.h;
  // Makes the cut edges 30 degrees off the vertical. With a height of 44 and a cut of 22, the cuts
  // meet at mid-height and the point is 12.7 long.
  const double across = cut * std::tan(pi / 6);
  return Polygon({{l + across, t},
                  {r - across, t},
                  {r, t + cut},
                  {r, b - cut},
                  {r - across, b},
                  {l + across, b},
                  {l, b - cut},
                  {l, t + cut}});
}

// The radii are half the box, so the straight sides of Rounded shrink to nothing.
Shape Ellipse(Spot center, double radiusX, double radiusY) {
  return Rounded(center + Spot(-radiusX, -radiusY), center + Spot(radiusX, radiusY), radiusX,
                 radiusY);
}

Shape Hexagon(Spot center, double radius) { return Ring(center, 6, 0, radius, radius); }

// Begins straight up and alternates tips and notches: five points make ten corners, the notches at
// 4.5 for a radius of 10.
Shape Star(Spot center, double radius, int points, double innerRatio) {
  return Ring(center, 2 * points, -pi / 2, radius, radius * innerRatio);
}

Shape Arrow(Spot center, double radius, Direction direction) {
  // In the order of Direction's enumerators, which index it.
  constexpr double kAngles[] = {pi, 0, -pi / 2, pi / 2};
  return Ring(center, 3, kAngles[static_cast<int>(direction)], radius, radius);
}

}  // namespace hextale::art
