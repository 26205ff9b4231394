// A white glow along both sides of the screen, as around a dream. Its wavy edges follow a clock
// that every layer which runs it advances.
#include <array>
#include <cmath>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "effects/common/lighting.h"

namespace hextale {
namespace {

constexpr int32_t kLastTick = 100'000'000;
/// From the screen's side to the mean place of an edge, and from there on to the glow's end.
constexpr int kInset = 64;
constexpr int kTaperRows = 100;
/// The top corners close in no further than this column, although it is not the screen's middle.
constexpr int kTopMeeting = 320;

/// A wave that travels along an edge while its height swells and ebbs.
struct EdgeWave {
  double height;
  double swellSpeed;
  double swellPhase;
  double halfTurnsPerTick;
  double phase;
  double anglePerRow;

  double GetAmplitude(int32_t tick) const {
    return (std::cos(tick * swellSpeed + swellPhase) + 1.5) * height;
  }
  double GetAngle(int32_t tick, int row) const {
    return tick * halfTurnsPerTick * kShortPi + phase + row * anglePerRow;
  }
};

using EdgeWaves = std::array<EdgeWave, 2>;
constexpr EdgeWaves kLeftWaves{
    {{15, 0.3, 2, 0.0345698, 0, 0.05145735}, {23, 0.22, 3, 0.002178934, 4, 0.0362343}}};
constexpr EdgeWaves kRightWaves{
    {{17, 0.27, 5, 0.04425678, 11, 0.053232}, {20, 0.19, 7, 0.001234786, 15, 0.03417}}};

/// A column for each row of the screen.
using Edge = std::array<int, kScreenHeight>;

Edge MakeEdge(const EdgeWaves& waves, int32_t tick, int meanColumn) {
  const double first = waves[0].GetAmplitude(tick);
  const double second = waves[1].GetAmplitude(tick);
  Edge edge;
  for (int y = 0; y < kScreenHeight; ++y) {
    edge[y] = meanColumn + RoundToInt(first * std::cos(waves[0].GetAngle(tick, y)) +
                                      second * std::cos(waves[1].GetAngle(tick, y)));
  }
  return edge;
}

/// Moves both edges inwards in a row that lies `depth` rows into a taper.
void CloseIn(int& left, int& right, int depth, int gap, int meeting) {
  const int shift = ToInt(std::sin(depth * 0.0025 * kShortTurn) * gap * 0.4);
  left = std::min(left + shift, meeting - 1);
  right = std::max(right - shift, meeting + 1);
}

void RoundCorners(Edge& left, Edge& right) {
  constexpr int kBottom = kScreenHeight - kTaperRows;
  const int topGap = right[kTaperRows] - left[kTaperRows];
  const int bottomGap = right[kBottom - 1] - left[kBottom - 1];
  for (int i = 0; i < kTaperRows; ++i) {
    CloseIn(left[i], right[i], kTaperRows - i, topGap, kTopMeeting);
    CloseIn(left[kBottom + i], right[kBottom + i], i, bottomGap, bottomGap / 2);
  }
}

using Ramp = std::array<Pixel, kScreenWidth>;

/// It brightens to the right by four levels for each pair of pixels.
constexpr Ramp kRisingRamp = [] {
  Ramp ramp{};
  for (int x = 0; x < kScreenWidth; ++x) ramp[x] = GreyPixel(x / 2 * 4);
  return ramp;
}();

constexpr Ramp kFallingRamp = [] {
  Ramp ramp = kRisingRamp;
  std::reverse(ramp.begin(), ramp.end());
  return ramp;
}();

class CEffectGlowBorder : public EffectBase {
 public:
  static constexpr EffectTraits kTraits{
      .fixedFrames = 99999, .redrawsAtEnd = true, .restartArguments = 3};
  using EffectBase::EffectBase;

  void Draw(EffectLayerRecord&, int) override {
    if (++tick_ > kLastTick) tick_ = 0;
    Edge left = MakeEdge(kLeftWaves, tick_, kInset);
    Edge right = MakeEdge(kRightWaves, tick_, kScreenWidth - kInset);
    RoundCorners(left, right);
    for (int y = 0; y < kScreenHeight; ++y) {
      const int leftPair = (left[y] + kInset) / 2;
      const int rightPair = (right[y] - kInset) / 2;
      AddLightRow({2 * (leftPair + 1) - kScreenWidth, y}, kFallingRamp);
      AddLightRow({2 * rightPair, y}, kRisingRamp);
    }
  }

 private:
  void StoreParams(EffectLayerRecord&, EffectArguments) const override {}

  int32_t tick_ = 0;
};

}  // namespace

EffectTable GetGlowBorderEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectGlowBorder>(kEffectGlowBorder, "Glow border")};
  return kEffects;
}

}  // namespace hextale
