// A colour-keyed picture whose opacity depends on the screen row.
#include <algorithm>
#include <array>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "effects/common/picture_rows.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

/// The opacity runs in straight lines from the top of the screen over four rows to its bottom.
struct AlphaProfileParams {
  int32_t frames = 20;
  int32_t unused = 1;
  int32_t topPercent = 0;
  int32_t percent1 = 50;
  int32_t percent2 = 100;
  int32_t percent3 = 100;
  int32_t percent4 = 50;
  int32_t bottomPercent = 0;
  int32_t row1 = 100;
  int32_t row2 = 200;
  int32_t row3 = 280;
  int32_t row4 = 380;

  // Each row is clamped against the one just corrected, so the order of these lines matters: the
  // four rows end up ascending within 0 to kScreenHeight. A row2 of 100 after a row1 of 150
  // becomes 150, and the opacity then jumps there instead of running.
  void Correct() {
    row1 = std::clamp(row1, 0, kScreenHeight);
    row2 = std::clamp(row2, row1, kScreenHeight);
    row3 = std::clamp(row3, row2, kScreenHeight);
    row4 = std::clamp(row4, row3, kScreenHeight);
  }
};

std::array<int, kScreenHeight> MakeRowWeights(const AlphaProfileParams& p) {
  const struct {
    int row;
    int percent;
  } knots[] = {{0, p.topPercent},    {p.row1, p.percent1}, {p.row2, p.percent2},
               {p.row3, p.percent3}, {p.row4, p.percent4}, {kScreenHeight, p.bottomPercent}};
  std::array<int, kScreenHeight> weights;
  for (size_t i = 1; i < std::size(knots); ++i) {
    const auto& from = knots[i - 1];
    const auto& to = knots[i];
    // The stretches are half-open and meet at the knots, so with corrected rows each weight is
    // written exactly once, although the array starts uninitialised. Two knots on one row leave
    // nothing to loop over, which also keeps a zero divisor from MulDiv. With the defaults, row
    // 150 gets 50 + 50 * 50 / 100 = 75 percent.
    for (int y = from.row; y < to.row; ++y) {
      const int change = MulDiv(y - from.row, to.percent - from.percent, to.row - from.row);
      weights[y] = PercentToWeight(from.percent + change);
    }
  }
  return weights;
}

class CEffectAlphaProfile : public Effect<AlphaProfileParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .restartArguments = 16};
  using Effect::Effect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture) return;
    const auto weights = MakeRowWeights(record.Read<Params>());
    // The picture's first pixel sets the colour that stays see-through.
    const Pixel key = picture->GetPixels()[0];
    std::array<Pixel, kScreenWidth> mixed;
    ForEachVisibleRow(*picture, record.dest.Origin(), [&](const VisibleRow& row) {
      const int weight = weights[row.onScreen.y];
      const MixWeights mix{weight, kFullWeight - weight, Rounding::kEachTerm};
      // Key pixels are mixed too, so the result goes to a buffer first; the copy then tests the
      // unmixed pixels, since a mixed one no longer shows whether it was the key.
      MixRow(mixed.data(), row.pixels, row.screen, mix, row.count);
      CopyKeyedRow(row.screen, mixed.data(), row.pixels, key, row.count);
    });
  }
};

}  // namespace

EffectTable GetAlphaProfileEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectAlphaProfile>(kEffectAlphaProfile, "Alpha profile")};
  return kEffects;
}

}  // namespace hextale
