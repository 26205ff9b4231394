/*
 * Cuts a screen-sized area into fixed polygonal pieces that can be drawn away from their places.
 * The corners of a constant pattern are scaled to the screen once, at the first request, and each
 * outline becomes a list of one-row runs and a mean centre. After that the shards don't change:
 * velocities are worked out from the centre, and drawing shifts the runs and copies pixels from a
 * picture. A shard keeps no position in flight, so the caller has to track the shift.
 */
#include "effects/common/shards.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

/// The pattern is drawn in a frame of this size.
constexpr Size kPatternSize{640, 480};

constexpr Point kShatterPoints[] = {
    {0, 0},     {90, 0},    {215, 0},   {255, 0},   {421, 0},   {511, 0},   {639, 0},   {0, 70},
    {166, 65},  {188, 33},  {251, 50},  {320, 102}, {390, 72},  {494, 56},  {483, 86},  {460, 58},
    {639, 87},  {0, 136},   {26, 121},  {123, 175}, {188, 146}, {288, 169}, {480, 177}, {576, 155},
    {639, 197}, {0, 188},   {80, 242},  {109, 249}, {180, 278}, {266, 272}, {297, 224}, {356, 265},
    {444, 235}, {538, 286}, {639, 249}, {0, 259},   {0, 309},   {40, 343},  {114, 338}, {274, 330},
    {393, 321}, {483, 347}, {547, 331}, {0, 385},   {91, 411},  {208, 402}, {315, 381}, {425, 379},
    {372, 408}, {493, 435}, {553, 377}, {639, 429}, {0, 479},   {22, 479},  {47, 450},  {96, 456},
    {121, 445}, {93, 479},  {215, 479}, {325, 466}, {309, 479}, {414, 479}, {453, 479}, {536, 479},
    {550, 479}, {639, 479}};

/// Indices of kShatterPoints.
const std::initializer_list<int> kShatterPieces[] = {{0, 7, 18, 19, 20, 8, 1},
                                                     {1, 8, 2},
                                                     {2, 9, 10, 3},
                                                     {3, 10, 11, 12, 4},
                                                     {4, 12, 13, 5},
                                                     {5, 14, 22, 23, 16, 6},
                                                     {13, 15, 14},
                                                     {7, 17, 18},
                                                     {9, 8, 20, 21, 11, 10},
                                                     {15, 12, 11, 21, 30, 31, 32, 22, 14},
                                                     {16, 23, 24},
                                                     {18, 17, 25, 26, 27, 19},
                                                     {20, 19, 27, 28, 29, 30, 21},
                                                     {23, 22, 32, 33, 34, 24},
                                                     {25, 35, 26},
                                                     {26, 35, 36, 37, 38, 28, 27},
                                                     {29, 28, 38, 44, 56, 45, 39},
                                                     {30, 29, 39, 46, 47, 40, 31},
                                                     {32, 31, 40, 41, 42, 33},
                                                     {34, 33, 50, 51},
                                                     {36, 43, 37},
                                                     {38, 37, 43, 52, 53, 44},
                                                     {44, 54, 55, 56},
                                                     {54, 53, 57, 55},
                                                     {45, 55, 57, 58},
                                                     {39, 45, 58, 60, 59, 46},
                                                     {47, 46, 59, 48},
                                                     {48, 60, 61},
                                                     {40, 48, 61, 62, 49, 41},
                                                     {49, 62, 63},
                                                     {42, 41, 49, 63, 64, 50},
                                                     {50, 64, 65, 51}};

std::vector<Shard> CutShards() {
  std::vector<Shard> shards;
  for (const auto& piece : kShatterPieces) {
    std::vector<Point> outline;
    for (const int index : piece) {
      const Point point = kShatterPoints[index];
      // Multiplied before dividing, since x / 640 alone would be 0 for every corner. Pieces share
      // corners by index, so neighbours still meet at the same points after rounding.
      outline.push_back(
          {kScreenWidth * point.x / kPatternSize.w, kScreenHeight * point.y / kPatternSize.h});
    }
    shards.emplace_back(outline);
  }
  return shards;
}

/// The x in row `y` of one side of an outline, followed from the top forwards (1) or back (-1).
int SideAt(std::span<const Point> outline, int direction, int y) {
  Point from = outline[0];
  for (int i = direction;; i += direction) {
    const Point to = outline[Wrap(i, static_cast<int>(outline.size()))];
    // Flat and rising edges are passed over, as are those that end above the row. Followed back
    // from (0, 0), the first piece has a flat edge to (90, 0) and then one down to (166, 65), so
    // its right side in row 0 is at 90 in pattern units. A row below the lowest corner would never
    // match and the loop would not end.
    if (to.y > from.y && y <= to.y) {
      const float slope = static_cast<float>(to.x - from.x) / static_cast<float>(to.y - from.y);
      return RoundToInt(static_cast<float>(from.x) + slope * static_cast<float>(y - from.y));
    }
    from = to;
  }
}

}  // namespace

Shard::Shard(std::span<const Point> outline) {
  Point sum;
  int bottom = 0;
  for (const Point point : outline) {
    sum = sum + point;
    bottom = std::max(bottom, point.y);
  }
  const auto corners = static_cast<int>(outline.size());
  // The mean of the corners, not of the area: (90, 0), (166, 65) and (215, 0) give (157, 21). An
  // outline needs at least one corner, or this divides by zero.
  center_ = {sum.x / corners, sum.y / corners};

  for (int y = outline[0].y; y <= bottom; ++y) {
    const int left = SideAt(outline, 1, y);
    const int right = SideAt(outline, -1, y);
    // Both ends belong to the run, hence the + 1. A row in which the sides meet in one point, like
    // the tip of a triangle, gets no run.
    if (right > left) spans_.push_back({left, y, right - left + 1, 1});
  }
}

ShardVelocity Shard::VelocityFrom(Point origin, int percent) const {
  const double dx = static_cast<double>(center_.x) - origin.x;
  const double dy = static_cast<double>(center_.y) - origin.y;
  const double distance = std::max(std::sqrt(dx * dx + dy * dy), 1.0);
  // At 100 percent a shard 200 pixels away gets 30 * (200 * 0.005 + 1) = 60 pixels per frame.
  const double speed = percent * 0.01 * kBaseSpeed * (distance * 0.005 + 1);
  // For a centre exactly at the origin atan2 gives 0, so the shard flies to the right.
  const double angle = std::atan2(dy, dx);
  return {static_cast<float>(std::cos(angle) * speed), static_cast<float>(std::sin(angle) * speed)};
}

void Shard::Draw(const CPicture& picture, Point origin, Point shift) const {
  // Where the whole picture would lie on the screen. With an origin of (100, 50) and a shift of
  // (10, 0) its corner is at (-90, -50), so a run at (0, 0) lands at (10, 0) and is read from
  // (100, 50).
  const Rect pictureArea = Rect::At(shift - origin, picture.GetSize());
  const Rect visible = ClipRectToScreen(pictureArea);
  for (const Rect& span : spans_) {
    // Clipping to screen and picture together keeps both the read and the write within bounds.
    const Rect run = Intersect(span.Moved(shift), visible);
    if (run.IsEmpty()) continue;
    const Point from = run.Origin() - pictureArea.Origin();
    std::copy_n(picture.GetRow(from.y) + from.x, run.w, GetScreenRow(run.y) + run.x);
  }
}

std::span<const Shard> GetShards() {
  // Built by the first call and kept until the program ends, so the returned span stays valid.
  static const std::vector<Shard> shards = CutShards();
  return shards;
}

}  // namespace hextale
