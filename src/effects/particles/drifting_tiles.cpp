// Fog or clouds: up to four tilings of the layer's picture, each drifting at a speed of its own
// that changes now and then.
#include <array>

#include "effects/common/chance.h"
#include "effects/common/effect.h"
#include "effects/common/tiling.h"

namespace hextale {
namespace {

constexpr int kMaxCopies = 4;
constexpr int kSubpixels = 100;

struct DriftParams {
  int32_t frames = 20;
  int32_t speedX = 5;
  int32_t speedY = 30;
  int32_t copies = 2;
  int32_t wanderX = 3;
  int32_t wanderY = 0;
  int32_t ratioPercent = 50;  ///< Of each copy's speeds to those of the one before.
  int32_t framesPerWander = 100;

  void Correct() {
    copies = std::clamp(copies, 1, kMaxCopies);
    framesPerWander = std::max(framesPerWander, 1);
  }
};

/// How a copy moves across or down, in subpixels.
struct Motion {
  int32_t speed = 0;
  int32_t wander = 0;
  int32_t position = 0;

  Motion Scaled(int32_t percent) const {
    return {MulDiv(speed, percent, 100), MulDiv(wander, percent, 100)};
  }

  /// Now and then changes the speed, within `reach` pixels of `mean`. Says whether it did.
  bool Wander(int32_t oneIn, int32_t mean, int32_t reach) {
    if (wander <= 0 || Random() % oneIn != 0) return false;
    speed += RandomSign(Random() % wander);
    speed = std::min(std::max(speed, (mean - reach) * kSubpixels), (mean + reach) * kSubpixels);
    return true;
  }

  /// Keeps the position below `span` pixels, and lifts it when it has come down to `lowest`.
  void Move(int32_t span, int32_t lowest) {
    position += speed;
    if (position <= lowest) position += 10 * span * kSubpixels;
    if (position >= span * kSubpixels) position %= span * kSubpixels;
  }
};

struct Copy {
  Motion x;
  Motion y;
};

struct Drift {
  std::array<Copy, kMaxCopies> copies;
  bool needsScatter = false;
};

void Scatter(std::span<Copy> copies, Size tile) {
  for (Copy& copy : copies) {
    copy.x.position = Random() % tile.w;
    copy.y.position = Random() % tile.h;
  }
}

void Step(std::span<Copy> copies, const DriftParams& p, Size tile) {
  for (Copy& copy : copies) copy.x.Wander(p.framesPerWander, p.speedX, p.wanderX);
  const int width = std::min(tile.w, kScreenWidth);
  const int height = std::min(tile.h, kScreenHeight);
  for (Copy& copy : copies) {
    if (copy.y.Wander(p.framesPerWander, p.speedY, p.wanderY)) {
      copy.y.speed = std::max(copy.y.speed, kSubpixels);
    }
    copy.x.Move(width, -width * kSubpixels);
    copy.y.Move(height, -height * kSubpixels - 1);
  }
}

void DrawCopy(const Copy& copy, const CPicture& tile) {
  const Point corner{copy.x.position / kSubpixels, copy.y.position / kSubpixels};
  TileScreen(Rect::At(corner, tile.GetSize()),
             [&](Rect area) { tile.PutWhole(area.Origin(), /*transparent=*/true); });
}

class CEffectDriftingTiles : public Effect<DriftParams> {
 public:
  static constexpr EffectTraits kTraits{
      .drawsLayerPicture = false, .redrawsAtEnd = true, .restartArguments = 8};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    Copy next{{p.speedX * kSubpixels, p.wanderX * kSubpixels},
              {p.speedY * kSubpixels, p.wanderY * kSubpixels}};
    for (Copy& copy : GetCopies(layer, p)) {
      copy = next;
      next = {copy.x.Scaled(p.ratioPercent), copy.y.Scaled(p.ratioPercent)};
    }
    // The picture, whose size the places depend on, may be loaded only after this.
    drifts_[layer].needsScatter = true;
  }

  void Calc(EffectLayerRecord& record, int layer) override {
    const CPicture* tile = FindOwnPicture(layer);
    if (!tile) return;
    const auto p = record.Read<Params>();
    if (drifts_[layer].needsScatter) Scatter(GetCopies(layer, p), tile->GetSize());
    drifts_[layer].needsScatter = false;
    Step(GetCopies(layer, p), p, tile->GetSize());
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* tile = FindOwnPicture(layer);
    if (!tile) return;
    const std::span copies = GetCopies(layer, record.Read<Params>());
    std::for_each(copies.rbegin(), copies.rend(), [&](const Copy& copy) { DrawCopy(copy, *tile); });
  }

 private:
  std::span<Copy> GetCopies(int layer, const Params& p) {
    return std::span(drifts_[layer].copies).first(p.copies);
  }

  std::array<Drift, kLayerCount> drifts_;
};

}  // namespace

EffectTable GetDriftingTileEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectDriftingTiles>(kEffectDriftingTiles, "Drifting tiles")};
  return kEffects;
}

}  // namespace hextale
