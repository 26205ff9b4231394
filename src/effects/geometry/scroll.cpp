// Pictures that run past, and a screen that runs down.
#include <cmath>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "effects/common/picture_rows.h"
#include "effects/common/tiling.h"

namespace hextale {
namespace {

// Melt repeats a row of the screen itself, while the other effects put a picture at an offset that
// follows the frame. Tile scroll computes the offset directly from the frame number. Wrap scroll
// accumulates it in a work record that OnStart resets, Calc advances and Draw reads. Vertical
// scroll works out a picture row and a weight for each row of its band, and its Calc folds the
// frame number back whenever a whole picture height has gone by.
struct MeltParams {
  int32_t frames = 20;
  Easing easing;
};

/// A line rises over the screen, and its row is repeated down to the bottom.
class CEffectMelt : public Effect<MeltParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    constexpr int kLastRow = kScreenHeight - 1;
    // Starts at the last row, where nothing is copied, and ends at row 0, which then fills the
    // screen. At an eased value of 100, the lowest 100 rows repeat the row above them.
    const int line = kLastRow - Ease(record, 0, kLastRow, record.Read<Params>().easing);
    // Starts below the line, so the source row is never overwritten.
    for (int y = line + 1; y <= kLastRow; ++y) {
      std::copy_n(GetScreenRow(line), kScreenWidth, GetScreenRow(y));
    }
  }
};

/// Puts a screen's worth of the picture, moved; what leaves on one side comes in on the other.
void PutWrapped(const CPicture& picture, Point offset) {
  TileScreen(Rect::At(offset, kScreenSize),
             [&](Rect area) { picture.Put(area.Origin(), kScreenRect, /*transparent=*/false); });
}

struct TileScrollParams {
  int32_t frames = 20;
  int32_t speedX = 32;
  int32_t speedY = 0;
  int32_t loops = 0;
};

/// Each repetition starts from the picture's own place.
class CEffectTileScroll : public Effect<TileScrollParams> {
 public:
  static constexpr EffectTraits kTraits{.end = EffectEnd::kNormalDisplay, .redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture) return;
    const auto p = record.Read<Params>();
    // With a frame count of zero, the picture stands one step along, whatever record.frame says.
    const int frame = record.frameCount > 0 ? record.frame : 1;
    PutWrapped(*picture, {frame * p.speedX, frame * p.speedY});
  }

  bool Finish(EffectLayerRecord& record, int layer) override {
    return FinishOrRepeat(record, layer, record.Read<Params>().loops != 0);
  }
};

struct WrapScrollParams {
  int32_t unusedFrames = 20;
  int32_t speedX = 32;
  int32_t speedY = 0;
  int32_t loops = 1;
};

struct WrapScrollWork {
  static constexpr int kFirstInt = 41;

  int32_t lastFrame = 0;
  int32_t elapsedFrames = 1;
  Point offset;
};

/// Keeps its own offset, so it repeats without a jump.
class CEffectWrapScroll : public Effect<WrapScrollParams> {
 public:
  static constexpr EffectTraits kTraits{.fixedFrames = 9999, .drawsLayerPicture = false};
  using Effect::Effect;

  // Resets the offset and lastFrame, so a new start does not continue from an earlier run.
  void OnStart(EffectLayerRecord& record, int) override { record.Write(WrapScrollWork{}); }

  void Calc(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    auto work = record.Read<WrapScrollWork>();
    // Measured before the frame is folded back, so the step across a repetition counts in full.
    // With 100 frames, going from 95 to 103 gives 8 elapsed frames and then frame 3.
    work.elapsedFrames = record.frame - work.lastFrame;
    if (record.HasEnded() && p.loops) {
      // The lower bound of 1 avoids a remainder by zero.
      record.frame %= std::max(record.frameCount, 1);
    } else if (record.HasEnded()) {
      // Without loops the frame stays at the count and the offset stops growing.
      record.frame = record.frameCount;
      work.elapsedFrames = 0;
    }
    // Must follow the folding above, or the next difference would be taken from the unfolded frame
    // and come out negative.
    work.lastFrame = record.frame;
    // Tiles are one screen in size, so dropping whole screen lengths changes nothing visible and
    // keeps the offset small. The remainder keeps its sign, so negative speeds give negative
    // offsets.
    work.offset = {(work.offset.x + work.elapsedFrames * p.speedX) % kScreenWidth,
                   (work.offset.y + work.elapsedFrames * p.speedY) % kScreenHeight};
    record.Write(work);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    if (const CPicture* picture = FindOwnPicture(layer)) {
      PutWrapped(*picture, record.Read<WrapScrollWork>().offset);
    }
  }
};

constexpr int32_t kMaskedPut = 2;

struct VerticalScrollParams {
  int32_t frames = 20;
  int32_t x = 0;
  int32_t y = 0;
  int32_t rows = 24;
  int32_t sourceLayer = kOwnLayer;
  int32_t speed = 100;  ///< At the top of the band, in hundredths of a row per frame.
  int32_t acceleration = 20;
  int32_t put = kMaskedPut;  ///< No other draws anything.
};

/// What is seen `depth` rows down the fall.
struct FallingRow {
  double pictureRow;  ///< At frame 0.
  int weight;         ///< The faster, the thinner.
};

FallingRow Fall(double startSpeed, double acceleration, int depth) {
  // Uniform acceleration: squared speed grows by 2 * acceleration * depth. With start speed 1 and
  // acceleration 0.2, depth 10 gives a speed of about 2.24, reached after about 6.2 frames. Ten
  // screen rows thus show about six picture rows, at about 0.45 of the full weight.
  const double squaredSpeed = startSpeed * startSpeed + 2 * acceleration * depth;
  // Under negative acceleration the fall stops before this depth, so the row gets no weight. Start
  // speed 1 and acceleration -0.2 reach only depth 2.5.
  if (squaredSpeed < 0) return {0, 0};
  const double speed = std::sqrt(squaredSpeed);
  // Without acceleration nothing is stretched, and the depth itself is the row; this also avoids
  // dividing by zero, as does the test for zero speed.
  return {acceleration == 0 ? depth : (speed - startSpeed) / acceleration * startSpeed,
          speed == 0 ? kFullWeight : RoundToInt(startSpeed / speed * kFullWeight)};
}

/// A band in which a picture falls like water: ever faster, longer and fainter.
class CEffectVerticalScroll : public Effect<VerticalScrollParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Calc(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const CPicture* picture = FindSourcePicture(p.sourceLayer, layer);
    // The speed is a divisor below, so Calc leaves the frame alone unless it is positive.
    if (!picture || p.speed <= 0) return;
    const int32_t scrolled = MulDiv(record.frame, p.speed, 100);
    if (scrolled >= picture->GetHeight()) {
      // Goes back to the frame that shows the same rows. With height 240 and speed 200, frame 121
      // has scrolled 242 rows, 2 past the picture, and becomes frame 1.
      record.frame = MulDiv(scrolled % picture->GetHeight(), 100, p.speed);
    }
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const CPicture* picture = FindSourcePicture(p.sourceLayer, layer, PictureNeed::kMask);
    if (!picture || p.put != kMaskedPut) return;
    const double speed = p.speed * 0.01;
    const Rect band = ClipRectToScreen({p.x, p.y, picture->GetWidth(), p.rows});
    for (int y = band.y; y < band.Bottom(); ++y) {
      // Depth counts from the band's unclipped top: a band at y = -10 starts on the screen at
      // depth 10.
      const FallingRow falling = Fall(speed, p.acceleration * 0.01, y - p.y);
      // Subtracting the scrolled distance makes the content move down. Row 6 after 10 scrolled
      // rows is -4, which Wrap turns into 196 for a height of 200.
      const int row =
          Wrap(RoundToInt(falling.pictureRow - record.frame * speed), picture->GetHeight());
      BlendPictureRow(*picture, row, {p.x, y},
                      {.whole = 255,
                       .rounding = Rounding::kOnce,
                       .opacity = falling.weight,
                       .solidIsExact = true});
    }
  }
};

}  // namespace

EffectTable GetScrollEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectMelt>(kEffectMelt, "Melt"),
      Entry<CEffectTileScroll>(kEffectTileScroll, "Tile scroll"),
      Entry<CEffectVerticalScroll>(kEffectVerticalScroll, "Waterfall"),
      Entry<CEffectWrapScroll>(kEffectWrapScroll, "Wrap scroll"),
  };
  return kEffects;
}

}  // namespace hextale
