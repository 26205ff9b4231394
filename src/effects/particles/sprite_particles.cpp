// A flock of animated sprites that flies across the screen. The cells of the sheet count in reading
// order, with the animation of each kind in consecutive ones. Each layer has its own particles.
#include <array>

#include "effects/common/effect.h"
#include "effects/particles/particle.h"
#include "effects/particles/sprite_sheet.h"

namespace hextale {
namespace {

// Draw does the whole work of a frame: it moves each particle of the layer's flock, then shows
// those that are alive and in view, as opaque as the easing says. A layer that is hidden, over or
// without a fitting sheet therefore freezes its flock. The flocks belong to the effect and not to
// the record, so they outlast a Start that asks to keep them, while other Starts spawn the flock
// anew. Positions and velocities are in hundredths of a pixel.
constexpr int kParticlesPerLayer = 300;
constexpr int kSubpixels = 100;

struct SpriteParticleParams {
  static constexpr int32_t kHidden = -1;

  int32_t frames = 20;
  int32_t count = 100;
  CellParam<100> cell;
  int32_t visibility = 0;
  int32_t kinds = 1;
  int32_t spawnX = 600;
  int32_t spawnY = 300;
  int32_t spread = 100;
  int32_t speedX = -100;
  int32_t speedY = 10;
  int32_t respawns = 0;
  int32_t keepsParticles = 0;
  int32_t reserve = 0;
  int32_t toPercent = 100;
  int32_t fromPercent = 100;
  int32_t swayPercent = 100;
  int32_t swayPeriod = 50;
  int32_t animationSteps = 1;
  int32_t mayReverse = 1;
  Easing easing;

  // The reserve comes first because it lowers the limit of the count: a reserve of 50 leaves 250.
  // Held to 299 at most, it leaves room for at least one particle. The animation steps are a
  // divisor in Step and so must not be 0.
  void Correct() {
    reserve = std::clamp(reserve, 0, kParticlesPerLayer - 1);
    count = std::clamp(count, 1, kParticlesPerLayer - reserve);
    kinds = std::max(kinds, 1);
    animationSteps = std::max(animationSteps, 1);
  }

  /// Where a sprite's centre can be while some of it is on the screen.
  Rect GetBounds() const {
    const Point half = cell.GetHalf();
    return {-half.x, -half.y, kScreenWidth + 2 * half.x, kScreenHeight + 2 * half.y};
  }
};

struct SpriteParticle : Particle {
  int32_t cell = 0;
  bool reversed = false;
};

void Spawn(SpriteParticle& particle, const SpriteParticleParams& p) {
  const auto scatter = [&](int32_t corner) {
    // The area reaches from half the spread before the given point to one and a half times the
    // spread after it: 600 with a spread of 100 gives 550 to 749.
    return (Remainder(Random(), 2 * p.spread) + corner - p.spread / 2) * kSubpixels;
  };
  particle.alive = true;
  // One draw picks both the kind and the step to begin with: with 4 steps, cell 6 is step 2 of
  // kind 1.
  particle.cell = RandomWithin(p.animationSteps * p.kinds);
  particle.position.x = scatter(p.spawnX);
  particle.position.y = scatter(p.spawnY);
  particle.PickVelocity({p.speedX * kSubpixels, p.speedY * kSubpixels});
  particle.BeginSway(RandomAround(p.swayPeriod) + 2);
  particle.reversed = p.mayReverse && RandomPercent(50);
}

void Step(SpriteParticle& particle, const SpriteParticleParams& p) {
  // A dead particle comes back here, and then takes its first step in the same frame.
  if (!particle.alive && p.respawns) Spawn(particle, p);
  if (!particle.alive) return;
  const int32_t step = particle.cell % p.animationSteps;
  // Only the step within the kind wraps round: with 4 steps, cell 7 goes on to 4, and in reverse 4
  // goes to 7.
  particle.cell += Wrap(step + (particle.reversed ? -1 : 1), p.animationSteps) - step;

  const double sway = particle.AdvanceSway();
  const auto stray = [&](double speed) {
    // Pixels times percent already gives hundredths of a pixel, so nothing is divided by 100: a
    // speed of 100 at 100 percent strays by up to 2000, or 20 pixels.
    return RoundToInt(sway * (speed * p.swayPercent) * Particle::kSwayShare);
  };
  // The mean speed turned by a right angle, so the sway goes across the course and not along it.
  const Point across{stray(-p.speedY), stray(p.speedX)};
  particle.position = particle.position + particle.velocity + across;
  particle.DieIfPast(p.GetBounds(), kSubpixels);
}

void DrawParticle(const SpriteParticle& particle, const SpriteParticleParams& p,
                  const CPicture& sheet, int percent) {
  const Point center = particle.GetPixel(kSubpixels);
  if (!particle.alive || !p.GetBounds().Contains(center)) return;
  // Draw has made sure that the first cell isn't empty and fits into the sheet, so there is at
  // least one column. With 5 columns, cell 7 is column 2 of row 1.
  const int columns = sheet.GetWidth() / p.cell.w;
  const Rect source = p.cell.GetRect(particle.cell % columns, particle.cell / columns);
  if (percent >= 100) {
    sheet.Put(center - p.cell.GetHalf(), source, true);
  } else {
    sheet.PutTranslucent(center - p.cell.GetHalf(), source, percent);
  }
}

class CEffectSpriteParticles : public Effect<SpriteParticleParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};

  CEffectSpriteParticles(CEffectLayers& layers, int number, const EffectTraits& traits)
      : Effect(layers, number, traits) {
    // Every flock is filled with particles of the default parameters, so a layer whose first Start
    // keeps its particles has some to show.
    for (auto& flock : flocks_) {
      for (SpriteParticle& particle : flock) Spawn(particle, {.mayReverse = 0});
    }
  }

  /// The length is stored as the layer's frame count alone.
  bool Start(EffectLayerRecord& record, EffectArguments arguments, int layer) override {
    const int32_t untouched = record.params[0];
    Effect::Start(record, arguments, layer);
    record.params[0] = untouched;
    return true;
  }

  // The first parameter doesn't hold the length, as Start puts its old value back. It has to be
  // filled in from the frame count before the parameters can serve as arguments again.
  void Resume(EffectLayerRecord& record, int layer) override {
    auto saved = record.params;
    saved[0] = record.frameCount;
    Start(record, saved, layer);
  }

  void OnStart(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    if (p.keepsParticles) return;
    for (SpriteParticle& particle : GetFlock(layer, p)) Spawn(particle, p);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    // A frame count of 0 still shows frame 0.
    if (record.frame >= std::max(record.frameCount, 1) || p.visibility == Params::kHidden) return;
    const CPicture* sheet = FindOwnPicture(layer);
    const Rect firstCell = p.cell.GetRect(0, 0);
    if (!sheet || firstCell.IsEmpty() || !sheet->GetRect().Contains(firstCell)) return;

    const std::span flock = GetFlock(layer, p);
    // The flock moves before the opacity is looked at, so it flies on while it is faded out.
    for (SpriteParticle& particle : flock) Step(particle, p);
    const int32_t percent = Ease(record, p.fromPercent, p.toPercent, p.easing);
    if (percent < 1) return;
    for (const SpriteParticle& particle : flock) DrawParticle(particle, p, *sheet, percent);
  }

 private:
  std::span<SpriteParticle> GetFlock(int layer, const Params& p) {
    // Particles past the count are neither moved nor changed. They show up again as they were if a
    // later Start keeps the particles and raises the count.
    return std::span(flocks_[layer]).first(p.count);
  }

  std::array<std::array<SpriteParticle, kParticlesPerLayer>, kLayerCount> flocks_;
};

}  // namespace

EffectTable GetSpriteParticleEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectSpriteParticles>(kEffectSpriteParticles, "Sprite particles")};
  return kEffects;
}

}  // namespace hextale
