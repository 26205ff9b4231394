// Turning and scaling a picture about a point of it. That point lies at the middle of the screen,
// moved by the layer's position.
#include <cmath>

#include "effects/common/effect.h"
#include "effects/geometry/picked_rows.h"

namespace hextale {
namespace {

// Both effects work backwards: for each screen pixel they find the picture pixel that lands there,
// by linear functions in fixed point, and hand a row of such picks to PutPicks. PlacePivot gives
// the point that both mappings hold in place, in picture and in screen coordinates. Under rotation
// the picture's column and row both change along a screen row, so two Ramps rebuild the picks for
// every row. Plain zoom needs one set of column picks for the whole screen, and a second Scan
// chooses the picture row. Neither effect keeps state between frames.
constexpr int kTenthsPerTurn = 3600;
constexpr double kRadiansPerTenth = kShortPi / 1800;

struct Pivot {
  Point inPicture;
  Point onScreen;
};

Pivot PlacePivot(const CPicture& picture, Point fromMiddle, const EffectLayerRecord& record) {
  return {Point{picture.GetWidth() / 2, picture.GetHeight() / 2} + fromMiddle,
          Point{kScreenWidth / 2, kScreenHeight / 2} + record.dest.Origin()};
}

struct RotateZoomParams {
  int32_t frames = 20;
  int32_t toDegrees = 0;  ///< Anticlockwise.
  // Copies toDegrees, so it must stay declared after it: members are initialized in order of
  // declaration. The zoom pair below depends on the same order.
  int32_t fromDegrees = toDegrees;
  int32_t centerX = 0;  ///< From the middle of the picture.
  int32_t centerY = 0;
  int32_t toZoom = 100;
  int32_t fromZoom = toZoom;
  PutKind put = PutKind::kOpaque;
  int32_t unusedToOpacity = 100;
  int32_t unusedFromOpacity = unusedToOpacity;
  Easing angleEasing;
  Easing zoomEasing;
};

/// How one coordinate in the picture runs across the screen.
struct Ramp {
  Fixed16 atCorner;
  Fixed16 perColumn;
  Fixed16 perRow;

  int At(int x, int y) const { return WholePart(atCorner + x * perColumn + y * perRow); }
};

// Extends the line through the pivot back to the screen's corner. With atPivot 100, a pivot at
// screen x 320 and 0.5 per column, the corner gets 100 - 160 + 0.5 = -59.5, and column 320 gets
// 100.5, whose whole part is 100 again. The added half makes the whole part round to the nearest
// pixel.
Ramp MakeRamp(int atPivot, Point pivotOnScreen, double perColumn, double perRow) {
  const auto at = [&](int x, int y) {
    return atPivot + perColumn * (x - pivotOnScreen.x) + perRow * (y - pivotOnScreen.y) + 0.5;
  };
  return {ToFixed16(at(0, 0)), ToFixed16((at(kScreenWidth, 0) - at(0, 0)) / kScreenWidth),
          ToFixed16((at(0, kScreenHeight) - at(0, 0)) / kScreenHeight)};
}

class CEffectRotateZoom : public Effect<RotateZoomParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture) return;
    const auto p = record.Read<Params>();
    // In whole percent, and at least 1 because the sine and cosine are divided by it.
    const int zoom = std::max(Ease(record, p.fromZoom * 10, p.toZoom * 10, p.zoomEasing) / 10, 1);
    const int tenths = Ease(record, p.fromDegrees * 10, p.toDegrees * 10, p.angleEasing);
    // The remainder takes the sign of tenths, so a negative angle gets a full turn added: -900
    // becomes 2700, which is the same direction.
    const double angle =
        (tenths % kTenthsPerTurn + (tenths < 0 ? kTenthsPerTurn : 0)) * kRadiansPerTenth;
    // Divided by the zoom because the mapping runs from screen to picture: at 200 percent, one
    // screen pixel advances half a picture pixel.
    const double cosine = std::cos(angle) * 100 / zoom;
    const double sine = std::sin(angle) * 100 / zoom;

    const Pivot pivot = PlacePivot(*picture, {p.centerX, p.centerY}, record);
    // The signs make the turn anticlockwise with y pointing down. At 90 degrees and 100 percent,
    // the pixel 10 above the pivot reads column +10, row 0, so the picture's right side shows at
    // the top.
    const Ramp column = MakeRamp(pivot.inPicture.x, pivot.onScreen, cosine, -sine);
    const Ramp row = MakeRamp(pivot.inPicture.y, pivot.onScreen, sine, cosine);
    const Size size = picture->GetSize();
    RowPicks picks;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        picks[x] = PickAt({column.At(x, y), row.At(x, y)}, size);
      }
      // The picks already contain the picture row, so the row argument is 0; CEffectZoom passes
      // its row there instead.
      PutPicks(*picture, picks, 0, y, {p.put, {.whole = 255}});
    }
  }
};

struct ZoomParams {
  int32_t frames = 20;
  int32_t centerX = 0;  ///< From the middle of the picture.
  int32_t centerY = 0;
  int32_t toScaleX = 100;
  int32_t toScaleY = 100;
  int32_t fromScaleX = toScaleX;
  int32_t fromScaleY = toScaleY;
  Easing scaleEasing;
  PutKind put = PutKind::kOpaque;
  int32_t toOpacity = 100;  ///< Only through a mask.
  int32_t fromOpacity = toOpacity;
  Easing opacityEasing;
};

/// Where along one direction of the picture the screen begins, and how far each pixel goes on.
struct Scan {
  Fixed16 start;
  Fixed16 step;
};

Scan MakeScan(int pivotInPicture, int pivotOnScreen, int32_t hundredthsOfPercent) {
  // Never below 1 percent, which keeps the divisor positive and the step at 100 picture pixels or
  // less. An input of 20000 is 200 percent and gives a step of 0.5.
  const double percent = std::max(hundredthsOfPercent * 0.01, 1.0);
  return {ToFixed16(pivotInPicture - pivotOnScreen * 100.0 / percent + 0.5),
          ToFixed16(100 / percent)};
}

class CEffectZoom : public Effect<ZoomParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const Pivot pivot = PlacePivot(*picture, {p.centerX, p.centerY}, record);
    const Scan across = MakeScan(pivot.inPicture.x, pivot.onScreen.x,
                                 Ease(record, p.fromScaleX * 100, p.toScaleX * 100, p.scaleEasing));
    const Scan down = MakeScan(pivot.inPicture.y, pivot.onScreen.y,
                               Ease(record, p.fromScaleY * 100, p.toScaleY * 100, p.scaleEasing));
    // neverCopies depends on the order of the enumerators: it is set for each PutKind that
    // compares greater than kMasked.
    const MaskRule rule{.whole = 255,
                        .opacity = EaseWeight(record, p.fromOpacity, p.toOpacity, p.opacityEasing),
                        .neverCopies = p.put > PutKind::kMasked};

    const RowPicks columns = PickColumns(across.start, across.step, picture->GetWidth());
    for (int y = 0; y < kScreenHeight; ++y) {
      const int row = WholePart(down.start + y * down.step);
      // Screen rows that fall outside the picture are skipped and keep what they show.
      if (InRange(row, picture->GetHeight())) PutPicks(*picture, columns, row, y, {p.put, rule});
    }
  }
};

}  // namespace

EffectTable GetRotateZoomEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectRotateZoom>(kEffectRotateZoom, "Rotate and zoom"),
      Entry<CEffectZoom>(kEffectZoom, "Zoom"),
  };
  return kEffects;
}

}  // namespace hextale
