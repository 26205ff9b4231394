// A lens flare: glowing discs and rings strung along a line that moves. All layers that run it show
// the orbs of the last Start.
#include <array>
#include <cmath>

#include "effects/common/chance.h"
#include "effects/common/effect.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

// OnStart rolls the size, colour and place of each orb once, and Draw then moves them all together
// by interpolating the two ends of the line. Each orb keeps its percentage of that line, so it
// shifts as the line turns and stretches. The orbs belong to the effect and not to the record, and
// Draw also counts down their blinking, so each layer that draws them brings the next blink
// nearer.
constexpr int kMaxOrbs = 20;
/// The orbs are spread over this much of the line, so the last ones lie beyond its end.
constexpr int kSpreadPercent = 150;

struct OrbParams {
  int32_t frames = 20;
  int32_t count = 10;
  int32_t startFromX = 120;
  int32_t startFromY = kScreenHeight - 40;
  int32_t startToX = -100;
  int32_t startToY = -100;
  int32_t endFromX = kScreenWidth - 200;
  int32_t endFromY = kScreenHeight * 3 / 4;
  int32_t endToX = kScreenWidth / 2;
  int32_t endToY = kScreenHeight / 2;
  int32_t maxRings = 2;  ///< Always this default; see kTraits.

  // The upper limit is the size of orbs_. It also keeps the spread per orb at 150 / 20 = 7 or
  // more, so MakeDisc has no remainder by zero.
  void Correct() { count = std::clamp(count, 1, kMaxOrbs); }
};

struct Orb {
  int placePercent = 0;
  int radius = 0;
  int innerRadius = 0;  ///< 0 for a disc.
  Rgb color;
  int framesToBlink = 0;
};

Rgb PickColor(int least, int range) {
  Rgb color;
  for (int32_t* channel : {&color.r, &color.g, &color.b}) *channel = Random() % range + least;
  return color;
}

Orb MakeDisc(int index, int count) {
  Orb orb;
  // Each orb gets its own stretch of the line, so they stay in order: of 10, the first lies at 15
  // to 29 percent and the last at 150 to 164.
  orb.placePercent = Random() % (kSpreadPercent / count) + kSpreadPercent * (index + 1) / count;
  orb.radius = index == count - 1 ? Random() % 12 + 12 : Random() % 64 + 16;
  orb.color = PickColor(24, 64);
  return orb;
}

void TurnIntoRing(Orb& orb) {
  orb.radius = Random() % 64 + 72;
  // The ring is 20 to 35 pixels thick. As the radius is at least 72, the inner one is at least 37
  // and can't be mistaken for the 0 of a disc.
  orb.innerRadius = orb.radius - Random() % 16 - 20;
  orb.color = PickColor(10, 24);
}

// The row must not lie outside the radius, or the root is of a negative number. Radius 5 and row 3
// give 4.
int GetHalfWidth(int radius, int row) { return RoundToInt(std::sqrt(radius * radius - row * row)); }

void DrawOrb(const Orb& orb, Point center) {
  for (int row = -orb.radius; row <= orb.radius; ++row) {
    const auto light = [&](int32_t left, int32_t end) {
      AddColorBox({left, center.y + row, end - left, 1}, orb.color);
    };
    const int outer = GetHalfWidth(orb.radius, row);
    // Rows above and below the hole are lit in one piece. This test also keeps GetHalfWidth from
    // getting a row outside the inner radius.
    if (orb.innerRadius == 0 || Magnitude(row) > orb.innerRadius) {
      light(center.x - outer, center.x + outer + 1);
      continue;
    }
    const int inner = GetHalfWidth(orb.innerRadius, row);
    light(center.x - outer, std::min(center.x - inner, kScreenWidth - 1));
    light(center.x + inner, std::min(center.x + outer, kScreenWidth - 1));
  }
}

class CEffectOrbs : public Effect<OrbParams> {
 public:
  // The ring limit is not taken from a script: an eleventh argument is dropped like any surplus.
  static constexpr EffectTraits kTraits{
      .takenArguments = 10, .redrawsAtEnd = true, .restartArguments = 32};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    for (int i = 0, rings = 0; i < p.count; ++i) {
      Orb& orb = orbs_[i] = MakeDisc(i, p.count);
      // The third orb from the end becomes a ring if the limit still allows it, so a flare of
      // three or more has at least one, whatever the chance gives.
      if (rings < p.maxRings && (RandomPercent(18) || i == p.count - 3)) {
        TurnIntoRing(orb);
        ++rings;
      }
      orb.framesToBlink = Random() % 30 + 20;
    }
  }

  void Calc(EffectLayerRecord& record, int) override {
    // The frame stops at the count, so the line rests at its final place.
    record.frame = std::min(record.frame, record.frameCount);
  }

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const Point start{Interpolate(record, p.startFromX, p.startToX),
                      Interpolate(record, p.startFromY, p.startToY)};
    const Point end{Interpolate(record, p.endFromX, p.endToX),
                    Interpolate(record, p.endFromY, p.endToY)};
    const Point line = end - start;
    for (Orb& orb : std::span(orbs_).first(p.count)) {
      // An orb is left out for a single frame: a counter of 20 gives 19 frames of light, then a
      // dark one, in which the next 30 to 89 are rolled.
      if (orb.framesToBlink-- <= 1) {
        orb.framesToBlink = Random() % 60 + 30;
        continue;
      }
      DrawOrb(orb, start + Point{MulDiv(orb.placePercent, line.x, 100),
                                 MulDiv(orb.placePercent, line.y, 100)});
    }
  }

 private:
  std::array<Orb, kMaxOrbs> orbs_;
};

}  // namespace

EffectTable GetOrbEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectOrbs>(kEffectOrbs, "Orbs")};
  return kEffects;
}

}  // namespace hextale
