/*
 * Works out, row by row, which columns lie inside a circle, a clock sweep, a heart or one of two
 * stars. Each `BuildMask` sizes its shape from the frame's progress and writes spans into a mask
 * that starts empty, so a row it leaves alone shows only the old picture. Rows are clipped here,
 * while columns may run off the screen because the blitting clamps them. The turning star is
 * traced edge by edge through `OutlineTracer`; the other shapes compute their spans directly.
 */
#include "effects/transitions/mask_shapes.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "effects/common/easing.h"

namespace hextale {
namespace {

constexpr Point kCenter{kScreenWidth / 2, kScreenHeight / 2};

/// Calls `visit` with each of the rows `first` .. `last` that is on the screen.
template <typename Visit>
void ForVisibleRows(int first, int last, Visit visit) {
  for (int y = std::max(first, 0); y <= std::min(last, kScreenHeight - 1); ++y) visit(y);
}

/// The x of the line from `top` down to `bottom` in row `y`.
int EdgeAt(Point top, Point bottom, int y) {
  // From (10, 0) to (20, 4), row 1 gives 10 + 1 * 10 / 4 = 12. `top` must not lie below `bottom`;
  // for a level edge the divisor of 1 avoids a division by zero.
  return top.x + (y - top.y) * (bottom.x - top.x) / std::max(bottom.y - top.y, 1);
}

MaskSpan Inclusive(int left, int right) { return {left, right + 1}; }

/// Reaches `reach` pixels to either side of the centre column.
MaskSpan AboutCenter(int reach) { return Inclusive(kCenter.x - reach, kCenter.x + reach); }

/// From the centre of a regular five-pointed star to its tips and to the notches between them.
struct StarRadii {
  explicit StarRadii(const TransitionFrame& frame)
      : tip(frame.DoneExactly(1.8 * kScreenWidth)), notch((3 - std::sqrt(5.0)) * tip * 0.5) {}

  // Must stay declared before `notch`, whose initializer reads it.
  double tip;
  double notch;
};

/// Turns the edges of an outline, given from left to right, into at most two spans a row.
class OutlineTracer {
 public:
  enum class Side { kLeft, kRight };

  explicit OutlineTracer(TransitionMask& mask) : mask_(mask) {}

  /// `side` holds while the edge runs downwards; pointing up, it bounds the other side.
  void Trace(Side side, Point from, Point to) {
    const bool upwards = from.y > to.y;
    if (upwards) std::swap(from, to);
    // A left edge running down opens a span and a right one closes it; an upward edge does the
    // opposite.
    const bool opens = (side == Side::kLeft) != upwards;
    ForVisibleRows(from.y, to.y, [&](int y) {
      if (opens) {
        Open(y, EdgeAt(from, to, y));
      } else {
        Close(y, EdgeAt(from, to, y));
      }
    });
  }

 private:
  struct RowState {
    int spans = 0;
    bool open = false;
  };

  void Open(int y, int x) {
    RowState& row = rows_[y];
    if (row.open || row.spans == std::ssize(mask_[y])) return;
    // Runs to the right edge of the screen until `Close` sets the real end.
    mask_[y][row.spans++] = {x, kScreenWidth};
    row.open = true;
  }

  void Close(int y, int x) {
    RowState& row = rows_[y];
    if (row.open) {
      mask_[y][row.spans - 1].end = x;
      row.open = false;
    } else if (row.spans == 1) {
      // A further closing edge in the same row can only widen the single span, never shorten it.
      mask_[y][0].end = std::max(mask_[y][0].end, x);
    }
  }

  TransitionMask& mask_;
  std::array<RowState, kScreenHeight> rows_;
};

}  // namespace

MaskSpan GrowingCircleSpan(const TransitionFrame& frame, int y) {
  const int cornerRadius = ToInt(std::sqrt(kCenter.x * kCenter.x + kCenter.y * kCenter.y) + 1);
  const int radius = frame.Done(cornerRadius);
  const int dy = y - kCenter.y;
  // Rows beyond the circle get 0 here and so an empty span. With a radius of 50 and `dy` 30, the
  // root of 2500 - 900 gives a reach of 40.
  const int square = std::max(radius * radius - dy * dy, 0);
  const int reach = std::min(RoundToInt(std::sqrt(square)), kCenter.x);
  return {kCenter.x - reach, kCenter.x + reach};
}

void CTransitionCircleWipe::BuildMask(const TransitionFrame& frame, TransitionMask& mask) {
  for (int y = 0; y < kScreenHeight; ++y) mask[y][0] = GrowingCircleSpan(frame, y);
}

void CTransitionClock::BuildMask(const TransitionFrame& frame, TransitionMask& mask) {
  const int three = frame.length / 4;
  const int six = frame.length / 2;
  const int nine = MulDiv(frame.length, 3, 4);
  const bool level = frame.step == three || frame.step == nine;
  // At three and nine o'clock the hand is level and its tangent has no usable value; this slope
  // takes it to the screen's edge in every row but the centre one.
  const double slope = level ? kCenter.x + 1 : std::tan(frame.DoneExactly(kShortTurn));

  for (int y = 0; y < kScreenHeight; ++y) {
    const int hand = std::min(RoundToInt(std::abs(slope * (y - kCenter.y))), kCenter.x);
    const MaskSpan rightHalf{kCenter.x, kScreenWidth};
    if (y <= kCenter.y) {
      if (frame.step <= three) {
        mask[y] = {{{kCenter.x, kCenter.x + hand}}};
      } else if (frame.step <= nine) {
        mask[y] = {rightHalf};
      } else {
        mask[y] = {{{0, kCenter.x - hand}, rightHalf}};
      }
    } else if (frame.step > nine) {
      mask[y] = {{{0, kScreenWidth}}};
    } else if (frame.step > three) {
      mask[y] = {{{kCenter.x + (frame.step <= six ? hand : -hand), kScreenWidth}}};
    }
  }
}

void CTransitionPentagram::BuildMask(const TransitionFrame& frame, TransitionMask& mask) {
  constexpr double k18Degrees = 0.314159;
  constexpr double k36Degrees = 0.628318;
  const StarRadii radii(frame);
  // The right half of the outline: x counts from the centre column, y is the screen row.
  const auto vertex = [](double x, double y) {
    return Point{RoundToInt(x), kCenter.y + RoundToInt(y)};
  };
  // The arms' upper edges are level, so `neck` and `hand` share this row. With a tip radius of
  // 100, `neck` is 22 and `hand` 95 pixels out, 31 rows above the centre.
  const double armHeight = -radii.tip * std::sin(k18Degrees);
  const Point head = vertex(0, -radii.tip);
  const Point neck = vertex(radii.notch * std::sin(k36Degrees), armHeight);
  const Point hand = vertex(std::trunc(radii.tip * std::cos(k18Degrees)), armHeight);
  const Point hip = vertex(radii.notch * std::cos(k18Degrees), radii.notch * std::sin(k18Degrees));
  const Point fork = vertex(0, radii.notch);
  const Point foot = vertex(radii.tip * std::sin(k36Degrees), radii.tip * std::cos(k36Degrees));

  // Stops before `endRow`, so the next band takes the shared row; at `hand.y` this gives the full
  // width of the arms.
  const auto fillBand = [&](Point top, Point bottom, int endRow) {
    ForVisibleRows(top.y, endRow - 1,
                   [&](int y) { mask[y][0] = AboutCenter(EdgeAt(top, bottom, y)); });
  };
  fillBand(head, neck, hand.y);
  fillBand(hand, hip, hip.y);
  fillBand(hip, foot, fork.y);
  ForVisibleRows(fork.y, foot.y, [&](int y) {
    const int outer = EdgeAt(hip, foot, y);
    const int inner = EdgeAt(fork, foot, y);
    mask[y] = {Inclusive(kCenter.x - outer, kCenter.x - inner),
               Inclusive(kCenter.x + inner, kCenter.x + outer)};
  });
}

void CTransitionHeart::BuildMask(const TransitionFrame& frame, TransitionMask& mask) {
  // Two touching circles, and a point that leaves them 45 degrees below their centres.
  const double radius = frame.DoneExactly(0.6 * kScreenWidth);
  const double diagonal = radius * std::numbers::sqrt2 / 2;
  const double leftLobe = kCenter.x - radius;
  const double rightLobe = kCenter.x + radius;
  // With a radius of 100, the lobes' centres lie 71 rows above the screen's centre and 100 columns
  // to either side, and the tip 200 rows below it.
  const int lobeRow = kCenter.y + RoundToInt(-diagonal);
  const auto reachAt = [&](int dy) { return std::sqrt(std::max(radius * radius - dy * dy, 0.0)); };
  const auto span = [](double left, double right) {
    return Inclusive(RoundToInt(left), RoundToInt(right));
  };

  ForVisibleRows(kCenter.y + RoundToInt(-radius - diagonal), lobeRow, [&](int y) {
    const double reach = reachAt(lobeRow - y);
    mask[y] = {span(leftLobe - reach, leftLobe + reach),
               span(rightLobe - reach, rightLobe + reach)};
  });
  // Below their centres the circles are joined into one span, which fills the gap between them.
  ForVisibleRows(lobeRow + 1, kCenter.y, [&](int y) {
    const double reach = reachAt(y - (lobeRow + 1));
    mask[y][0] = span(leftLobe - reach, rightLobe + reach);
  });
  const Point waist{RoundToInt(radius + diagonal), kCenter.y + 1};
  const Point tip{0, kCenter.y + RoundToInt(2 * radius)};
  ForVisibleRows(waist.y, tip.y, [&](int y) { mask[y][0] = AboutCenter(EdgeAt(waist, tip, y)); });
}

void CTransitionStar::BuildMask(const TransitionFrame& frame, TransitionMask& mask) {
  // The star looks the same after a fifth of a turn, so its first tip can stay at the upper left.
  constexpr int kFifth = 72;
  // A turn of 90 degrees leaves 18, so `turn` is 252 and `tip(0)` lies at 216. Angles run
  // clockwise, as y points down.
  const int turn = frame.Done(degrees_) % kFifth + 234;
  const StarRadii radii(frame);
  const auto vertex = [](double radius, int degrees) {
    return Point{RoundToInt(kCenter.x + radius * std::cos(MaskAngle(degrees))),
                 RoundToInt(kCenter.y + radius * std::sin(MaskAngle(degrees)))};
  };
  const auto tip = [&](int i) { return vertex(radii.tip, turn + kFifth * i - kFifth / 2); };
  const auto notch = [&](int i) { return vertex(radii.notch, turn + kFifth * i); };

  using enum OutlineTracer::Side;
  // Edges go in from left to right, since a row's spans open and close in call order; a `Close`
  // that came before the row's first `Open` would be lost, and the span would run to the screen's
  // edge.
  OutlineTracer outline(mask);
  outline.Trace(kLeft, tip(0), notch(4));
  outline.Trace(kRight, tip(0), notch(0));
  outline.Trace(kLeft, notch(4), tip(4));
  outline.Trace(kRight, notch(3), tip(4));
  outline.Trace(kLeft, tip(1), notch(0));
  outline.Trace(kRight, tip(1), notch(1));
  outline.Trace(kLeft, notch(3), tip(3));
  outline.Trace(kRight, notch(2), tip(3));
  outline.Trace(kRight, tip(2), notch(2));
  outline.Trace(kRight, notch(1), tip(2));
}

}  // namespace hextale
