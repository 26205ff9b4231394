// A tint like surf on a beach: it reaches leftwards from a straight border to two wavy edges that
// come and go. Between the two edges it is half as deep.
#include <cmath>

#include "base/arithmetic.h"
#include "base/random.h"
#include "effects/common/effect.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

// The steps that make a turn.
constexpr int kCurlTurn = 8192;
// At a speed of 30 an edge comes and goes once in about 68 steps.
constexpr int kWidthTurn = 2048;

struct WindingBandParams {
  int32_t frames = 20;
  int32_t opacity = 20;
  int32_t red = 128;
  int32_t green = 192;
  int32_t blue = 255;
  int32_t firstRow = 0;
  int32_t rows = kScreenHeight;
  int32_t widthSpeed1 = 30;
  int32_t widthSpeed2 = 43;
  int32_t width1 = 300;
  int32_t width2 = 250;
  int32_t curlPercent1 = 100;
  int32_t curlPercent2 = 100;
  int32_t borderX = 700;   ///< At the bottom of the screen.
  int32_t topScale = 100;  ///< In percent of the scale at the bottom.

  void Correct() {
    opacity = std::clamp(opacity, 0, 100);
    // Only the upper end is limited; with a negative number the loop in Draw does not run.
    rows = std::min(rows, kScreenHeight);
    widthSpeed1 = std::max(widthSpeed1, 1);
    widthSpeed2 = std::max(widthSpeed2, 1);
    topScale = std::max(topScale, 1);
  }
};

/// One of the waves whose sum is the shape of an edge.
struct Curl {
  // In pixels. The three of the first edge add up to 61 at most, those of the second to 63, before
  // the curl percentage.
  double amplitude;
  double radiansPerScreen;
  int speed;
  int phase = 0;
};

struct Edge {
  std::array<Curl, 3> curls;
  int widthPhase = 0;

  void Advance(int32_t widthSpeed) {
    // A negative speed lets the curl run the other way along the edge.
    for (Curl& curl : curls) curl.phase = Wrap(curl.phase + curl.speed, kCurlTurn);
    widthPhase = Wrap(widthPhase + widthSpeed, kWidthTurn);
  }

  /// Swings between nothing and `fullWidth`.
  double GetWidth(int32_t fullWidth) const {
    // For a full width of 300, phase 0 gives 300, a quarter turn (512) gives 150 and half a turn
    // (1024) gives 0.
    return (std::cos(kShortTurn * widthPhase / kWidthTurn) + 1.0) * fullWidth * 0.5;
  }

  double SumCurls(double row) const {
    constexpr double kTurn = 6.2831852;
    double sum = 0;
    for (const Curl& curl : curls) {
      sum += curl.amplitude *
             std::cos(row / kScreenHeight * curl.radiansPerScreen + kTurn * curl.phase / kCurlTurn);
    }
    return sum;
  }
};

void TintSpan(Pixel* row, int begin, int end, const WindingBandParams& p, int percent) {
  const Pixel tint = ToPixel(
      {MulDiv(p.red, percent, 100), MulDiv(p.green, percent, 100), MulDiv(p.blue, percent, 100)});
  // The tint is already scaled by the percentage, so it is added at full weight and only the old
  // pixel is weakened. At 20 percent, 102 of 128 parts are kept, which makes a weight of 204.
  const int keptOf128 = (100 - percent) * 128 / 100;
  MixColorRow(row + begin, row + begin, tint, {2 * keptOf128, kFullWeight}, end - begin);
}

class CEffectWindingBand : public Effect<WindingBandParams> {
 public:
  static constexpr EffectTraits kTraits{.redrawsAtEnd = true};

  CEffectWindingBand(CEffectLayers& layers, int number, const EffectTraits& traits)
      : Effect(layers, number, traits) {
    for (Edge& edge : edges_) {
      for (Curl& curl : edge.curls) curl.phase = Random() % kCurlTurn;
    }
    // The widths are drawn after all six curl phases; another order would give other shapes for
    // the same random sequence.
    for (Edge& edge : edges_) edge.widthPhase = Random() % kWidthTurn;
  }

  void Calc(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    // The phases belong to the effect object, not to the record, so each call moves the edges on
    // for every layer that shows them.
    edges_[0].Advance(p.widthSpeed1);
    edges_[1].Advance(p.widthSpeed2);
  }

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    // Correct leaves firstRow as it is, so it is brought onto the screen here, and the rows are
    // then cut to those below it.
    const int top = std::clamp(p.firstRow, 0, kScreenHeight - 1);
    const int rows = std::min(p.rows, kScreenHeight - top);
    for (int row = 0; row < rows; ++row) TintBandRow(p, row, top + row);
  }

 private:
  void TintBandRow(const Params& p, int row, int y) const {
    constexpr double kMiddle = kScreenWidth / 2.0;
    const double topScale = p.topScale * 0.01;
    // Runs from topScale at the top to nearly 1 at the bottom: with 50 percent, it is 0.75 halfway
    // down. At 100 percent it is 1 throughout and the border is vertical.
    const double scale = topScale + (1 - topScale) * y / kScreenHeight;
    // Scaled about the middle of the screen, so a smaller scale draws the border towards it.
    const double border = kMiddle + scale * (p.borderX - kMiddle);
    const auto column = [&](const Edge& edge, int32_t width, int32_t curlPercent) {
      const double x =
          border - scale * edge.GetWidth(width) - curlPercent * 0.01 * edge.SumCurls(row);
      return std::clamp(ToInt(x), 0, kScreenWidth);
    };
    // The widths swing independently, so the edges can cross; whichever is farther left counts as
    // the outer one. Given a list, std::minmax returns values, so the temporaries need not outlive
    // the call.
    const auto [outer, inner] = std::minmax(
        {column(edges_[0], p.width1, p.curlPercent1), column(edges_[1], p.width2, p.curlPercent2)});
    // The depth of two tints laid over each other, reached in one pass: 20 percent twice gives 40
    // - 4 = 36, and 100 stays 100.
    const int twiceTinted = 2 * p.opacity - p.opacity * p.opacity / 100;
    TintSpan(GetScreenRow(y), outer, inner, p, p.opacity);
    TintSpan(GetScreenRow(y), inner, std::clamp(ToInt(border), 1, kScreenWidth), p, twiceTinted);
  }

  /// Shared by all layers, and not saved.
  std::array<Edge, 2> edges_ = {
      Edge{{Curl{30.0, 33.2, -62}, Curl{21.0, -18.0, 121}, Curl{10.0, 16.7, 71}}},
      Edge{{Curl{30.0, 22.6, 105}, Curl{23.0, -17.1, 40}, Curl{10.0, 35.7, -90}}},
  };
};

}  // namespace

EffectTable GetWindingBandEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectWindingBand>(kEffectWindingBand, "Winding band")};
  return kEffects;
}

}  // namespace hextale
