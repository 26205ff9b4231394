// Sprites on a random walk, which vanish now and then and turn up elsewhere. The sheet has a column
// for each kind and a row for each step of the animation.
#include <array>

#include "effects/common/chance.h"
#include "effects/particles/sprite_sheet.h"
#include "effects/particles/sprite_swarm.h"

namespace hextale {
namespace {

// Sprites live through spells of being shown and hidden, and take a random step in each frame of
// both. The swarm base calls Launch for each sprite at the start, Step in each Calc and PutSprite
// in each Draw, and keeps the sprites in the record between those calls. EffectWanderers does the
// timing, the animation and the walk, and leaves the edges to OnPlaced and OnMoved. These run
// after the sprite has been placed or moved, so that the edge has the last word on its position.
enum class Edge : int32_t { kNone, kTop, kRight, kBottom, kLeft };

struct WanderParams {
  static constexpr int kMaxSprites = 16;

  int32_t frames = kEndlessFrames;
  CellParam<32> cell;
  int32_t count = 1;
  int32_t edges = 0;  ///< What this means is up to the effect.
  int32_t kinds = 1;
  int32_t animationSteps = 1;
  int32_t framesPerStep = 1;
  int32_t shownFrames = 30;
  int32_t hiddenFrames = 0;
  int32_t stride = 10;
  int32_t edgeChangeChance = 100;

  // The record has room for 16 sprites. A count of zero or less is let through, and then no sprite
  // is stepped or drawn.
  void Correct() {
    frames = kEndlessFrames;
    count = std::min(count, kMaxSprites);
  }
};

// These fields are stored in the record as they stand, so a change to their order or size changes
// what is saved.
struct Wanderer {
  int32_t shownLeft;
  int32_t hiddenLeft;
  Point center;
  int32_t animationStep;
  int32_t framesInStep;
  Edge edge;
  int32_t unused;
};

void Place(Wanderer& sprite, const WanderParams& p, bool mayStartHidden) {
  // A sprite starts hidden as often as the hidden time's share of the whole: with 30 frames shown
  // and 10 hidden, one time in four.
  const bool hidden = RandomWithin(p.shownFrames + p.hiddenFrames) >= p.shownFrames;
  sprite.animationStep = 0;
  sprite.framesInStep = 0;
  // A sprite that turns up again gets at least one frame, or it would go straight back into
  // hiding.
  sprite.shownLeft = mayStartHidden && hidden ? 0 : std::max(RandomAround(p.shownFrames), 1);
  sprite.hiddenLeft = std::max(RandomAround(p.hiddenFrames), 1);
  sprite.center.x = Random() % kScreenWidth;
  sprite.center.y = Random() % kScreenHeight;
}

// The centre stays half a sprite inside the screen, so a sprite 32 high sits at y = 16 on the top
// edge. Only one coordinate is set, which leaves the sprite free to wander along the edge; kNone
// changes nothing.
void MoveOntoEdge(Wanderer& sprite, Edge edge, const WanderParams& p) {
  const Point half = p.cell.GetHalf();
  if (edge == Edge::kTop) sprite.center.y = half.y;
  if (edge == Edge::kRight) sprite.center.x = kScreenWidth - half.x;
  if (edge == Edge::kBottom) sprite.center.y = kScreenHeight - half.y;
  if (edge == Edge::kLeft) sprite.center.x = half.x;
}

/// Whether the time has come to turn up elsewhere.
bool CountDown(Wanderer& sprite) {
  // The hidden time runs only once the shown time is used up. With 2 and 1 left, the second call
  // ends the showing and the third returns true, so the sprite is missing for one frame.
  if (sprite.shownLeft <= 0) return sprite.hiddenLeft-- <= 1;
  --sprite.shownLeft;
  return false;
}

void Animate(Wanderer& sprite, const WanderParams& p) {
  // With 3 frames per step, the third call moves on. At 1 or less, each call does.
  if (p.animationSteps <= 1 || ++sprite.framesInStep < p.framesPerStep) return;
  sprite.framesInStep = 0;
  if (++sprite.animationStep >= p.animationSteps) sprite.animationStep = 0;
}

int32_t Stray(int32_t position, int32_t stride, int32_t limit) {
  // A stride of 10 draws from 21 values, -10 to 10. The divisor is odd and so can't be 0, and at
  // the border of the screen the walk is held back.
  return std::clamp(position + Random() % (2 * stride + 1) - stride, 0, limit - 1);
}

/// All but how the sprites keep to the edges of the screen.
class EffectWanderers : public EffectSpriteSwarm<WanderParams, Wanderer> {
 public:
  using EffectSpriteSwarm::EffectSpriteSwarm;

 private:
  virtual void OnPlaced(Wanderer& sprite, const Params& p, bool atStart) const = 0;
  virtual void OnMoved(Wanderer& sprite, const Params& p) const = 0;

  void Launch(Wanderer& sprite, const Params& p) const override {
    Place(sprite, p, true);
    OnPlaced(sprite, p, true);
  }

  void Step(Wanderer& sprite, const Params& p) const override {
    if (CountDown(sprite)) {
      Place(sprite, p, false);
      OnPlaced(sprite, p, false);
    }
    Animate(sprite, p);
    sprite.center.x = Stray(sprite.center.x, p.stride, kScreenWidth);
    sprite.center.y = Stray(sprite.center.y, p.stride, kScreenHeight);
    OnMoved(sprite, p);
  }

  void PutSprite(const CPicture& sheet, const Wanderer& sprite, int index,
                 const Params& p) const override {
    if (sprite.shownLeft <= 0) return;
    // The kinds take turns by index: with 3 kinds, sprite 5 uses column 2.
    sheet.Put(sprite.center - p.cell.GetHalf(),
              p.cell.GetRect(Remainder(index, p.kinds), sprite.animationStep), true);
  }
};

/// One of the edges whose bits are set: 1 top, 2 right, 4 bottom, 8 left.
Edge PickEdge(int32_t bits) {
  std::array<Edge, 4> candidates{};
  int count = 0;
  for (int32_t bit = 1; const Edge edge : {Edge::kTop, Edge::kRight, Edge::kBottom, Edge::kLeft}) {
    // A single edge is returned without a draw. A set such as 6 runs through the loop, gathers
    // right and bottom, and is decided by one draw.
    if (bits == bit) return edge;
    if (bits & bit) candidates[count++] = edge;
    bit *= 2;
  }
  return count == 0 ? Edge::kNone : candidates[Random() % count];
}

/// `edges` is a set, and each sprite changes among them.
class CEffectWanderingSprites : public EffectWanderers {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using EffectWanderers::EffectWanderers;

 private:
  void OnPlaced(Wanderer& sprite, const Params& p, bool atStart) const override {
    // A sprite that turns up later keeps the edge it had; the OnMoved at the end of the same Step
    // puts it there.
    if (!atStart) return;
    sprite.edge = PickEdge(p.edges);
    MoveOntoEdge(sprite, sprite.edge, p);
  }

  void OnMoved(Wanderer& sprite, const Params& p) const override {
    if (p.edges == 0) return;
    // A new edge takes effect at once: the sprite jumps to it in this frame, keeping its other
    // coordinate. The draw may also give the same edge again.
    if (RandomRarely(p.edgeChangeChance)) sprite.edge = PickEdge(p.edges);
    MoveOntoEdge(sprite, sprite.edge, p);
  }
};

/// `edges` is the one Edge that all sprites keep to.
class CEffectWanderingSpritesBounded : public EffectWanderers {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .restartArguments = 16};
  using EffectWanderers::EffectWanderers;

 private:
  // Without this, sprites would show away from their edge until their first Step.
  void OnPlaced(Wanderer& sprite, const Params& p, bool) const override { OnMoved(sprite, p); }

  void OnMoved(Wanderer& sprite, const Params& p) const override {
    // Here the number is an Edge and not a bit, so 4 means left, where the set of bits has bottom.
    // A number that is no Edge matches none of the tests and leaves the sprites free.
    MoveOntoEdge(sprite, Edge{p.edges}, p);
  }
};

}  // namespace

EffectTable GetWanderingSpriteEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectWanderingSprites>(kEffectWanderingSprites, "Wandering sprites"),
      Entry<CEffectWanderingSpritesBounded>(kEffectBoundedWanderingSprites, "Sprites on an edge"),
  };
  return kEffects;
}

}  // namespace hextale
