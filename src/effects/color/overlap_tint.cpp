// Tints the screen where the masks of two layers overlap, as when one casts a shadow on the other.
#include <array>
#include <optional>

#include "effects/common/effect.h"
#include "effects/common/lighting.h"

namespace hextale {
namespace {

constexpr int kSolid = 255;

struct OverlapParams {
  int32_t frames = 20;
  int32_t otherLayer = 0;
  ColorParam to{128};
  int32_t fromRed = to.r;
  int32_t fromGreen = to.g;
  int32_t fromBlue = to.b;
  int32_t placingLayer = kOwnLayer;  ///< Lends its position to this layer's mask.

  // The lower limit of placingLayer is kOwnLayer, not 0, so that the marker for the layer itself
  // survives the clamp.
  void Correct() {
    otherLayer = std::clamp(otherLayer, 0, kLayerCount - 1);
    placingLayer = std::clamp(placingLayer, kOwnLayer, kLayerCount - 1);
  }
};

/// A picture's mask as it lies on the screen.
struct PlacedMask {
  const CPicture* picture;
  Point position;

  // Clips the picture at its position and keeps the part that shows on the screen. With nothing
  // visible the area is empty, and TintOverlap finds no pixels to visit.
  Rect GetArea() const {
    const std::optional<Placement> visible = picture->Clip(position, picture->GetRect());
    return visible ? Rect::At(visible->at, visible->source.GetSize()) : Rect{};
  }

  // The point must lie inside GetArea, as nothing is checked here. For a picture placed at x = 40,
  // screen column 50 is picture column 10.
  const uint8_t* GetFrom(Point onScreen) const {
    const Point inPicture = onScreen - position;
    return picture->GetMaskRow(inPicture.y) + inPicture.x;
  }
};

// Raises 255 to the full weight, so that a solid mask passes the other one through unchanged: full
// × m / full = m.
constexpr int ToWeight(uint8_t mask) { return mask == kSolid ? kFullWeight : mask; }

/// The offset at each weight.
using Tints = std::array<Rgb, kFullWeight + 1>;

// Scales the colour once for each weight, so that the pixel loop needs a lookup in place of three
// divisions. The clamp comes before the multiplication and keeps each offset within -255 to 255.
Tints MakeTints(Rgb color) {
  Tints tints;
  for (int weight = 0; weight <= kFullWeight; ++weight) {
    const auto scale = [&](int32_t c) { return std::clamp(c, -255, 255) * weight / kFullWeight; };
    tints[weight] = {scale(color.r), scale(color.g), scale(color.b)};
  }
  return tints;
}

void TintOverlap(const PlacedMask& own, const PlacedMask& other, const Tints& tints) {
  const Rect area = Intersect(own.GetArea(), other.GetArea());
  for (int y = area.y; y < area.Bottom(); ++y) {
    Pixel* screen = GetScreenRow(y) + area.x;
    const uint8_t* a = own.GetFrom({area.x, y});
    const uint8_t* b = other.GetFrom({area.x, y});
    for (int i = 0; i < area.w; ++i) {
      // Neither factor exceeds kFullWeight, so the product divided by it stays a valid index into
      // the table.
      const int weight = ToWeight(a[i]) * ToWeight(b[i]) / kFullWeight;
      if (weight != 0) screen[i] = OffsetPixel(screen[i], tints[weight]);
    }
  }
}

class CEffectOverlapTint : public Effect<OverlapParams> {
 public:
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    // The mask is this layer's own, even when another layer lends the position.
    const PlacedMask own{FindOwnPicture(layer, PictureNeed::kMask),
                         layers_.GetLayerPosition(GetSourceLayer(p.placingLayer, layer))};
    // The other layer's picture need only be loaded; unlike this layer's, it may be one that is
    // not shown.
    const PlacedMask other{FindPicture(p.otherLayer, PictureNeed::kMask),
                           layers_.GetLayerPosition(p.otherLayer)};
    if (!own.picture || !other.picture) return;
    const Rgb color{Interpolate(record, p.fromRed, p.to.r),
                    Interpolate(record, p.fromGreen, p.to.g),
                    Interpolate(record, p.fromBlue, p.to.b)};
    TintOverlap(own, other, MakeTints(color));
  }
};

}  // namespace

EffectTable GetOverlapTintEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectOverlapTint>(kEffectOverlapTint, "Overlap tint")};
  return kEffects;
}

}  // namespace hextale
