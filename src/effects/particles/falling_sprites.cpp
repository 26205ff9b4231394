// Petals and snow: sprites of several sizes from a sheet of their own, falling over the screen. All
// layers that run one of these effects show the same sprites, which never stop.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "effects/common/chance.h"
#include "effects/common/effect.h"

namespace hextale {
namespace {

/// Small sprites stand for distant ones, so they take more units to move a pixel: this many,
/// divided by their size.
constexpr int kUnitsPerSize = 2560;
constexpr int kLargestSize = 64;
constexpr int kNearestUnitsPerPixel = kUnitsPerSize / kLargestSize;
constexpr int kEntryUnits = -1000;

/// One row of a sheet; the rows are the classes that scripts choose among.
struct SpriteClass {
  int index = 0;
  int size = kLargestSize;
  int sheetY = 0;
};

/// How far a sprite strays from its course in each frame of one period.
using SwayCycle = std::vector<Point>;

/// A cycle for each of ten periods.
class SwayTable {
 public:
  SwayTable(int shortestPeriod, Point (*stray)(int phase, int period)) {
    for (int i = 0; i < std::ssize(cycles_); ++i) {
      const int period = shortestPeriod + i;
      for (int phase = 0; phase < period; ++phase) cycles_[i].push_back(stray(phase, period));
    }
  }

  std::span<const Point> PickCycle() const { return cycles_[Random() % cycles_.size()]; }

 private:
  std::array<SwayCycle, 10> cycles_;
};

/// The step that a swing of that amplitude makes after `phase`.
int SwingStep(int phase, int period, int amplitude) {
  const double step =
      std::cos(kShortTurn * (phase + 1) / period) - std::cos(kShortTurn * phase / period);
  return RoundToInt(step * amplitude);
}

struct FallingSprite {
  SpriteClass spriteClass;
  int cell = 0;
  Point units;
  Point speed;
  std::span<const Point> sway;
  int phase = 0;

  int GetPeriod() const { return static_cast<int>(sway.size()); }

  Point GetPosition() const {
    return {spriteClass.size * units.x / kUnitsPerSize, spriteClass.size * units.y / kUnitsPerSize};
  }

  Rect GetSheetRect() const {
    const int size = spriteClass.size;
    return {cell * size, spriteClass.sheetY, size, size};
  }

  void PlaceAnywhere() {
    units.x = Random() % (kScreenWidth * kNearestUnitsPerPixel) * kLargestSize / spriteClass.size;
    units.y = Random() % (kScreenHeight * kNearestUnitsPerPixel) * kLargestSize / spriteClass.size;
    phase = 0;
  }

  void Move() {
    phase = (phase + 1) % GetPeriod();
    units = units + speed + sway[phase];
  }
};

template <class P>
class EffectFallingSprites : public Effect<P> {
 public:
  EffectFallingSprites(CEffectLayers& layers, int number, const EffectTraits& traits,
                       std::string_view sheetName)
      : Effect<P>(layers, number, traits), sheet_(sheetName, true) {}

  void BeginFrame(EffectLayerRecord&, int) override { stepped_ = false; }

  void Draw(EffectLayerRecord& record, int) override {
    if (!sheet_.IsValid()) return;
    if (!std::exchange(stepped_, true)) Step();
    const auto p = record.Read<P>();
    for (int i = 0; const FallingSprite& sprite : sprites_) {
      if (p.Shows(i++, sprite.spriteClass.index)) {
        sheet_.Put(sprite.GetPosition(), sprite.GetSheetRect(), true);
      }
    }
  }

 protected:
  /// Gives the sprite a new place and a new course.
  virtual void Scatter(FallingSprite& sprite) const = 0;
  virtual void Animate(FallingSprite&) const {}

  std::vector<FallingSprite> sprites_;

 private:
  void Step() {
    for (FallingSprite& sprite : sprites_) {
      sprite.Move();
      Animate(sprite);
      if (sprite.GetPosition().y < kScreenHeight) continue;
      Scatter(sprite);
      sprite.units.y = kEntryUnits;
    }
  }

  const CPicture sheet_;
  bool stepped_ = false;
};

// Petals

constexpr int kPetalCount = 200;

struct PetalParams {
  int32_t frames = 20;
  int32_t firstClass = 0;
  int32_t lastClass = 2;
  int32_t count = 100;

  void Correct() { count = std::min(count, kPetalCount); }

  bool Shows(int petal, int spriteClass) const {
    return petal < count && spriteClass >= firstClass && spriteClass <= lastClass;
  }
};

Point Flutter(int phase, int period) {
  const double lift = std::sin(kShortTurn * (phase % (period / 2)) / period) - 0.8;
  return {SwingStep(period / 4 + phase, period, 2000), ToInt(lift * 300)};
}

class CEffectPetals : public EffectFallingSprites<PetalParams> {
 public:
  static constexpr EffectTraits kTraits{.fixedFrames = 99999, .redrawsAtEnd = true};

  CEffectPetals(CEffectLayers& layers, int number, const EffectTraits& traits)
      : EffectFallingSprites(layers, number, traits, "sys\\eff_saku") {}

  void Configure() override {
    // The small ones come first, so that the large ones are drawn over them.
    sprites_.resize(50, {.spriteClass = {2, 8, 48}});
    sprites_.resize(85, {.spriteClass = {1, 16, 32}});
    sprites_.resize(kPetalCount, {.spriteClass = {0, 32, 0}});
    for (FallingSprite& petal : sprites_) Scatter(petal);
  }

 private:
  void Scatter(FallingSprite& petal) const override {
    petal.cell = 0;
    petal.PlaceAnywhere();
    petal.speed.x = Random() % 600 - 300;
    petal.speed.y = Random() % 150 + 200;
    petal.sway = flutter_.PickCycle();
  }

  /// A petal turns over and back once in each period.
  void Animate(FallingSprite& petal) const override {
    constexpr int kCells[] = {0, 1, 2, 3, 4, 3, 2, 1};
    petal.cell = kCells[petal.phase * std::ssize(kCells) / petal.GetPeriod()];
  }

  const SwayTable flutter_{30, Flutter};
};

// Snow

struct SnowParams {
  static constexpr int32_t kAllClasses = -1;

  int32_t frames = 20;
  int32_t firstClass = 0;
  int32_t lastClass = 5;

  bool Shows(int /*flake*/, int spriteClass) const {
    return spriteClass >= firstClass && (spriteClass <= lastClass || lastClass == kAllClasses);
  }
};

/// The smaller, the more frequent.
SpriteClass PickFlakeClass() {
  const int lot = Random() % 25600;
  if (lot < 1) return {0, 64, 0};
  if (lot < 10) return {1, 48, 64};
  if (lot < 2000) return {2, 32, 112};
  if (lot < 6000) return {3, 24, 144};
  if (lot < 14000) return {4, 16, 168};
  return {5, 8, 184};
}

Point Sway(int phase, int period) { return {SwingStep(phase, period, 1000), 0}; }

class EffectSnow : public EffectFallingSprites<SnowParams> {
 public:
  static constexpr EffectTraits kTraits{.restartArguments = 3};

  EffectSnow(CEffectLayers& layers, int number, const EffectTraits& traits)
      : EffectFallingSprites(layers, number, traits, "sys\\eff_snow") {}

 private:
  static constexpr int kFlakeCount = 100;
  static constexpr int kVariants = 4;

  void OnStart(EffectLayerRecord&, int) override {
    sprites_.resize(kFlakeCount);
    for (FallingSprite& flake : sprites_) Scatter(flake);
  }

  void Scatter(FallingSprite& flake) const override {
    flake.spriteClass = PickFlakeClass();
    flake.cell = Random() % kVariants;
    flake.PlaceAnywhere();
    flake.speed.x = Random() % 300 - 150;
    flake.speed.y = Random() % 200 + 500;
    flake.sway = sway_.PickCycle();
  }

  const SwayTable sway_{20, Sway};
};

}  // namespace

EffectTable GetFallingSpriteEffects() {
  // Snow has two numbers, so that two layers can each have a snowfall of their own.
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectPetals>(kEffectPetals, "Petals"),
      Entry<EffectSnow>(kEffectSnow, "Snow"),
      Entry<EffectSnow>(kEffectSecondSnow, "Second snow"),
  };
  return kEffects;
}

}  // namespace hextale
