// Shaking the screen, a picture, or each row of a picture.
#include <cstring>

#include "base/arithmetic.h"
#include "base/random.h"
#include "effects/common/effect.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

/// Moves what is on the screen. The strips that this uncovers keep their pixels.
void MoveScreen(Point by) {
  // The part of the moved screen that is still visible. Taking `by` off any pixel in it gives a
  // source on the screen, so the copy stays in bounds.
  const Rect target = ClipRectToScreen(kScreenRect.Moved(by));
  for (int i = 0; i < target.h; ++i) {
    // When moving down, the lowest row is copied first. For a move of 12, row 24 must read row 12
    // before row 12 is overwritten from row 0.
    const int y = by.y > 0 ? target.y + target.h - 1 - i : target.y + i;
    // In a purely sideways move, source and target overlap within one row, which memmove allows
    // and memcpy does not.
    std::memmove(GetScreenRow(y) + target.x, GetScreenRow(y - by.y) + target.x - by.x,
                 target.w * sizeof(Pixel));
  }
}

struct ScreenShakeParams {
  int32_t frames = 20;
  int32_t vertical = 0;
  int32_t loops = 0;
};

class CEffectScreenShake : public Effect<ScreenShakeParams> {
 public:
  static constexpr EffectTraits kTraits{.end = EffectEnd::kNormalDisplayOrOff,
                                        .redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    static constexpr std::array kMoveByFramesLeft = {16, 12, -16, -12};
    // Zero frames left would select the first entry and shift the screen by 16, so the end frame
    // is left unmoved.
    if (record.HasEnded()) return;
    // Indexed by the frames left, so the shake ends on the same moves whatever its length. With 20
    // frames the sequence runs 16, -12, -16, 12, and the last frame before the end moves by 12.
    const int move =
        kMoveByFramesLeft[Wrap(record.frameCount - record.frame, kMoveByFramesLeft.size())];
    MoveScreen(record.Read<Params>().vertical ? Point{0, move} : Point{move, 0});
  }

  bool Finish(EffectLayerRecord& record, int layer) override {
    return FinishOrRepeat(record, layer, record.Read<Params>().loops != 0);
  }
};

/// Any other has the picture put first, and then shakes it like kPicture.
enum class ShakeTarget : int32_t { kPicture, kScreen };

struct LayerShakeParams {
  int32_t frames = 20;
  int32_t amplitudeX = 20;
  int32_t amplitudeY = 0;
  int32_t speedX = 25;  ///< In hundredths of a cycle per frame.
  int32_t speedY = 25;
  ShakeTarget target = ShakeTarget::kPicture;
  // Added for both directions, in the same hundredths of a cycle as the speeds.
  int32_t phase = 0;
  int32_t fills = 0;  ///< The uncovered strips get the colour, not the unmoved picture.
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;
  // Nonzero scales both amplitudes by an eased 0 to 100 percent; otherwise they are full from the
  // first frame.
  int32_t eases = 0;
  Easing easing;
};

/// Runs from `amplitude` down to its negative and back as `phase` runs from 0 to 100.
int32_t TriangleWave(int32_t phase, int32_t amplitude) {
  // Shifts the phase so that 0 falls on the peak. Phase 0 gives 50, height 50 and +amplitude;
  // phase 25 gives 75, height 25 and 0; phase 50 gives 0, height 0 and -amplitude.
  const int shifted = ((phase + 75) % 100 + 75) % 100;
  const int height = shifted > 50 ? 100 - shifted : shifted;
  return MulDiv(amplitude, 2 * height, 50) - amplitude;
}

Point GetShake(const EffectLayerRecord& record, const LayerShakeParams& p) {
  const int percent = p.eases ? Ease(record, 0, 100, p.easing) : 100;
  const auto along = [&](int32_t speed, int32_t amplitude, int screenLength) {
    const int32_t move =
        TriangleWave(record.frame * speed + p.phase, MulDiv(percent, amplitude, 100));
    // Limits the move to one screen length, so that GetUncoveredStrips never computes a negative
    // remaining width or height.
    return std::clamp(move, -screenLength, screenLength);
  };
  return {along(p.speedX, p.amplitudeX, kScreenWidth),
          along(p.speedY, p.amplitudeY, kScreenHeight)};
}

// The first strip spans the full width and the second only the remaining height, so they never
// overlap. A move of {20, -5} gives the lowest 5 rows, and 20 columns at the left that end above
// them. No move along a direction gives an empty strip.
std::array<Rect, 2> GetUncoveredStrips(Point move) {
  const Size depth{std::abs(move.x), std::abs(move.y)};
  return {Rect{0, move.y > 0 ? 0 : kScreenHeight - depth.h, kScreenWidth, depth.h},
          Rect{move.x > 0 ? 0 : kScreenWidth - depth.w, std::max(move.y, 0), depth.w,
               kScreenHeight - depth.h}};
}

class CEffectLayerShake : public Effect<LayerShakeParams> {
 public:
  static constexpr EffectTraits kTraits{.end = EffectEnd::kNormalDisplayOrOff,
                                        .redrawsAtEnd = true};
  using Effect::Effect;

  bool DrawsLayerPicture(const EffectLayerRecord& record, int) const override {
    return record.Read<Params>().target != ShakeTarget::kPicture;
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const Point move = GetShake(record, p);
    // Strips and fill colour concern only the picture, so a screen shake ends here.
    if (p.target == ShakeTarget::kScreen) return MoveScreen(move);
    const CPicture* picture =
        p.target == ShakeTarget::kPicture ? FindOwnPicture(layer) : FindPicture(layer);
    if (!picture) return;
    picture->Put(move, kScreenRect, /*transparent=*/false);
    for (const Rect& strip : GetUncoveredStrips(move)) {
      if (p.fills) {
        FillBox(strip, {p.red, p.green, p.blue});
      } else {
        picture->Put(strip.Origin(), strip, /*transparent=*/false);
      }
    }
  }
};

struct RowJitterParams {
  int32_t frames = 20;
  int32_t dropFrame = 0;
  int32_t toJitter = 8;
  int32_t fromJitter = toJitter;
  Easing jitterEasing;
  int32_t translucent = 0;
  int32_t toOpacity = 50;
  int32_t fromOpacity = toOpacity;
  Easing opacityEasing;

  // Leaves at least one frame for sinking, as long as the record's frame count matches `frames`.
  void Correct() { dropFrame = std::min(dropFrame, frames - 1); }
};

/// The picture trembles at the top of the screen, then sinks out of it.
class CEffectRowJitter : public Effect<RowJitterParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const int jitter = Ease(record, p.fromJitter, p.toJitter, p.jitterEasing);
    const int opacity = Ease(record, p.fromOpacity, p.toOpacity, p.opacityEasing);
    // At least 1, because it is the divisor below.
    const int dropFrames = std::max(record.frameCount - p.dropFrame, 1);
    // Stays 0 until dropFrame and then grows evenly. With 20 frames and dropFrame 10, frame 15
    // puts the top halfway down the screen, and frame 20 puts it past the last row.
    const int top =
        MulDiv(kScreenHeight, std::clamp(record.frame - p.dropFrame, 0, dropFrames), dropFrames);
    for (int y = top; y < kScreenHeight; ++y) {
      // Each row draws its own shift in every frame. A jitter of 8 gives -8 to 7 for a
      // non-negative random number; the test keeps 2 * jitter from being a zero divisor.
      const Point at{record.dest.x + (jitter > 0 ? Random() % (2 * jitter) - jitter : 0), y};
      // Counted from the moving top, so the picture sinks as a whole instead of being wiped away.
      const Rect row{0, y - top, picture->GetWidth(), 1};
      if (p.translucent) {
        picture->PutTranslucent(at, row, opacity);
      } else {
        picture->Put(at, row, /*transparent=*/true);
      }
    }
  }

  bool Finish(EffectLayerRecord& record, int layer) override {
    SwitchLayerOff(record, layer);
    return true;
  }
};

}  // namespace

EffectTable GetShakeEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectScreenShake>(kEffectScreenShake, "Screen shake"),
      Entry<CEffectRowJitter>(kEffectRowJitter, "Row jitter"),
      Entry<CEffectLayerShake>(kEffectLayerShake, "Layer shake"),
  };
  return kEffects;
}

}  // namespace hextale
