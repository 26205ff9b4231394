// Pictures that recede into the distance: each screen row has its own scale.
#include <cmath>

#include "effects/common/effect.h"
#include "effects/geometry/picked_rows.h"

namespace hextale {
namespace {

constexpr int kMiddleColumn = kScreenWidth / 2;

/// The rays are heights, seen from the distance, at which the first and the last row lie.
struct PerspectiveTiltParams {
  int32_t frames = 20;
  int32_t toTopRay = 0;
  int32_t toBottomRay = 0;
  int32_t toDistance = 100;
  int32_t toScale = 100;
  int32_t unusedPut = 0;
  int32_t fromTopRay = toTopRay;
  int32_t fromBottomRay = toBottomRay;
  int32_t fromDistance = toDistance;
  int32_t fromScale = toScale;
  int32_t toFirstRow = 0;
  int32_t toLastRow = kScreenHeight;
  int32_t fromFirstRow = toFirstRow;
  int32_t fromLastRow = toLastRow;
};

/// The rays from the eye to the rows of one frame.
class RayFan {
 public:
  RayFan(const EffectLayerRecord& record, const PerspectiveTiltParams& p) {
    const int32_t top = Interpolate(record, p.fromTopRay, p.toTopRay);
    const int32_t bottom = Interpolate(record, p.fromBottomRay, p.toBottomRay);
    const int32_t scale = std::max(Interpolate(record, p.fromScale, p.toScale), 1);
    int32_t distance = Interpolate(record, p.fromDistance, p.toDistance);
    if (distance == 0) distance = 1;
    topAngle_ = std::atan2(top, distance);
    bottomAngle_ = std::atan2(bottom, distance);
    straightStep_ = 1 / std::sqrt(distance * distance + top * top) / (scale * 0.01) * distance;
  }

  /// The pixels of the picture that one of the screen covers, in that one of `rows`.
  double GetStep(int row, int rows) const {
    return straightStep_ / std::cos(topAngle_ + row * (bottomAngle_ - topAngle_) / rows);
  }

 private:
  double topAngle_;
  double bottomAngle_;
  double straightStep_;
};

class CEffectPerspectiveTilt : public Effect<PerspectiveTiltParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const int first = std::max(Interpolate(record, p.fromFirstRow, p.toFirstRow), 0);
    const int last = std::min(Interpolate(record, p.fromLastRow, p.toLastRow), kScreenHeight - 1);
    const RayFan rays(record, p);
    const Fixed16 middle = (picture->GetWidth() / 2 - record.dest.x) * kFixed16One;
    double covered = 0;
    for (int y = first; y <= last; ++y) {
      const double exactStep = rays.GetStep(y - first, last - first + 1);
      const int row = RoundToInt(covered) - record.dest.y;
      covered += exactStep;
      if (!InRange(row, picture->GetHeight())) continue;
      const Fixed16 step = ToFixed16(exactStep, ToInt(exactStep));
      PutPicks(*picture, PickColumns(middle - step * kMiddleColumn, step, picture->GetWidth()), row,
               y);
    }
  }
};

struct PerspectivePlaneParams {
  int32_t frames = 9999;
  int32_t rows = 200;
  int32_t speedX = 0;  ///< In hundredths of a pixel per drawn frame.
  int32_t speedY = 50;
  int32_t eye = 200;
  int32_t nearDistance = 100;
  int32_t farDistance = 500;
  int32_t scale = 100;
  int32_t masked = 0;
  int32_t foggy = 0;
  ColorParam fog;  ///< Signed offsets, reached at the far end.
  int32_t fogRow = 0;

  void Correct() {
    rows = std::clamp(rows, 1, kScreenHeight);
    if (eye == 0) eye = 1;
    nearDistance = std::clamp(nearDistance, 1, INT32_MAX - 1);
    farDistance = std::max(farDistance, nearDistance + 1);
    scale = std::max(scale, 1);
    fogRow = std::clamp(fogRow, 0, rows - 1);
  }
};

double GetRowDistance(const PerspectivePlaneParams& p, int y) {
  const double eye = p.eye;
  const double planeHeight = (p.farDistance - p.nearDistance) * eye / p.farDistance;
  return p.nearDistance * eye / (eye - (y + 1) * planeHeight / p.rows);
}

/// Columns `exactStep` apart of a picture that repeats every `width`, which is scrolled by
/// hundredths of a pixel. The middle of the screen stays in place whatever the step.
RowPicks PickTiledColumns(double exactStep, int32_t scroll, int width) {
  constexpr int64_t kOne = kFixed16One;
  const int64_t period = width * kOne;
  const int fraction = RoundToInt((exactStep - std::trunc(exactStep)) * kOne);
  const int64_t step = Wrap(ToInt(exactStep), width) * kOne + std::clamp(fraction, 0, 0xFFFF);
  const int64_t middle = kMiddleColumn * kOne + scroll * kOne / 100;
  int64_t position = ((middle - kMiddleColumn * step) % period + period) % period;
  RowPicks picks;
  for (int32_t& pick : picks) {
    pick = static_cast<int32_t>(position >> 16);
    position += step;
    if (position >= period) position -= period;
  }
  return picks;
}

Rgb GetFog(const PerspectivePlaneParams& p, int y) {
  if (!p.foggy || y < p.fogRow) return {};
  const int fogRows = p.rows - p.fogRow;
  const auto thin = [&](int64_t offset) {
    const int amount =
        static_cast<uint8_t>(((y - p.fogRow) * std::abs(offset) + fogRows / 2) / fogRows);
    return offset < 0 ? -amount : amount;
  };
  return {thin(p.fog.r), thin(p.fog.g), thin(p.fog.b)};
}

/// A ceiling tiled with the picture, such as clouds, that drifts over the top of the screen.
class CEffectPerspectivePlane : public Effect<PerspectivePlaneParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .redrawsAtEnd = true};
  using Effect::Effect;

  void OnStart(EffectLayerRecord&, int) override { scroll_ = {}; }

  void Draw(EffectLayerRecord& record, int layer) override {
    const bool timeHasPassed = record.frame >= 1;
    record.frame = 0;
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture) return;
    const auto p = record.Read<Params>();
    if (timeHasPassed) {
      scroll_ = {Wrap(int64_t{scroll_.x} + p.speedX, picture->GetWidth() * 100),
                 Wrap(int64_t{scroll_.y} + p.speedY, picture->GetHeight() * 100)};
    }
    for (int y = 0; y < p.rows; ++y) PutRow(*picture, p, y);
  }

 private:
  void PutRow(const CPicture& picture, const Params& p, int y) const {
    const double distance = GetRowDistance(p, y);
    const double shrink = 100.0 / p.scale;
    const int row =
        Wrap(ToInt((distance - p.nearDistance) * shrink + scroll_.y * 0.01), picture.GetHeight());
    const RowPicks columns =
        PickTiledColumns(distance * shrink / p.nearDistance, scroll_.x, picture.GetWidth());
    PutPicks(picture, columns, row, y,
             {.kind = p.masked && picture.HasMask() ? PutKind::kMasked : PutKind::kOpaque,
              .maskRule = {.rounding = Rounding::kOnce},
              .colorOffset = GetFog(p, y)});
  }

  Point scroll_;  ///< In hundredths of a pixel. Shared by all layers, and not saved.
};

}  // namespace

EffectTable GetPerspectiveEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectPerspectiveTilt>(kEffectPerspectiveTilt, "Perspective tilt"),
      Entry<CEffectPerspectivePlane>(kEffectPerspectivePlane, "Perspective plane"),
  };
  return kEffects;
}

}  // namespace hextale
