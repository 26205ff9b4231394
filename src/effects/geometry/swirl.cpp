// A picture twisted about a centre, the more the farther out, that untwists over the frames.
//
// All pixels at one distance from the centre are turned and scaled alike, by whole degrees. So no
// pixel needs its own angle, and those that mirror each other about the centre share their turn.
#include <cmath>

#include "effects/common/effect.h"
#include "effects/geometry/picked_rows.h"

namespace hextale {
namespace {

constexpr int kDegreesPerTurn = 360;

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

/// A rotation, both parts of which may carry the same scale.
struct Turn {
  double cosine;
  double sine;
};

/// For more than a turn backwards up to less than a turn forwards.
Turn LookUpTurn(int degrees) {
  static const auto kTurns = [] {
    std::array<Turn, 2 * kDegreesPerTurn> turns;
    for (int i = 0; i < std::ssize(turns); ++i) {
      const double angle = (i - kDegreesPerTurn) * (1.0 / kDegreesPerTurn) * kShortTurn;
      turns[i] = {std::cos(angle), std::sin(angle)};
    }
    return turns;
  }();
  return kTurns[degrees + kDegreesPerTurn];
}

/// The mapping of one frame.
struct Swirl {
  using RowTurns = std::array<Turn, kScreenWidth>;

  Point center;
  Point centerInPicture;
  Size pictureSize;
  int32_t twistDegrees;
  double zoom;

  /// Takes an offset of length `distance` from the centre to its offset in the picture.
  Turn GetTurn(double distance) const {
    const int twistRadius = std::max(std::min(pictureSize.w, pictureSize.h) / 2, 1);
    const double radius = distance / zoom;
    const int degrees = MulDiv(ToInt(radius * 10), twistDegrees, twistRadius * 10);
    const Turn turn = LookUpTurn(degrees % kDegreesPerTurn);
    const double scale = std::max(ToInt(radius), 1) / std::max(distance, 1.0);
    return {turn.cosine * scale, turn.sine * scale};
  }

  void FillTurns(int y, RowTurns& turns) const {
    const double dy = y - center.y;
    for (int x = 0; x < kScreenWidth; ++x) {
      const double dx = x - center.x;
      const int64_t mirror = int64_t{2} * center.x - x;
      turns[x] = InRange(mirror, x) ? turns[mirror] : GetTurn(std::sqrt(dx * dx + dy * dy));
    }
  }

  int32_t Pick(double dx, double dy, Turn turn) const {
    const Point offset{RoundToInt(dx * turn.cosine - dy * turn.sine),
                       RoundToInt(dx * turn.sine + dy * turn.cosine)};
    return PickAt(centerInPicture + offset, pictureSize);
  }

  RowPicks PickRow(int y, const RowTurns& turns) const {
    RowPicks picks;
    for (int x = 0; x < kScreenWidth; ++x) picks[x] = Pick(x - center.x, y - center.y, turns[x]);
    // The centre has no direction of its own, and takes that of its right neighbour.
    if (y == center.y && InRange(center.x, kScreenWidth)) {
      picks[center.x] = Pick(1, 0, turns[center.x]);
    }
    return picks;
  }
};

void PutSwirled(const CPicture& picture, const Swirl& swirl, int opacity) {
  const PickStyle style{PutKind::kMasked, {.rounding = Rounding::kOnce}, opacity};
  Swirl::RowTurns turns;
  for (int y = 0; y < kScreenHeight; ++y) {
    const int mirror = Saturate(int64_t{2} * swirl.center.y - y);
    if (InRange(mirror, y)) continue;
    swirl.FillTurns(y, turns);
    PutPicks(picture, swirl.PickRow(y, turns), 0, y, style);
    if (mirror > y && mirror < kScreenHeight) {
      PutPicks(picture, swirl.PickRow(mirror, turns), 0, mirror, style);
    }
  }
}

class CEffectSwirl : public CEffect<SwirlParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using CEffect::CEffect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kMask);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const Point center{p.centerX, p.centerY};
    const int twistLeft = 10000 - Ease(record, 0, 10000, p.twistEasing);
    const int zoom = std::max(Ease(record, p.fromZoom * 10, p.toZoom * 10, p.zoomEasing), 1);
    const Swirl swirl{.center = center,
                      .centerInPicture = center + record.dest.Origin(),
                      .pictureSize = picture->GetSize(),
                      .twistDegrees = MulDiv(p.twistDegrees, twistLeft, 10000),
                      .zoom = zoom * 0.001};
    const int opacity = Ease(record, p.fromOpacity, p.toOpacity, p.opacityEasing);
    PutSwirled(*picture, swirl, std::clamp(opacity, 0, 100));
  }
};

}  // namespace

EffectTable GetSwirlEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectSwirl>(105, "Swirl")};
  return kEffects;
}

}  // namespace hextale
