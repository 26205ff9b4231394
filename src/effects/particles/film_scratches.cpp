// Upright lines that flicker and jitter sideways, like the scratches on an old film.
#include <array>

#include "effects/common/chance.h"
#include "effects/common/effect.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

constexpr int kMaxScratches = 10;
constexpr int kMaxBarWidth = 4;
// Positions and speeds count in 256ths of a pixel, so a scratch can creep by less than a pixel a
// frame.
constexpr int kSubpixels = 256;

struct ScratchParams {
  int32_t unused = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = kScreenWidth;
  int32_t height = kScreenHeight;
  int32_t count = 3;
  int32_t barWidth = 1;
  ChannelParams<128> color;
  int32_t life = 200;
  // Percentage of `life` by which a scratch's own life may be longer or shorter.
  int32_t lifeSpreadPercent = 80;
  int32_t visiblePercent = 30;

  // The order matters: the limits of left and top need the corrected barWidth, and those of width
  // and height need the corrected left and top.
  void Correct() {
    count = std::min(count, kMaxScratches);
    barWidth = std::clamp(barWidth, 1, kMaxBarWidth);
    left = std::clamp(left, 0, kScreenWidth - barWidth);
    top = std::clamp(top, 0, kScreenHeight - barWidth);
    width = std::min(width, kScreenWidth - left);
    height = std::min(height, kScreenHeight - top);
  }

  /// At how many columns a bar fits into the area.
  int32_t CountColumns() const { return width - barWidth + 1; }
};

struct Scratch {
  int32_t x;  ///< In subpixels, like the speed.
  int32_t speed;
  int32_t framesAtSpeed;
  int32_t lifeLeft;
};

// Draw works on a copy of this and writes it back to the record, which carries the scratches from
// one frame to the next.
struct ScratchWork {
  static constexpr int kFirstInt = 45;

  std::array<Scratch, kMaxScratches> scratches;
};

// The magnitude is 128 to 1151, from half a pixel to nearly four and a half pixels a frame.
int32_t PickSpeed() { return RandomSign(Random() % 1024 + 128); }
int32_t PickFramesAtSpeed() { return Random() % 20 + 10; }

Scratch MakeScratch(const ScratchParams& p) {
  Scratch scratch;
  scratch.framesAtSpeed = PickFramesAtSpeed();
  // With a life of 200 and a spread of 80 percent this is 160, so lives run from about 40 to about
  // 360 frames. The floor of 1 below matters when the spread exceeds 100 percent.
  const int32_t spread = MulDiv(p.life, std::max(p.lifeSpreadPercent, 1), 100);
  scratch.lifeLeft = std::max(p.life + RandomSign(RandomWithin(spread)), 1);
  scratch.x = (p.left + RandomWithin(p.CountColumns())) * kSubpixels;
  scratch.speed = PickSpeed();
  return scratch;
}

// A scratch whose life runs out is replaced first, and its successor already moves in the same
// frame.
void Step(Scratch& scratch, const ScratchParams& p) {
  if (scratch.lifeLeft-- <= 1) scratch = MakeScratch(p);
  if (scratch.framesAtSpeed-- <= 1) {
    scratch.framesAtSpeed = PickFramesAtSpeed();
    scratch.speed = PickSpeed();
  }
  const auto bounceAt = [&](int32_t x) {
    scratch.x = x;
    scratch.speed = -scratch.speed;
  };
  const int32_t least = p.left * kSubpixels;
  // The limit itself is excluded. With left 0, width 640 and barWidth 4 there are 637 columns, so
  // x stops at 637 * 256 - 1, which is column 636, and the bar covers columns 636 to 639.
  const int32_t limit = least + p.CountColumns() * kSubpixels;
  scratch.x += scratch.speed;
  if (scratch.x >= limit) bounceAt(limit - 1);
  // Tested last, so that x never ends up left of the area. A bounce drops the overshoot rather
  // than reflecting it.
  if (scratch.x < least) bounceAt(least);
}

class CEffectFilmScratches : public Effect<ScratchParams> {
 public:
  static constexpr EffectTraits kTraits{.fixedFrames = 9999};
  using Effect::Effect;

  bool FinishesOnlyOnce() const override { return true; }

  void OnStart(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    auto work = record.Read<ScratchWork>();
    // Every scratch is placed, so that each starts at the same place whatever the count.
    for (Scratch& scratch : work.scratches) scratch = MakeScratch(p);
    record.Write(work);
  }

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    auto work = record.Read<ScratchWork>();
    for (int i = 0; i < p.count; ++i) {
      Scratch& scratch = work.scratches[i];
      // Moves before the visibility is drawn by lot, so a scratch goes on travelling and ageing
      // while it is hidden.
      Step(scratch, p);
      if (RandomPercent(p.visiblePercent)) {
        FillBox({scratch.x / kSubpixels, p.top, p.barWidth, p.height}, p.color);
      }
    }
    record.Write(work);
  }
};

}  // namespace

EffectTable GetFilmScratchEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectFilmScratches>(kEffectFilmScratches, "Film scratches")};
  return kEffects;
}

}  // namespace hextale
