// A picture twisted about a centre, the more the farther out, that untwists over the frames.
//
// All pixels of a thin ring about the centre are turned alike, by whole degrees. So no pixel needs
// an angle of its own: it looks up its ring, and turns what it finds into its own direction.
// Pixels that mirror each other about the centre share the look-up.
#include <cmath>
#include <vector>

#include "effects/common/direction.h"
#include "effects/common/effect.h"
#include "effects/geometry/picked_rows.h"

namespace hextale {
namespace {

struct SwirlParams {
  int32_t frames = 20;
  int32_t centerX = kScreenWidth / 2;
  int32_t centerY = kScreenHeight / 2;
  int32_t twistDegrees = 180;  ///< At a distance of half the picture's shorter side.
  int32_t unused = 0;
  Easing twistEasing;
  int32_t toOpacity = 100;
  int32_t fromOpacity = toOpacity;
  Easing opacityEasing;
  int32_t toZoom = 100;
  int32_t fromZoom = toZoom;
  Easing zoomEasing;
};

/// The unit vector at that angle, which is less than a turn in either direction.
Vector LookUpDirection(int degrees) {
  static const auto kDirections = [] {
    std::array<Vector, 2 * kDegreesPerTurn> directions;
    for (int i = 0; i < std::ssize(directions); ++i) {
      directions[i] = GetDirection(i - kDegreesPerTurn);
    }
    return directions;
  }();
  return kDirections[degrees + kDegreesPerTurn];
}

/// The twist of one frame.
class Twist {
 public:
  Twist(int32_t degrees, Size picture, double zoom)
      : degrees_(degrees),
        referenceRing_(std::max(std::min(picture.w, picture.h) / 2, 1) * kRingsPerPixel),
        zoom_(zoom),
        innerRings_(kTabulatedRings) {
    for (int ring = 0; ring < kTabulatedRings; ++ring) innerRings_[ring] = CalcRing(ring);
  }

  /// What a screen pixel's offset from the centre is multiplied by, as a complex number, to give
  /// its offset in the picture.
  Vector GetFactor(double distance) const {
    const int ring = ToInt(distance / zoom_ * kRingsPerPixel);
    const Vector start = ring < kTabulatedRings ? innerRings_[ring] : CalcRing(ring);
    const double toUnit = 1 / std::max(distance, 1.0);
    return {start.x * toUnit, start.y * toUnit};
  }

 private:
  static constexpr int kRingsPerPixel = 10;
  /// Enough for the screen's diagonal, unless the picture is scaled down.
  static constexpr int kTabulatedRings = 1000 * kRingsPerPixel;

  /// Where the ring is read for the screen pixel straight to the right of the centre.
  Vector CalcRing(int ring) const {
    const Vector direction =
        LookUpDirection(MulDiv(ring, degrees_, referenceRing_) % kDegreesPerTurn);
    const int radius = std::max(ring / kRingsPerPixel, 1);
    return {radius * direction.x, radius * direction.y};
  }

  int32_t degrees_;  ///< At the reference ring.
  int referenceRing_;
  double zoom_;
  std::vector<Vector> innerRings_;
};

using RowFactors = std::array<Vector, kScreenWidth>;

RowFactors GetRowFactors(const Twist& twist, Point center, int y) {
  const double dy = y - center.y;
  RowFactors factors;
  for (int x = 0; x < kScreenWidth; ++x) {
    const double dx = x - center.x;
    const int64_t mirror = int64_t{2} * center.x - x;
    factors[x] =
        InRange(mirror, x) ? factors[mirror] : twist.GetFactor(std::sqrt(dx * dx + dy * dy));
  }
  return factors;
}

RowPicks PickRow(const RowFactors& factors, Point center, int y, Point centerInPicture, Size size) {
  // No radius comes near the limits of an int, so this can do without RoundToInt's checks.
  const auto pick = [=](double dx, double dy, Vector factor) {
    const Point offset{static_cast<int>(dx * factor.x - dy * factor.y + 0.5),
                       static_cast<int>(dx * factor.y + dy * factor.x + 0.5)};
    return PickAt(centerInPicture + offset, size);
  };
  RowPicks picks;
  for (int x = 0; x < kScreenWidth; ++x) picks[x] = pick(x - center.x, y - center.y, factors[x]);
  // The centre has no direction of its own, and takes that of its right neighbour.
  if (y == center.y && InRange(center.x, kScreenWidth)) {
    picks[center.x] = pick(1, 0, factors[center.x]);
  }
  return picks;
}

void PutTwisted(const CPicture& picture, const Twist& twist, Point center, Point centerInPicture,
                int opacity) {
  for (int y = 0; y < kScreenHeight; ++y) {
    const int mirror = Saturate(int64_t{2} * center.y - y);
    if (InRange(mirror, y)) continue;
    const RowFactors factors = GetRowFactors(twist, center, y);
    const auto putRow = [&](int row) {
      PutPicks(picture, PickRow(factors, center, row, centerInPicture, picture.GetSize()), 0, row,
               {PutKind::kMasked, {.rounding = Rounding::kOnce}, opacity});
    };
    putRow(y);
    if (mirror > y && mirror < kScreenHeight) putRow(mirror);
  }
}

class CEffectSwirl : public Effect<SwirlParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kMask);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const Point center{p.centerX, p.centerY};
    const int twistLeft = 10000 - Ease(record, 0, 10000, p.twistEasing);
    const int zoom = std::max(Ease(record, p.fromZoom * 10, p.toZoom * 10, p.zoomEasing), 1);
    const Twist twist(MulDiv(p.twistDegrees, twistLeft, 10000), picture->GetSize(), zoom * 0.001);
    const int opacity = Ease(record, p.fromOpacity, p.toOpacity, p.opacityEasing);
    PutTwisted(*picture, twist, center, center + record.dest.Origin(), std::clamp(opacity, 0, 100));
  }
};

}  // namespace

EffectTable GetSwirlEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectSwirl>(kEffectSwirl, "Swirl")};
  return kEffects;
}

}  // namespace hextale
