#include "effects/transitions/moving_patterns.h"

#include <array>

#include "media/graphics/screen.h"

namespace hextale {
namespace {

/// One whole screen's travel, by PushDirection.
constexpr std::array<Point, 4> kPushDirections = {
    {{0, kScreenHeight}, {-kScreenWidth, 0}, {0, -kScreenHeight}, {kScreenWidth, 0}}};

/// How often each strip passes both pictures before its last screenful.
constexpr std::array kStripTurns = {2, 3, 5, 4, 1};

Point Travel(PushDirection direction) { return kPushDirections[static_cast<int>(direction)]; }

/// Lets a pattern be written for columns, and transposes it for rows.
class StripAxes {
 public:
  explicit StripAxes(StripOrientation orientation)
      : columns_(orientation == StripOrientation::kColumns) {}

  int Breadth() const { return columns_ ? kScreenWidth : kScreenHeight; }
  int Extent() const { return columns_ ? kScreenHeight : kScreenWidth; }

  Point Across(int distance) const { return columns_ ? Point{distance, 0} : Point{0, distance}; }
  Point Along(int distance) const { return columns_ ? Point{0, distance} : Point{distance, 0}; }

  Rect Strip(int begin, int end) const {
    const Point size = Across(end - begin) + Along(Extent());
    return Rect::At(Across(begin), {size.x, size.y});
  }

 private:
  bool columns_;
};

/// How far the falling edge is above its rest. The fall takes 9/17 of the time, the first bounce
/// 6/17, and each bounce leaves with a third of the speed before it.
int DropHeight(int step, int length) {
  const int fall = std::max(MulDiv(length, 9, 17), 1);
  const int firstBounce = std::max(MulDiv(length, 6, 17), 1);
  if (step < fall) {
    const double fallen = static_cast<double>(step) / fall;
    return RoundToInt(kScreenHeight * (1 - fallen * fallen));
  }
  const double gravity = 2.0 * kScreenHeight / (static_cast<double>(fall) * fall);
  double speed = gravity * fall / 3;
  double time = step - fall;
  if (time >= firstBounce) {
    time -= firstBounce;
    speed /= 3;
  }
  return std::max(RoundToInt(speed * time - gravity * time * time / 2), 0);
}

}  // namespace

void CTransitionSlide::Draw(const TransitionFrame& frame) {
  const Point travel = Travel(direction_);
  const Point shift{frame.Left(-travel.x), frame.Left(-travel.y)};
  // What is still uncovered is the screenful just ahead of the new picture.
  frame.source.Put(ClipRectToScreen(kScreenRect.Moved(shift + travel)));
  frame.target.Put(kScreenRect, shift);
}

void CTransitionPush::Draw(const TransitionFrame& frame) {
  const Point travel = Travel(direction_);
  const Point shift{frame.Done(travel.x), frame.Done(travel.y)};
  frame.source.Put(kScreenRect, shift);
  frame.target.Put(kScreenRect, shift - travel);
}

void CTransitionSplitHalves::Draw(const TransitionFrame& frame) {
  const StripAxes axes(halves_);
  const int middle = axes.Breadth() / 2;
  const int gap = frame.Left(middle);
  frame.source.Put(axes.Strip(middle - gap, middle + gap));
  frame.target.Put(axes.Strip(0, middle), axes.Across(-gap));
  frame.target.Put(axes.Strip(middle, axes.Breadth()), axes.Across(gap));
}

void CTransitionDropBounce::Draw(const TransitionFrame& frame) {
  const int height = DropHeight(frame.step, frame.length);
  const int edge = kScreenHeight - height;
  if (falling_ == Falling::kNewPicture) {
    frame.source.Put({0, edge, kScreenWidth, height});
    frame.target.Put(kScreenRect, {0, -height});
  } else {
    frame.source.Put(kScreenRect, {0, edge});
    frame.target.Put({0, 0, kScreenWidth, edge});
  }
}

void CTransitionStrips::Draw(const TransitionFrame& frame) {
  if (frame.step >= frame.length - 1) return frame.target.Put(kScreenRect);

  const StripAxes axes(orientation_);
  const int extent = axes.Extent();
  const int width = axes.Breadth() / count_;
  for (int i = 0; i < count_; ++i) {
    const Rect strip = axes.Strip(i * width, i + 1 < count_ ? (i + 1) * width : axes.Breadth());
    const int position = ReelPosition(frame, i, extent);
    for (const int turn : {position - 2 * extent, position}) {
      frame.source.Put(strip, axes.Along(turn));
      frame.target.Put(strip, axes.Along(turn + extent));
    }
  }
}

/// Where the old picture starts on a reel that is two screens round. The reels slow down evenly
/// and stop one step apart; every other one runs the opposite way.
int CTransitionStrips::ReelPosition(const TransitionFrame& frame, int strip, int extent) const {
  const int64_t stop = std::max(frame.length - count_ + strip - 1, 1);
  const int64_t left = std::max<int64_t>(stop - frame.step, 0);
  const __int128 distance = (2 * kStripTurns[strip] + 1) * extent;
  const auto toGo = static_cast<int>(distance * left * left / (stop * stop));
  return Wrap(extent + (strip % 2 == 0 ? toGo : -toGo), 2 * extent);
}

void CTransitionGrowFromCenter::Draw(const TransitionFrame& frame) {
  const Size half{frame.Done(kScreenWidth) / 2, frame.Done(kScreenHeight) / 2};
  const Rect area{kScreenWidth / 2 - half.w, kScreenHeight / 2 - half.h, 2 * half.w, 2 * half.h};
  const bool fading = look_ == Look::kFading;
  frame.source.Put(kScreenRect);
  frame.target.PutStretch(area, kScreenRect, fading ? frame.Done(100) : 100, fading);
}

void CTransitionZoomThrough::Draw(const TransitionFrame& frame) {
  const int half = frame.HalfLength();
  const TransitionFrame dive = frame.step < half ? frame : frame.Reversed();
  const int depth = std::min(dive.step, half);
  const auto inset = [&](int extent) {
    return MulDiv(depth, extent / 2 - extent / magnification_ / 2, half);
  };
  const Point corner{inset(kScreenWidth), inset(kScreenHeight)};
  const Size size{kScreenWidth - 2 * corner.x, kScreenHeight - 2 * corner.y};
  dive.source.PutStretch(kScreenRect, Rect::At(corner, size));
}

}  // namespace hextale
