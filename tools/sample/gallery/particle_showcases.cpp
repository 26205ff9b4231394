/*
 * Returns the rows for weather, lights and swarms of sprites. Each asks for 40 frames, twice the
 * default, to give the particles time to spread. Rows with kDay or kNight run on layer 1, as
 * Showcase::GetLayer decides, and those with kCells or kFog on layer 4, above the backdrop.
 */
#include "sample/gallery/effect_sprites.h"
#include "sample/gallery/showcase.h"

namespace hextale {

std::vector<Showcase> GetParticleShowcases() {
  using enum ShowcaseArt;
  // The values fill Showcase's fields by position, so the empty braces for side pictures and glide
  // must stay wherever a later field follows. WriteEffectSprites stands in the rows whose effects
  // open sprite files, and it has to run before such an effect starts.
  return {
      {kEffectPetals, "Petals", {0, 0, 2, 150}, kDay, {}, 40, {}, WriteEffectSprites},
      {kEffectRain, "Rain", {40, 50, 150, 60, 80, 170, 190, 230}, kNight, {}, 40},
      {kEffectSnow, "Snow", {40}, kNight, {}, 40, {}, WriteEffectSprites},
      {kEffectLightShafts, "Light shafts", {40}, kNight, {}, 40},
      {kEffectWanderingSprites,
       "Wandering sprites",
       {0, 64, 64, 12, 0, 4, 4, 2, 30, 10, 8},
       kCells,
       {},
       40},
      {kEffectSparkles, "Sparkles", {}, kNight, {}, 40, {}, WriteEffectSprites},
      {kEffectOrbs, "Orbs", {40, 10, 600, 150, 560, 120, 300, 450, 420, 400}, kDay, {}, 40},
      {kEffectFilmScratches,
       "Film scratches",
       {0, 0, 0, 800, 600, 10, 2, 70, 60, 50, 200, 80, 60},
       kDay,
       {},
       40},
      {kEffectDriftingTiles, "Drifting tiles", {40, 6, 1, 2, 3}, kFog, {}, 40},
      {kEffectSecondSnow, "Second snow", {40, 3, 5}, kDay, {}, 40, {}, WriteEffectSprites},
      {kEffectSpriteParticles,
       "Sprite particles",
       {40, 60, 64, 64, 0, 1, 650, 200, 250, -22, 3, 1, 0, 0, 30, 100, 300, 20, 16},
       kCells,
       {},
       40},
      {kEffectGlowParticles,
       "Glow particles",
       {40, 600, 0, 300, 800, 300, 1, -7, 255, 210, 110, 1, 0, 0, 100, 15, -1, 10},
       kNight,
       {},
       40},
      {kEffectLightStreaks, "Light streaks", {40, 40, 200, 3, -50, 255, 245, 210}, kNight, {}, 40},
      {kEffectOrbit, "Orbit", {0, 64, 64, 4, 4, 90, 3, 4, 2, 30, 390}, kCells, {}, 40},
      {kEffectBoundedWanderingSprites,
       "Sprites on an edge",
       {0, 64, 64, 12, 3, 4, 4, 2, 30, 10, 8},
       kCells,
       {},
       40},
      {kEffectFloatingSprites,
       "Floating sprites",
       {0, 16, 64, 64, 100, 80, 600, 360, 2, 4, 2, 3, 9},
       kCells,
       {},
       40},
  };
}

}  // namespace hextale
