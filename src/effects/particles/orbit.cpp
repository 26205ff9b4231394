// Sprites that spiral about a point. The sheet has a column for each direction that a sprite can
// face and a row for each variant.
#include <array>

#include "base/arithmetic.h"
#include "effects/common/direction.h"
#include "effects/common/effect.h"
#include "effects/common/endless.h"
#include "effects/particles/sprite_sheet.h"

namespace hextale {
namespace {

// The place and look of each sprite are worked out afresh from its index and the record's frame,
// so no state is kept from one frame to the next. For each sprite, Draw turns these two into an
// age, the age into a radius and an angle, and the angle into a facing and a table entry that
// gives the offset from the centre. The record's frame is thus the one thing that drives the
// motion, and Calc looks after it.
constexpr int kUnitLength = 256;
/// Far more than can be told apart; it only keeps a bad count from stalling the game.
constexpr int kMaxSprites = 3600;

struct OrbitParams {
  int32_t frames = kEndlessFrames;
  CellParam<32> cell;
  int32_t variants = 1;
  int32_t facings = 1;
  int32_t count = 100;
  int32_t arms = 3;
  int32_t radiusSpeed = 7;
  int32_t angleSpeed = 15;
  int32_t startRadius = 0;
  int32_t endRadius = 1000;
  int32_t startFrame = 0;
  int32_t centerX = kScreenWidth / 2;
  int32_t centerY = kScreenHeight / 2;

  // The count is limited only from above: with zero or less, Draw's loop does not run, and
  // GetAngle's division by the count is not reached.
  void Correct() {
    frames = kEndlessFrames;
    count = std::min(count, kMaxSprites);
  }
};

int32_t GetRadius(const OrbitParams& p, int32_t age) {
  // The distance starts over at the end radius: from 0 to 1000 at speed 7, age 142 gives 994 and
  // age 143 gives 1. Equal radii make the divisor 1, so the radius stays fixed.
  const int32_t covered = p.radiusSpeed * age % std::max(Magnitude(p.endRadius - p.startRadius), 1);
  return p.endRadius < p.startRadius ? std::max(p.startRadius - covered, 0)
                                     : p.startRadius + covered;
}

int GetAngle(const OrbitParams& p, int sprite, int32_t age) {
  // With three arms, neighbouring sprites lie 120 degrees apart, plus a small share of the turn
  // that grows with the index.
  const int arm = Divide(kDegreesPerTurn, p.arms) * (sprite + 1);
  // The sum is 64 bits wide because the age has no limit. Wrapping keeps it a valid index for
  // directions_.
  return Wrap(arm + kDegreesPerTurn * sprite / p.count + int64_t{p.angleSpeed} * age,
              kDegreesPerTurn);
}

int GetFacing(const OrbitParams& p, int angle) {
  if (p.facings < 2) return 0;
  const int sector = kDegreesPerTurn / p.facings;
  // Half a sector is added so that each facing is centred on its direction: with 8 facings, 338 to
  // 359 and 0 to 22 degrees give 0. The last remainder matters when the facings don't divide the
  // turn: with 7, a quotient of 7 becomes 0.
  return Divide((sector / 2 + angle) % kDegreesPerTurn, sector) % p.facings;
}

std::array<Point, kDegreesPerTurn> MakeDirections() {
  std::array<Point, kDegreesPerTurn> directions;
  for (int degree = 0; degree < kDegreesPerTurn; ++degree) {
    const auto [x, y] = GetDirection(degree);
    directions[degree] = {RoundToInt(kUnitLength * x), RoundToInt(kUnitLength * y)};
  }
  return directions;
}

class CEffectOrbit : public Effect<OrbitParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Calc(EffectLayerRecord& record, int) override {
    KeepEndless(record, record.Read<Params>().startFrame);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* sheet = FindOwnPicture(layer);
    if (!sheet) return;
    const auto p = record.Read<Params>();
    const Point origin = Point{p.centerX, p.centerY} - p.cell.GetHalf();
    for (int i = 0; i < p.count; ++i) {
      // Each sprite is one frame older than the one before it, which strings them out along the
      // spiral. Those with a negative age are not out yet.
      const int32_t age = i + record.frame - p.startFrame;
      if (age < 0) continue;
      const int32_t radius = GetRadius(p, age);
      const int angle = GetAngle(p, i, age);
      const Point offset{MulDiv(radius, directions_[angle].x, kUnitLength),
                         MulDiv(radius, directions_[angle].y, kUnitLength)};
      sheet->Put(origin + offset, p.cell.GetRect(GetFacing(p, angle), Wrap(i, p.variants)), true);
    }
  }

 private:
  const std::array<Point, kDegreesPerTurn> directions_ = MakeDirections();
};

}  // namespace

EffectTable GetOrbitEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectOrbit>(kEffectOrbit, "Orbit")};
  return kEffects;
}

}  // namespace hextale
