// Slanted rain, drawn as thin lines. All layers that run it show the drops of the last Start.
#include <cstdlib>
#include <vector>

#include "effects/common/chance.h"
#include "effects/common/effect.h"

namespace hextale {
namespace {

// OnStart keeps a copy of the parameters and scatters the drops over the screen; Calc then moves
// each drop along its own slant and makes a new one when it has left the bottom. The parameters
// and the drops belong to the effect and not to the record, so the Calc of each layer that runs it
// moves the same drops once more.
constexpr int kMaxDrops = 150;
constexpr int kSubpixels = 256;

struct RainParams {
  int32_t frames = 20;
  int32_t slant = 30;  ///< Subpixels sideways per row.
  int32_t count = 100;
  int32_t fall = 60;  ///< Rows per frame.
  int32_t length = 80;
  ColorParam color{255};

  // A drop that doesn't fall would not reach the bottom to be replaced, hence at least one row per
  // frame. A negative count is left for OnStart to raise to 0.
  void Correct() {
    count = std::min(count, kMaxDrops);
    fall = std::max(fall, 1);
    length = std::max(length, 1);
  }
};

struct Drop {
  int32_t x;  ///< In subpixels.
  int32_t top;
  int32_t slant;
  int32_t fall;
  int32_t length;
};

Drop MakeDrop(const RainParams& p) {
  Drop drop;
  // Each drop strays from the common slant by -8 to 7, so 30 becomes 22 to 37.
  drop.slant = Random() % 16 + p.slant - 8;
  // Drops also enter from beyond the sides, or slanted rain would leave a corner dry.
  const int margin = std::abs(kScreenHeight * drop.slant / kSubpixels);
  drop.x = (RandomWithin(kScreenWidth + 2 * margin) - margin) * kSubpixels;
  // New drops start at different heights above the screen, or those made in the same frame would
  // fall as one front.
  drop.top = -RandomWithin(p.fall);
  drop.fall = p.fall + RandomWithin(p.fall / 2);
  drop.length = std::max(p.length / 2, 1) + RandomWithin(p.length);
  return drop;
}

void DrawDrop(const Drop& drop, Pixel color) {
  const Rect rows = ClipRectToScreen({0, drop.top, kScreenWidth, drop.length});
  for (int y = rows.y; y < rows.Bottom(); ++y) {
    // The way sideways counts from the drop's own top, even when that is cut off: with a top of
    // -10 and slant 30, row 0 is already 300 subpixels along. Half a pixel is added to round to
    // the nearest one.
    const int32_t x = drop.x + (y - drop.top) * drop.slant + kSubpixels / 2;
    if (InRange(x, kScreenWidth * kSubpixels)) GetScreenRow(y)[x / kSubpixels] = color;
  }
}

class CEffectRain : public Effect<RainParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true, .restartArguments = 8};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    rain_ = record.Read<Params>();
    drops_.resize(std::max(rain_.count, 0));
    for (Drop& drop : drops_) {
      drop = MakeDrop(rain_);
      // The first drops replace MakeDrop's height with one anywhere on the screen or just above
      // it, so the rain is in full fall from the first frame.
      drop.top = RandomWithin(kScreenHeight + rain_.length) - rain_.length;
    }
  }

  void Calc(EffectLayerRecord&, int) override {
    for (Drop& drop : drops_) {
      // Rows times subpixels per row: a fall of 60 at slant 30 shifts it 1800 subpixels, about 7
      // pixels, which keeps the drop on its own line.
      drop.x += drop.fall * drop.slant;
      drop.top += drop.fall;
      if (drop.top >= kScreenHeight) drop = MakeDrop(rain_);
    }
  }

  void Draw(EffectLayerRecord&, int) override {
    for (const Drop& drop : drops_) DrawDrop(drop, ToPixel(rain_.color));
  }

 private:
  RainParams rain_;
  std::vector<Drop> drops_;
};

}  // namespace

EffectTable GetRainEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectRain>(kEffectRain, "Rain")};
  return kEffects;
}

}  // namespace hextale
