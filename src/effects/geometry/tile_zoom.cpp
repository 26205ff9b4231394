// Planes tiled with the picture that fly towards the viewer, or away, without end. A plane's depth
// is the divisor of the picture's size, in hundredths.
#include <array>
#include <span>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "effects/common/tiling.h"

namespace hextale {
namespace {

// The stack of planes follows from one stored depth per layer, which Calc moves by the speed and
// sends to the other end when it passes one. Draw derives the remaining depths from it at even
// spacing through GetDepth, then has PutPlane tile the screen once per plane, from the newest
// plane to the oldest. The limits set in Correct are what the divisions and the fixed array of
// depths rely on.
constexpr int kMaxPlanes = 4;
constexpr int kMinDepth = 10;

struct TileZoomParams {
  int32_t frames = 20;
  int32_t planes = 2;
  int32_t farDepth = 500;
  int32_t nearDepth = 20;
  int32_t speed = -20;
  int32_t centerX = kScreenWidth / 2;  ///< One tile of every plane is centred here.
  int32_t centerY = kScreenHeight / 2;
  int32_t edgeOpacity = 0;  ///< At the near end and at the far end.
  int32_t fadeDepth = 60;

  // farDepth must be settled before nearDepth, which is kept below it so that the range is at
  // least 1. With both at 10, nearDepth becomes 9.
  void Correct() {
    planes = std::clamp(planes, 0, kMaxPlanes);
    farDepth = std::max(farDepth, kMinDepth);
    nearDepth = std::min(std::max(nearDepth, kMinDepth), farDepth - 1);
    centerX = std::clamp(centerX, 0, kScreenWidth - 1);
    centerY = std::clamp(centerY, 0, kScreenHeight - 1);
  }
};

int32_t GetDepth(const TileZoomParams& p, int32_t firstDepth, int plane) {
  const int32_t range = p.farDepth - p.nearDepth;
  // Planes past the far end re-enter at the near end. With depths 20 to 500, two planes and a
  // first depth of 300, plane 1 gets 300 + 240 = 540, which wraps to 20 + 520 % 480 = 60.
  const int64_t depth = int64_t{firstDepth} + MulDiv(plane, range, p.planes);
  return Saturate(depth > p.farDepth ? p.nearDepth + (depth - p.nearDepth) % range : depth);
}

int GetOpacity(const TileZoomParams& p, int32_t depth) {
  if (p.fadeDepth <= 0) return 100;
  // Fades over fadeDepth at either end, trying the near end first. With nearDepth 20, fadeDepth 60
  // and edgeOpacity 0, depth 50 is halfway in and gets 50. The result never falls below 1.
  for (const int32_t fromEnd : {depth - p.nearDepth, p.farDepth - depth}) {
    if (fromEnd >= p.fadeDepth) continue;
    return std::clamp(p.edgeOpacity + MulDiv(100 - p.edgeOpacity, fromEnd, p.fadeDepth), 1, 100);
  }
  return 100;
}

void PutPlane(const CPicture& picture, const TileZoomParams& p, int32_t depth) {
  // Depth is the divisor below, and a first depth still at its starting 0 can get here when the
  // speed is 0.
  if (depth < 1) return;
  const Size tile{MulDiv(picture.GetWidth(), 100, depth), MulDiv(picture.GetHeight(), 100, depth)};
  const int opacity = GetOpacity(p, depth);
  TileScreen(Rect::At({p.centerX - tile.w / 2, p.centerY - tile.h / 2}, tile), [&](Rect area) {
    picture.PutStretch(area, picture.GetRect(), opacity, /*transparent=*/true);
  });
}

class CEffectTileZoom : public Effect<TileZoomParams> {
 public:
  static constexpr EffectTraits kTraits{
      .drawsLayerPicture = false, .redrawsAtEnd = true, .restartArguments = 9};
  using Effect::Effect;

  // With a negative speed, the first Calc falls below nearDepth and so begins at farDepth.
  void OnStart(EffectLayerRecord&, int layer) override { firstDepths_[layer] = 0; }

  void Calc(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    int32_t& depth = firstDepths_[layer];
    depth = Saturate(int64_t{depth} + p.speed);
    if (p.speed < 0 && depth < p.nearDepth) depth = p.farDepth;
    if (p.speed >= 0 && depth > p.farDepth) depth = p.nearDepth;
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture) return;
    const auto p = record.Read<Params>();
    std::array<int32_t, kMaxPlanes> storage;
    const std::span depths(storage.data(), p.planes);
    for (int i = 0; i < p.planes; ++i) depths[i] = GetDepth(p, firstDepths_[layer], i);

    // The plane that appeared last lies at the bottom.
    const bool approaching = p.speed < 0;
    // Depth grows with the index, apart from the wrap, so stepping down from the deepest plane, or
    // up from the nearest, goes from newest to oldest. Approaching with depths 300 and 60, index 0
    // is put first and index 1 covers it.
    const auto newest =
        approaching ? std::ranges::max_element(depths) : std::ranges::min_element(depths);
    for (int i = 0; i < p.planes; ++i) {
      PutPlane(*picture, p,
               depths[Wrap(newest - depths.begin() + (approaching ? -i : i), p.planes)]);
    }
  }

 private:
  // Indexed by layer, so layers that run this effect do not disturb each other's depth.
  std::array<int32_t, kLayerCount> firstDepths_{};
};

}  // namespace

EffectTable GetTileZoomEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectTileZoom>(kEffectTileZoom, "Tile zoom")};
  return kEffects;
}

}  // namespace hextale
