// Pictures cut in two, whose parts slide.
#include <cmath>

#include "base/arithmetic.h"
#include "effects/common/direction.h"
#include "effects/common/effect.h"
#include "effects/common/picture_rows.h"

namespace hextale {
namespace {

constexpr int kMiddleColumn = kScreenWidth / 2;

struct CenterBandParams {
  int32_t frames = 20;
  int32_t halfBand = 160;
  int32_t otherLayer = 13;
  int32_t delayFrames = 0;
  int32_t holdFrames = 0;
  Easing unusedEasing;

  // Beyond the middle column, the walls in PutOpenedRow would get a negative width.
  void Correct() { halfBand = std::clamp(halfBand, 0, kMiddleColumn); }
};

/// Each half of the band has slid `opening` outwards, under the rest of the picture.
void PutOpenedRow(Pixel* screen, const Pixel* own, const Pixel* other, int halfBand, int opening) {
  // With a halfBand of 160 and an opening of 40, door is 120, and the row is made up of wall + 120
  // + 80 + 120 + wall. The doors keep the columns next to the middle, so each half moves by 40 and
  // its outer 40 columns disappear.
  const int wall = kMiddleColumn - halfBand;
  const int door = halfBand - opening;
  screen = std::copy_n(own, wall, screen);
  screen = std::copy_n(own + kMiddleColumn - door, door, screen);
  screen = std::copy_n(other + kMiddleColumn - opening, 2 * opening, screen);
  screen = std::copy_n(own + kMiddleColumn, door, screen);
  std::copy_n(own + kMiddleColumn + halfBand, wall, screen);
}

/// The middle of the picture opens like a sliding door onto that of another layer.
class CEffectCenterBand : public Effect<CenterBandParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const CPicture* own = FindOwnPicture(layer, PictureNeed::kColors);
    const CPicture* other =
        FindSourcePicture(std::max(p.otherLayer, 0), layer, PictureNeed::kColors);
    // The rows are copied below without clipping, so both pictures must cover the screen.
    for (const CPicture* picture : {own, other}) {
      if (!picture || !picture->GetRect().Contains(kScreenRect)) return;
    }
    if (record.frame < p.delayFrames) {
      own->Put({}, kScreenRect, /*transparent=*/false);
      return;
    }
    // Delay and hold are taken out of the effect's length: of 20 frames with 5 and 5, the doors
    // move during 10.
    const int frames = record.frameCount - p.delayFrames - p.holdFrames;
    const int eased = EaseValue(record.frame - p.delayFrames, frames, 0, p.halfBand, 0, 0);
    // Once the delay is over the gap is open by at least one column each way, but halfBand has the
    // last word: at 0 the band stays shut.
    const int opening = std::min(std::max(eased, 1), p.halfBand);
    for (int y = 0; y < kScreenHeight; ++y) {
      PutOpenedRow(GetScreenRow(y), own->GetRow(y), other->GetRow(y), p.halfBand, opening);
    }
  }
};

enum class SlidingParts : int32_t { kNone, kLeft, kRight, kBoth };

struct SliceSlideParams {
  int32_t frames = 20;
  int32_t degrees = 0;  ///< From the vertical.
  int32_t distance = 100;
  int32_t cutX = kScreenWidth / 2;  ///< A point of the cut, in the picture.
  int32_t cutY = kScreenHeight / 2;
  int32_t unusedPut = 2;
  SlidingParts sliding = SlidingParts::kLeft;
  Easing easing;
};

class Cut {
 public:
  explicit Cut(const SliceSlideParams& p)
      : through_{p.cutX, p.cutY}, degrees_(std::clamp(p.degrees, -kLevel, kLevel)) {
    const Vector across = GetDirection(degrees_);
    // A quarter turn of the vector across the cut. The parts slide along this one, so no gap opens
    // between them.
    along_ = {-across.y, across.x};
  }

  Point Along(double distance) const {
    return {RoundToInt(distance * along_.x), RoundToInt(distance * along_.y)};
  }

  /// The column at which it crosses each row of `source`.
  RowTable GetEdges(const Rect& source) const {
    // Entry i stands for picture row source.y + i, so the table fits only the source it was made
    // from.
    RowTable edges;
    for (int i = 0; i < source.h; ++i) edges[i] = GetEdge(source.y + i);
    return edges;
  }

 private:
  static constexpr int kLevel = 90;

  int GetEdge(int row) const {
    // For a level cut the slope below would divide by zero or nearly so. Each row goes wholly to
    // one part instead: at 90 degrees the rows above through_ go to the left part, at -90 the
    // others.
    if (std::abs(degrees_) == kLevel) {
      return (row < through_.y) == (degrees_ > 0) ? kScreenWidth : 0;
    }
    const int column = RoundToInt(along_.x / along_.y * (row - through_.y)) + through_.x;
    return std::clamp(column, 0, kScreenWidth);
  }

  Point through_;
  int degrees_;
  Vector along_;
};

class CEffectSliceSlide : public Effect<SliceSlideParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .restartArguments = 16};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    using enum SlidingParts;
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const Cut cut(p);
    // Ten-thousandths keep fractions of a pixel until Along rounds: 2550 of them over a distance
    // of 100 give 25.5. The product is formed in double because a large distance would overflow 32
    // bits.
    const double slid = static_cast<double>(Ease(record, 0, 10000, p.easing)) * p.distance * 0.0001;
    const auto place = [&](double distance) {
      return ClipRowsToScreen(*picture, record.dest.Origin() + cut.Along(distance));
    };
    const Placement left = place(p.sliding == kLeft || p.sliding == kBoth ? slid : 0);
    const Placement right = place(p.sliding == kRight ? slid : p.sliding == kBoth ? -slid : 0);
    // Clipping may leave the two parts with different rows, so each gets edges for its own source.
    picture->PutRowsUpTo(left.at, left.source, /*transparent=*/true, cut.GetEdges(left.source));
    picture->PutRowsFrom(right.at, right.source, /*transparent=*/true, cut.GetEdges(right.source));
  }
};

}  // namespace

EffectTable GetCutEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectCenterBand>(kEffectCenterBand, "Centre band"),
      Entry<CEffectSliceSlide>(kEffectSliceSlide, "Slice and slide"),
  };
  return kEffects;
}

}  // namespace hextale
