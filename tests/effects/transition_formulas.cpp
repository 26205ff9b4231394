/*
 * Works out the one pixel that a transition should show at a step between its ends.
 * ExpectedTransitionPixel finds the number's family in kFamilies and calls its formula on a Probe,
 * which holds the two pictures, the step, the random draws and the place. The formulas change
 * nothing, and many families get their closing forms by playing the opening ones backwards through
 * Back. The order of multiplying, dividing and shifting decides the rounding, so a rewritten
 * expression can be off by a pixel or a shade.
 */
#include "effects/transition_formulas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/effect_test.h"
#include "media/layers/effect_numbers.h"

namespace hextale {
namespace {

constexpr int W = kScreenWidth;
constexpr int H = kScreenHeight;
constexpr double kDegree = std::numbers::pi / 180;

int Round(double value) { return static_cast<int>(value + 0.5); }
// high is inclusive and must not be negative. The 64-bit parameter takes a product of step and
// size before it is narrowed.
int Clamp(int64_t value, int high) { return static_cast<int>(std::clamp<int64_t>(value, 0, high)); }

/// One pixel (x, y) at step s of T. Each formula takes the number's place within its family.
struct Probe {
  using Result = std::optional<Pixel>;

  CodedWindow from, to;
  // Strictly 0 < s < T, so T is at least 2 and T / 2 can be divided by. 64 bits keep W * s from
  // overflowing at long lengths.
  int64_t s, T;
  std::span<const int> draws;
  int x, y;

  // Closing is opening played backwards: step 5 of 20 becomes step 15 with the pictures swapped.
  Probe Back(bool back = true) const {
    return back ? Probe{to, from, T - s, T, draws, x, y} : *this;
  }
  Pixel NewIf(bool isNew) const { return isNew ? to(x, y) : from(x, y); }
  /// For outlines that are only fixed to within a pixel or two.
  Result NewIfDeeperThan(double depth) const {
    return std::abs(depth) < 2.5 ? Result() : NewIf(depth > 0);
  }

  /// `top` moved by (dx, dy), over `below`.
  Pixel Over(CodedWindow top, int64_t dx, int64_t dy, Pixel below) const {
    const Point at{int(x - dx), int(y - dy)};
    return kScreenRect.Contains(at) ? top(at.x, at.y) : below;
  }

  Result CrossFade(int) const {
    // Cut to whole percent first: step 7 of 20 gives p = 35 and the weights 166 and 89. They add
    // up to 255, not 256, so the rounding must stay as it is.
    const int p = s * 100 / T;
    return PerChannel(from(x, y), to(x, y), [&](int a, int b) {
      return (a * (256 * (100 - p) / 100) + b * (256 * p / 100)) >> 8;
    });
  }

  Result Curtain(int rows) const {
    const int n = rows ? 19 : 25, position = rows ? y : x, block = position / 32;
    // Halfway through 25 blocks m is 20, so blocks below 5 are new and blocks from 20 on are old.
    // Between them the slats narrow from 15 new pixels in 16 at block 5 to 1 at block 19.
    const int m = (n + 16) * s / T, t = Clamp(m - 15, n), u = std::max(n - m, 0);
    if (block < t || block >= n - u) return NewIf(block < t);
    return NewIf(position % 16 < std::min(m + 1, 15) - (block - t));
  }

  Result Interleave(int) const {
    // Odd rows fill from the top and even ones from the bottom: step 5 of 20 gives r = 75, so odd
    // rows above 150 and even rows from 450 on are new.
    const int r = 300 * s / T;
    return NewIf(y % 2 ? y < 2 * r : y >= H - 2 * r);
  }

  Result Diagonal(int push) const {
    // The new picture's left edge in this row, one column earlier for each row down. With push the
    // old picture moves out ahead of it; otherwise it stays and is covered.
    const int k = Clamp((W + H) * (T - s) / T - y, W);
    return x >= k ? to(x - k, y) : from(push ? W - k + x : x, y);
  }

  int CircleReach() const {
    // Half the circle's width in row y. The radius grows towards 501, just past the 500 pixels
    // from the centre to a corner.
    const int64_t r = s * 501 / T, q = r * r - (y - 300) * (y - 300);
    return q > 0 ? std::min(Round(std::sqrt(q)), 400) : 0;
  }
  Result CircleWipe(int back) const {
    // 399.5 lies between the two middle columns, so a reach of m covers exactly 2 * m columns.
    return Back(back).NewIf(std::abs(x - 399.5) < Back(back).CircleReach());
  }
  Result CircleGrow(int) const {
    // The old row is cut at column n and its rest pushed right by 2 * m. The gap shows the new row
    // from its first column.
    const int m = CircleReach(), n = 400 - m;
    return x < n ? from(x, y) : x < n + 2 * m ? to(x - n, y) : from(x - 2 * m, y);
  }

  Result Clock(int) const {
    const double dx = x - 399.5, dy = y - 300, hand = 360 * kDegree * s / T;
    const double angle = std::fmod(std::atan2(dx, -dy) + 360 * kDegree, 360 * kDegree);
    // The angle times the distance is the length of the arc to the hand, and nothing is claimed
    // within 1.5 pixels of it.
    if (std::abs(angle - hand) * std::hypot(dx, dy) < 1.5 || y == 300) return {};
    return NewIf(angle < hand);
  }

  Result Slide(int i) const {
    const Probe p = Back(i / 4);
    const int64_t r = H * (T - p.s) / T, t = W * (T - p.s) / T;
    const int64_t dx[] = {0, t, 0, -t}, dy[] = {-r, 0, r, 0};
    return Over(p.to, dx[i % 4], dy[i % 4], p.from(x, y));
  }

  Result Split(int i) const {
    const Probe p = Back(i / 2);
    // Halfway b is 200, so columns 0 to 199 show columns 200 to 399 of the incoming picture, whose
    // halves meet in the middle at the end.
    const int64_t b = 400 * (T - p.s) / T, e = 300 * (T - p.s) / T;
    if (i % 2) return x < 400 - b ? p.to(x + b, y) : x >= 400 + b ? p.to(x - b, y) : p.from(x, y);
    return y < 300 - e ? p.to(x, y + e) : y >= 300 + e ? p.to(x, y - e) : p.from(x, y);
  }

  Result Smear(int) const {
    // m crosses the screen twice. First the old column m - 1 is stretched over all to its left,
    // then the new column m - W over all to its right.
    const int m = 2 * W * s / T;
    return m < W ? from(std::max(x, m - 1), y) : to(std::min(x, m - W), y);
  }

  int DropGap() const {
    // A fall over 9/17 of T and two bounces, each begun with a third of the speed before it. They
    // last 2/3 and 2/9 of the fall, which is 6/17 and 2/17, so the three parts fill T. The first
    // bounce rises to H / 9.
    const double e = T * 9 / 17, f = T * 6 / 17, a = 2 * H / (e * e), v = a * e / 3;
    const double d = s < e + f ? s - e : s - e - f;
    if (s < e) return Round(H * (1 - (s / e) * (s / e)));
    return std::max(Round((s < e + f ? v : v / 3) * d - a * d * d / 2), 0);
  }
  Result DropIn(int) const { return Over(to, 0, -DropGap(), from(x, y)); }
  Result DropOut(int) const { return Over(from, 0, H - DropGap(), to(x, y)); }

  Pixel Edge(int64_t g, int width) const {
    // With width 0 this test holds for every x, so the division below is not reached.
    if (x < g || x >= g + width) return NewIf(x < g);
    // At width 64 the old share grows by 4 with each column, from 0 to 252 of 256.
    const int old = (x - g) * (256 / width);
    return PerChannel(from(x, y), to(x, y),
                      [&](int a, int b) { return (a * old >> 8) + (b * (256 - old) >> 8); });
  }
  Pixel RaggedEdge(int width) const {
    // Each row has its own start and end and so its own speed. Two draws of 16384 give -400 -
    // width and 1000.
    const int start = -(W * draws[2 * y] / 32768) - width, end = W + W * draws[2 * y + 1] / 65536;
    return Edge(start + (end - start) * s / T, width);
  }
  Pixel WavyEdge(int width) const {
    const auto sine = [](int64_t degrees) {
      return std::sin(degrees % 360 * 0.017453277777777776);
    };
    const auto wave = [&](int factor, int speed, int frequency, int phase) {
      return sine(frequency * y + phase + 17 * s) * (W * (sine(s * speed) + 1.5) * factor * 0.004);
    };
    const double sum = wave(8, 35, 2, 0) + wave(5, 53, 3, 70) + wave(2, 21, 7, 250);
    // The waves swing about a line that moves from -120 towards 920 and stands at 400 halfway.
    return Edge(Round(sum * 0.5 + (13 * W * s / (10 * T) - 120)), width);
  }
  Result Ragged(int back) const { return Back(back).RaggedEdge(0); }
  Result SoftRagged(int i) const { return Back(i / 3).RaggedEdge(64 << i % 3); }
  Result Wavy(int back) const { return Back(back).WavyEdge(0); }
  Result SoftWavy(int i) const { return Back(i / 3).WavyEdge(64 << i % 3); }
  Result Corner(int corner) const {
    const Probe p = Back(corner / 2);
    const int64_t front = p.s * (H + 64 + W) / T - 64;
    // 0 uncovers from the top left and 1 from the bottom left. 2 and 3 run backwards, so they
    // uncover from the top right and the bottom right.
    return p.Edge(corner == 0 || corner == 3 ? front - y : front + y - H, 64);
  }

  Result SineWave(int black) const {
    const double amplitude = 0.9 * W * (s < T / 2 ? s : T - s) / (0.5 * T);
    const int fromX = x + Round(amplitude * std::cos(6.28318 / H * 4 * (10 * s + y)));
    if (black && fromX != Clamp(fromX, W - 1)) return 0;
    return (s < T / 2 ? from : to)(Clamp(fromX, W - 1), y);
  }

  /// A point is in a five-pointed star when it is on the inner side of four of its five lines.
  Result Star(int64_t tipDegrees) const {
    double depths[5];
    for (int i = 0; i < 5; ++i) {
      const double tip = (tipDegrees + 72 * i) * kDegree;
      // How far the point lies inside one line. The sine of 18 degrees turns the radius of the
      // tips into the distance of the lines from the centre.
      depths[i] = 1.8 * W * s / T * std::sin(18 * kDegree) - (x - 400) * std::cos(tip) -
                  (y - 300) * std::sin(tip);
    }
    std::ranges::sort(depths);
    // The second smallest is positive just when at least four of the five are.
    return NewIfDeeperThan(depths[1]);
  }
  Result Pentagram(int back) const { return Back(back).Star(-90); }
  // The angle comes from the step after Back, so a closing star retraces the opening one. 720
  // degrees are two full turns.
  Result FastStar(int back) const { return Back(back).Star(Back(back).s * 720 / T - 90); }
  Result SlowStar(int back) const { return Back(back).Star(Back(back).s * 216 / T - 90); }

  Result Heart(int back) const {
    const Probe p = Back(back);
    // Circles of radius e around (e, -h) on either side make the lobes, and straight sides run to
    // a tip 2 * e below the centre. At dy = 0 both parts are e + h wide, so the outline has no
    // step.
    const double e = 0.6 * W * p.s / T, h = e * std::sqrt(0.5);
    const double dx = std::abs(x - 400), dy = y - 300;
    if (dy > 0) return p.NewIfDeeperThan(((e + h) * (1 - dy / (2 * e)) - dx) * 0.7);
    if (dy > 2 - h && dx < e) return p.NewIf(true);
    return p.NewIfDeeperThan(e - std::hypot(dx - e, dy + h));
  }

  /// Follows the shard just below the centre, whose middle and velocity were worked out by hand.
  Result Shatter(int back) const {
    const Probe p = Back(back);
    const int64_t hold = T / 5;
    const double travel = p.s <= hold ? 0.01 * p.s : 0.01 * hold + 10.0 * (p.s - hold) / (T - hold);
    const Point home{x - Round(7.3472 * travel), y - Round(42.6137 * travel)};
    const Rect middle{395, 367, 40, 40};
    if (middle.Contains(home)) return p.from(home.x, home.y);
    // At travel 4 the shard is 170 rows below its old place, which then shows the other picture.
    // No other place is claimed, as the formula follows only this shard.
    return travel > 4 && middle.Contains(Point{x, y}) ? p.to(x, y) : Result();
  }

  Result Mosaic(int) const {
    const Probe p = Back(s >= T / 2);
    // The blocks grow to 64 pixels halfway: step 5 of 20 gives 6 * 64 / 10 = 38.
    const int f = Clamp((std::min(p.s, T / 2) + 1) * 64 / (T / 2), 64);
    // Also catches f = 0 at long lengths, by which the lines below could not divide.
    if (f <= 1) return p.from(x, y);
    // All blocks sample at the same random offset, kept within the cut-off last block: 800 % 38 is
    // 2, so the column offset is 0 or 1.
    return p.from(x / f * f + draws[0] % (W % f ? W % f : f),
                  y / f * f + draws[1] % (H % f ? H % f : f));
  }

  Result RowDissolve(int) const { return NewIf(draws[y] % T < s); }

  Result Add(int) const {
    // The halves differ for an odd T: with 21 they are 10 and 11 steps, and step 10 adds both
    // pictures at full weight.
    const int64_t half = T / 2;
    return PerChannel(from(x, y), to(x, y), [&](int a, int b) {
      return s < half ? a + (b * (s * 256 / half) >> 8)
                      : b + (a * ((T - s) * 256 / (T - half)) >> 8);
    });
  }

  Result Multiply(int) const {
    const Probe p = Back(s > T / 2);
    const int k = p.s * 256 / (T / 2);
    return PerChannel(p.from(x, y), p.to(x, y),
                      [&](int a, int b) { return (a * (256 - k) + (a * b >> 8) * k) >> 8; });
  }

  Result Roll(int) const {
    // The rows from q on show the back of the roll, upside down: at q = 300, rows 300 to 598 hold
    // the new rows 298 to 0.
    const int q = s * H / T, m = Clamp(q - 1, H - q);
    return y < q ? to(x, y) : y < q + m ? to(x, q - 2 - (y - q)) : from(x, y);
  }

  Result RowShift(int i) const {
    const Probe p = Back(i % 2);
    const bool halves = i / 2 == 2, down = halves ? y >= 300 : i / 2 == 0;
    // Old rows that the crack has not reached stay where they are; those past it fly apart with
    // the new picture between them.
    const int k = p.s * (halves ? 341 : 683) / T, crack = down ? H - k : k;
    const int distance = down ? y - crack : crack - y;
    if (distance < 0) return p.from(x, y);
    // The nth row past the crack lies 1 + 2 + ... + 8 + 8 + ... away from it.
    const int n = distance <= 36 ? int(std::sqrt(2 * distance)) : 8 + (distance - 36) / 8;
    const int row = down ? crack + n : crack - n;
    const bool exists = row >= 0 && row < H && (!halves || (row >= 300) == down);
    // An old row is seen only where the distance fits exactly: 3 belongs to row n = 2, while 4
    // belongs to none and shows the new picture.
    return exists && distance == (n <= 8 ? n * (n + 1) / 2 : 8 * n - 28) ? p.from(x, row)
                                                                         : p.to(x, y);
  }

  Result Push(int direction) const {
    const int dx[] = {0, -W, 0, W}, dy[] = {H, 0, -H, 0};
    const int64_t o = dx[direction] * s / T, r = dy[direction] * s / T;
    // Both pictures move together, exactly a screen apart, so they leave no gap and the 0 is not
    // reached.
    return Over(from, o, r, Over(to, o - dx[direction], r - dy[direction], 0));
  }

  Pixel Strips(int count, bool rows) const {
    if (s >= T - 1) return to(x, y);
    // 800 / 3 is 266, so without the min columns 798 and 799 would fall into a fourth strip.
    const int i = std::min(rows ? y / (H / count) : x / (W / count), count - 1);
    // The entries must be odd. A reel is two screens long, new then old, and only an odd number of
    // screens before its rest does it begin with the old picture.
    const int64_t extent = rows ? W : H, screens[] = {5, 7, 11, 9, 3};
    const int64_t last = std::max<int64_t>(T - count + i - 1, 1), left = Clamp(last - s, last);
    const int64_t o = left * left * screens[i] * extent / (last * last);
    // 12 is more than any entry of screens, which keeps the remainder from going negative, and it
    // is even, which leaves the place on the reel unchanged.
    const int reel = ((rows ? x : y) + (i % 2 ? o : -o) + 12 * extent) % (2 * extent);
    const CodedWindow shown = reel < extent ? to : from;
    return rows ? shown(reel % extent, y) : shown(x, reel % extent);
  }
  Result Columns(int i) const { return Strips(i + 2, false); }
  Result Rows(int i) const { return Strips(i + 2, true); }

  Result Zoom(int depth) const {
    const int64_t z = 4 << depth, half = T / 2, d = s < half ? s : std::min(T - s, half);
    const auto sample = [&](int at, int extent) {
      // Halfway at depth 0 the view has closed in on columns 300 to 500, a quarter of the width
      // around the middle.
      const int64_t low = d * (extent / 2 - extent / z / 2) / half;
      const int64_t high = extent + d * (extent / 2 + extent / z / 2 - extent) / half;
      return int(low + (at * (((high - low) << 16) / extent) >> 16));
    };
    return (s < half ? from : to)(sample(x, W), sample(y, H));
  }

  Result Grow(int i) const {
    const Probe p = Back(i % 2);
    const int w = W * p.s / T / 2 * 2, h = H * p.s / T / 2 * 2;
    const Point at{x - (W - w) / 2, y - (H - h) / 2};
    // Also returns while w or h is 0, before the divisions below.
    if (!Rect{0, 0, w, h}.Contains(at)) return p.from(x, y);
    const Pixel small = p.to(at.x * ((W << 16) / w) >> 16, at.y * ((H << 16) / h) >> 16);
    if (i < 2) return small;
    // s < T keeps the percentage at 99 or less, so k is at most 253 and 255 - k stays positive.
    const int k = 256 * (p.s * 100 / T) / 100;
    return PerChannel(p.from(x, y), small,
                      [&](int a, int b) { return ((255 - k) * a >> 8) + (k * b >> 8); });
  }
};

/// Each family runs up to the first number of the next.
constexpr struct {
  // Must rise from entry to entry, because the lookup takes the last family that does not begin
  // after the number.
  int first;
  Probe::Result (Probe::*formula)(int) const;
} kFamilies[] = {
    {kTransitionCrossFade, &Probe::CrossFade},
    {kTransitionUprightBlinds, &Probe::Curtain},
    {kTransitionInterleavedRows, &Probe::Interleave},
    {kTransitionDiagonalCover, &Probe::Diagonal},
    {kTransitionCircleOpens, &Probe::CircleWipe},
    {kTransitionBulgingCircle, &Probe::CircleGrow},
    {kTransitionClockHand, &Probe::Clock},
    {kTransitionSlideInFromTop, &Probe::Slide},
    {kTransitionShuttersClose, &Probe::Split},
    {kTransitionSmear, &Probe::Smear},
    {kTransitionDropInAndBounce, &Probe::DropIn},
    {kTransitionRaggedWipeRight, &Probe::Ragged},
    {kTransitionSineWave, &Probe::SineWave},
    {kTransitionStarOpens, &Probe::Pentagram},
    {kTransitionHeartOpens, &Probe::Heart},
    {kTransitionSpinningStarOpens, &Probe::FastStar},
    {kTransitionShatter, &Probe::Shatter},
    {kTransitionWavyWipeRight, &Probe::Wavy},
    {kTransitionMosaic, &Probe::Mosaic},
    {kTransitionRowDissolve, &Probe::RowDissolve},
    {kTransitionThroughLight, &Probe::Add},
    {kTransitionUnroll, &Probe::Roll},
    {kTransitionRowsScatterDown, &Probe::RowShift},
    {kTransitionRaggedWipeRightSoft, &Probe::SoftRagged},
    {kTransitionWavyWipeRightSoft, &Probe::SoftWavy},
    {kTransitionThroughShadow, &Probe::Multiply},
    {kTransitionPushDown, &Probe::Push},
    {kTransitionWipeFromTopLeft, &Probe::Corner},
    {kTransitionTwoSpinningColumns, &Probe::Columns},
    {kTransitionDropOutAndBounce, &Probe::DropOut},
    {kTransitionTwoSpinningRows, &Probe::Rows},
    {kTransitionTurningStarOpens, &Probe::SlowStar},
    {kTransitionZoomThrough4, &Probe::Zoom},
    {kTransitionGrow, &Probe::Grow},
};

}  // namespace

Pixel CodedWindow::operator()(int x, int y) const { return CodedPixel(id, origin + Point{x, y}); }

std::optional<Pixel> ExpectedTransitionPixel(int number, const TransitionMoment& moment, Point at) {
  // number must not lie below the first entry, which is what ends the search at the latest. The
  // difference to the family's first number then picks the variant.
  const auto* family = std::end(kFamilies) - 1;
  while (family->first > number) --family;
  const Probe probe{moment.from, moment.to, moment.step, moment.length, moment.draws, at.x, at.y};
  return (probe.*family->formula)(number - family->first);
}

}  // namespace hextale
