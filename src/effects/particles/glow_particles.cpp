// Small soft blobs that brighten or darken the screen as they fly. The layers share one pool of
// them, of which each takes the range that its parameters name.
#include <array>

#include "effects/common/direction.h"
#include "effects/common/effect.h"
#include "effects/common/lighting.h"
#include "effects/particles/particle.h"

namespace hextale {
namespace {

constexpr int kPoolSize = 600;
constexpr int kSubpixelBits = 8;
constexpr int kSubpixels = 1 << kSubpixelBits;
constexpr int kBlobSize = 8;
constexpr int kBlobRadius = kBlobSize / 2;
/// Where a blob's centre can be while all of it is on the screen.
constexpr Rect kBounds{kBlobRadius, kBlobRadius, kScreenWidth - kBlobSize,
                       kScreenHeight - kBlobSize};

struct GlowParams {
  /// As the wind's angle: each particle sways across its own course.
  static constexpr int32_t kNoWind = -1;

  int32_t frames = 20;
  int32_t count = 100;
  int32_t spawnX = kScreenWidth;
  int32_t spawnY = kScreenHeight - 180;
  int32_t spawnWidth = 100;
  int32_t spawnHeight = 100;
  int32_t speedX = 100;
  int32_t speedY = 100;
  ChannelParams<255> color;  ///< A negative channel darkens.
  // If not 0, Step launches a dead particle again; otherwise it stays dead until a Start spawns
  // it.
  int32_t respawns = 0;
  // If not 0, a Start leaves the particles of its range as they are, flying or dead.
  int32_t keepsParticles = 0;
  int32_t first = 0;
  // The brightness the blobs have at the end, having begun at 100.
  int32_t toPercent = 100;
  int32_t swayPeriod = 15;
  int32_t windDegrees = kNoWind;
  int32_t swayAmplitude = 20;

  // Clamping count before first keeps first + count within the pool, as GetShare needs: a count of
  // 600 forces first to 0, and a count of 100 allows up to 500.
  void Correct() {
    count = std::clamp(count, 0, kPoolSize);
    first = std::clamp(first, 0, kPoolSize - count);
    spawnWidth = std::max(spawnWidth, 1);
    spawnHeight = std::max(spawnHeight, 1);
    swayPeriod = std::max(swayPeriod, 1);
  }
};

void Spawn(Particle& particle, const GlowParams& p) {
  particle.alive = true;
  particle.position.x = (RandomWithin(p.spawnWidth) + p.spawnX) * kSubpixels;
  particle.position.y = (RandomWithin(p.spawnHeight) + p.spawnY) * kSubpixels;
  particle.PickVelocity({p.speedX * kSubpixels, p.speedY * kSubpixels});
  // Periods vary from swayPeriod to about five times that, 15 to 75 by default, so the particles
  // don't sway in unison.
  particle.BeginSway(p.swayPeriod + RandomWithin(4 * p.swayPeriod));
}

// Picks the screen axis nearer to a right angle with the course: a velocity of (300, -100) sways
// up and down. When both parts are equal, the sway is sideways.
Vector GetAxisAcross(Point velocity) {
  return Magnitude(velocity.y) < Magnitude(velocity.x) ? Vector{0, 1} : Vector{1, 0};
}

// Respawning comes first and dying last, so a particle that dies here is not drawn in this frame
// and can return only in the next one. Dead particles neither move nor advance their sway.
void Step(Particle& particle, const GlowParams& p, Vector wind) {
  if (!particle.alive && p.respawns) Spawn(particle, p);
  if (!particle.alive) return;
  const double sway = particle.AdvanceSway() * p.swayAmplitude * kSubpixels;
  const auto [x, y] =
      p.windDegrees == GlowParams::kNoWind ? GetAxisAcross(particle.velocity) : wind;
  // The stray goes into the position but not into the velocity, so swaying changes neither the
  // course nor the axis that GetAxisAcross picks.
  const Point stray{RoundToInt(sway * x * Particle::kSwayShare),
                    RoundToInt(sway * y * Particle::kSwayShare)};
  particle.position = particle.position + particle.velocity + stray;
  particle.DieIfPast(kBounds, kSubpixels);
}

/// What a blob adds to each of its pixels.
using Blob = std::array<std::array<Rgb, kBlobSize>, kBlobSize>;

Blob MakeBlob(Rgb color, int percent) {
  // About twice the square of the distance from the centre, counted in half pixels.
  constexpr int kFalloff[kBlobSize / 2][kBlobSize / 2] = {
      {196, 148, 116, 100}, {148, 100, 68, 51}, {116, 68, 35, 20}, {100, 51, 20, 4}};
  // Folds 0 to 7 into 0, 1, 2, 3, 3, 2, 1, 0, so one quarter of the blob serves for all four.
  const auto fromRim = [](int i) { return std::min(i, kBlobSize - 1 - i); };
  Blob blob;
  for (int y = 0; y < kBlobSize; ++y) {
    for (int x = 0; x < kBlobSize; ++x) {
      const int falloff = kFalloff[fromRim(y)][fromRim(x)];
      // The falloff pulls a channel towards 0, and the clamp stops it from changing sign. At 100
      // percent, a channel of 100 gives 96 in the middle and 0 at the corner, where 100 - 196 is
      // below 0; a channel of -100 gives -96 and 0.
      const auto dim = [&](int32_t channel) {
        return channel >= 0 ? std::clamp(MulDiv(percent, channel - falloff, 100), 0, 255)
                            : std::clamp(MulDiv(percent, channel + falloff, 100), -255, 0);
      };
      blob[y][x] = {dim(color.r), dim(color.g), dim(color.b)};
    }
  }
  return blob;
}

// Writes columns and rows from center - 4 to center + 3 without clipping, so the caller must first
// check the centre against kBounds.
void DrawBlob(const Blob& blob, Point center) {
  for (int y = center.y - kBlobRadius; const auto& row : blob) {
    Pixel* screen = GetScreenRow(y++) + center.x - kBlobRadius;
    for (int x = 0; x < kBlobSize; ++x) screen[x] = OffsetPixel(screen[x], row[x]);
  }
}

class CEffectGlowParticles : public Effect<GlowParams> {
 public:
  static constexpr EffectTraits kTraits{.restartArguments = 20};

  CEffectGlowParticles(CEffectLayers& layers, int number, const EffectTraits& traits)
      : Effect(layers, number, traits) {
    // Fills the whole pool, so that a layer that keeps its particles has some to show even if
    // nothing has spawned in its range before.
    for (Particle& particle : pool_) {
      Spawn(particle, {.spawnX = 600, .spawnY = 300, .speedX = -100, .speedY = 10});
    }
  }

  void OnStart(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    if (p.keepsParticles) return;
    for (Particle& particle : GetShare(p)) Spawn(particle, p);
  }

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    // Worked out even for kNoWind, in which case Step ignores it.
    const Vector wind = GetDirection(p.windDegrees);
    // One blob serves the whole share, since color and brightness are the same for all its
    // particles in a frame.
    const Blob blob = MakeBlob(p.color, std::clamp(Interpolate(record, 100, p.toPercent), 0, 100));
    for (Particle& particle : GetShare(p)) {
      // Ranges may overlap, and a particle in two of them is moved by both layers, each with its
      // own parameters.
      Step(particle, p, wind);
      const Point center{particle.position.x >> kSubpixelBits,
                         particle.position.y >> kSubpixelBits};
      // Being alive is not enough: by default particles spawn beyond the right edge and have yet
      // to fly in.
      if (particle.alive && kBounds.Contains(center)) DrawBlob(blob, center);
    }
  }

 private:
  std::span<Particle> GetShare(const Params& p) {
    return std::span(pool_).subspan(p.first, p.count);
  }

  std::array<Particle, kPoolSize> pool_;
};

}  // namespace

EffectTable GetGlowParticleEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectGlowParticles>(kEffectGlowParticles, "Glow particles")};
  return kEffects;
}

}  // namespace hextale
