// The effects that cover the screen with something random, anew in every frame.
#include <array>

#include "base/arithmetic.h"
#include "base/random.h"
#include "effects/common/effect.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

using ScreenLine = std::array<Pixel, kScreenWidth>;

struct NoiseParams {
  int32_t frames = 0;
  int32_t fades = 0;
  int32_t toPercent = 100;
  int32_t fromPercent = toPercent;
  Easing easing;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = kScreenWidth;
  int32_t height = kScreenHeight;

  void Correct() {
    x = std::clamp(x, 0, kScreenWidth - 1);
    y = std::clamp(y, 0, kScreenHeight - 1);
    width = std::min(width, kScreenWidth - x);
    height = std::min(height, kScreenHeight - y);
  }
};

/// Grey static in grains of 2 x 2 pixels.
class CEffectNoise : public Effect<NoiseParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true, .restartArguments = 16};
  using Effect::Effect;

  void OnStart(EffectLayerRecord&, int) override {
    renewedWord_ = 0;
    for (uint32_t& word : words_) word = RandomWord();
  }

  void Calc(EffectLayerRecord& record, int) override {
    record.frame = std::min(record.frame, record.frameCount);
  }

  void Draw(EffectLayerRecord& record, int) override {
    renewedWord_ = 1 - renewedWord_;
    const auto p = record.Read<Params>();
    const Rect area{p.x / kWord.w * kWord.w, p.y / kWord.h * kWord.h, p.width / kWord.w * kWord.w,
                    p.height / kWord.h * kWord.h};
    if (area.IsEmpty()) return;
    const int wordCount = area.w * area.h / kWordPixels;
    for (int pair = 0; pair < wordCount / 2; ++pair) {
      words_[2 * pair + renewedWord_] ^= RandomWord();
    }

    const int opacity = p.fades ? FadedOpacity(record, p) : kFullWeight;
    if (opacity > 0) DrawGrains(area, opacity);
  }

 private:
  /// A word holds the greys of four grains side by side.
  static constexpr Size kWord{8, 2};
  static constexpr int kWordPixels = kWord.w * kWord.h;

  static uint32_t RandomWord() {
    const uint32_t high = Random();
    return high << 16 | Random();
  }

  static int FadedOpacity(const EffectLayerRecord& record, const Params& p) {
    const int from = MulDiv(p.fromPercent, kFullWeight, 100);
    const int to = MulDiv(p.toPercent, kFullWeight, 100);
    return std::min(EaseValue(record.frame, p.frames, from, to, p.easing.period, p.easing.mode),
                    kFullWeight);
  }

  void DrawGrains(const Rect& area, int opacity) const {
    // A translucent grain is mixed into all four bytes.
    const Pixel greyUnit = opacity == kFullWeight ? 0x00010101 : 0x01010101;
    const MixWeights weights{opacity, kFullWeight - opacity, Rounding::kEachTerm};
    const uint32_t* word = words_.data();
    ScreenLine line;
    for (int top = area.y; top < area.Bottom(); top += kWord.h) {
      for (int left = 0; left < area.w; left += kWord.w) {
        // A draw has only 15 bits; the shift gives every other grain its full range.
        uint32_t greys = *word++ << 1;
        for (int x = left; x < left + kWord.w; x += 2, greys >>= 8) {
          line[x] = line[x + 1] = (greys & 0xFF) * greyUnit;
        }
      }
      for (int y = top; y < top + kWord.h; ++y) {
        Pixel* row = GetScreenRow(y) + area.x;
        MixRow(row, line.data(), row, weights, area.w);
      }
    }
  }

  std::array<uint32_t, kScreenPixels / kWordPixels> words_{};
  /// Only one word of each pair changes in a frame, the two in turn.
  int renewedWord_ = 0;
};

struct RandomMosaicParams {
  int32_t frames = 10000;
  int32_t blockWidth = 16;
  int32_t blockHeight = 16;
  // The area is the whole screen, whatever a script asks for.
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  void Correct() {
    left = top = 0;
    right = kScreenWidth;
    bottom = kScreenHeight;
  }
};

/// Fills each whole block of the screen with the colour of a random pixel inside it.
class CEffectRandomMosaic : public Effect<RandomMosaicParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const Size block{std::max(p.blockWidth, 1), std::max(p.blockHeight, 1)};
    const Size covered{p.right - p.right % block.w, p.bottom - p.bottom % block.h};
    if (covered.w == 0 || covered.h == 0) return;

    const Samples samples = DrawSamples(block);
    size_t blockCount = 0;
    ScreenLine line;
    for (int top = 0; top < covered.h; top += block.h) {
      for (int left = 0; left < covered.w; left += block.w) {
        const Point sample = Point{left, top} + samples[blockCount++ % samples.size()];
        std::fill_n(&line[left], block.w, GetScreenRow(sample.y)[sample.x]);
      }
      for (int y = top; y < top + block.h; ++y) {
        std::copy_n(line.data(), covered.w, GetScreenRow(y));
      }
    }
  }

 private:
  /// Places inside a block, used in turn. Their number is prime, so that rows do not repeat.
  using Samples = std::array<Point, 101>;

  static Samples DrawSamples(Size block) {
    Samples samples;
    for (Point& sample : samples) {
      const int bits = Random() & 0x3FFF;
      sample = {(bits & 0xFF) % block.w, (bits >> 8) % block.h};
    }
    return samples;
  }
};

}  // namespace

EffectTable GetNoiseEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectNoise>(kEffectNoise, "Static"),
      Entry<CEffectRandomMosaic>(kEffectRandomMosaic, "Random mosaic"),
  };
  return kEffects;
}

}  // namespace hextale
