// Sprites that drift to and fro within an area, like fish in a tank. The sheet has two columns for
// each kind, facing left and right, and a row for each step of the animation.
#include "effects/common/chance.h"
#include "effects/particles/sprite_sheet.h"
#include "effects/particles/sprite_swarm.h"

namespace hextale {
namespace {

struct FloatParams {
  static constexpr int kMaxSprites = 40;

  int32_t frames = kEndlessFrames;
  int32_t count = 1;
  CellParam<32> cell;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = kScreenWidth;
  int32_t height = kScreenHeight;
  int32_t kinds = 1;
  int32_t animationSteps = 1;
  int32_t framesPerStep = 1;
  int32_t slowest = 1;
  int32_t fastest = 3;
  int32_t turnChance = 100;

  void Correct() {
    frames = kEndlessFrames;
    count = std::min(count, kMaxSprites);
    fastest = std::max(fastest, slowest);
  }

  /// How far a sprite can move without leaving the area.
  Size GetPlay() const { return {width - cell.w, height - cell.h}; }
};

struct Floater {
  Point corner;
  int32_t speed;
  int32_t animationFrame;
};

void PickCourse(Floater& sprite, const FloatParams& p) {
  sprite.speed = RandomSign(p.slowest + RandomWithin(p.fastest - p.slowest + 1));
  sprite.animationFrame = 0;
}

void Drift(Floater& sprite, const FloatParams& p) {
  auto& [x, y] = sprite.corner;
  const Size play = p.GetPlay();
  if (RandomRarely(p.turnChance)) {
    PickCourse(sprite, p);
    y = std::min(std::max(y + Random() % 5 - 2, p.top), p.top + play.h);
  }
  x += sprite.speed;
  if (x < p.left) {
    x = p.left;
    sprite.speed = Magnitude(sprite.speed);
  }
  if (x > p.left + play.w) {
    x = p.left + play.w;
    sprite.speed = -Magnitude(sprite.speed);
  }
}

void Animate(Floater& sprite, const FloatParams& p) {
  const int32_t cycle = std::max(p.framesPerStep * p.animationSteps, 1);
  sprite.animationFrame = (sprite.animationFrame + 1) % cycle;
}

int32_t GetAnimationStep(const Floater& sprite, const FloatParams& p) {
  if (p.animationSteps < 2) return 0;
  return sprite.animationFrame / std::max(p.framesPerStep, 1) % p.animationSteps;
}

class CEffectFloatingSprites : public EffectSpriteSwarm<FloatParams, Floater> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using EffectSpriteSwarm::EffectSpriteSwarm;

 private:
  // So a sprite starts at the same place whatever the count.
  bool LaunchesEverySlot() const override { return true; }

  void Launch(Floater& sprite, const Params& p) const override {
    sprite.corner.x = p.left + RandomWithin(p.GetPlay().w);
    sprite.corner.y = p.top + RandomWithin(p.GetPlay().h);
    PickCourse(sprite, p);
  }

  void Step(Floater& sprite, const Params& p) const override {
    Drift(sprite, p);
    Animate(sprite, p);
  }

  void PutSprite(const CPicture& sheet, const Floater& sprite, int index,
                 const Params& p) const override {
    const int column = 2 * Wrap(index, p.kinds) + (sprite.speed > 0 ? 1 : 0);
    sheet.Put(sprite.corner, p.cell.GetRect(column, GetAnimationStep(sprite, p)), true);
  }
};

}  // namespace

EffectTable GetFloatingSpriteEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectFloatingSprites>(kEffectFloatingSprites, "Floating sprites")};
  return kEffects;
}

}  // namespace hextale
