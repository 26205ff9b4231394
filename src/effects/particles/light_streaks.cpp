// Speed lines: level streaks, fading out at their right end, that race through an area. All layers
// that run it show the same ones, and each of those layers moves them.
#include <array>

#include "effects/common/chance.h"
#include "effects/common/effect.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

constexpr int kMaxStreaks = 85;
constexpr int kThickRows = 3;
constexpr int kTailLength = 64;
/// How much shorter than its middle row the outer rows of a thick streak are.
constexpr int kTaper = 16;

struct StreakParams {
  int32_t frames = 20;
  int32_t count = 10;
  int32_t length = 100;
  int32_t unused = 3;
  int32_t speed = 30;
  ChannelParams<255, 3, 3> color;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = kScreenWidth;
  int32_t height = kScreenHeight;

  // The least length is 81, so that the outer rows of a thick streak, 16 shorter, still have one
  // solid pixel before their tail of 64.
  void Correct() {
    count = std::clamp(count, 0, kMaxStreaks);
    length = std::max(length, kTailLength + kTaper + 1);
    left = std::clamp(left, 0, kScreenWidth - 1);
    top = std::clamp(top, 0, kScreenHeight - 1);
    width = std::min(width, kScreenWidth - left);
    height = std::min(height, kScreenHeight - top);
    // MakeStreak needs room for three rows. An area cut down to the screen's last row is moved up
    // by two, so its three rows end at that same row: top 100 and height 1 become top 98 and
    // height 3.
    if (height >= kThickRows) return;
    height = kThickRows;
    if (top >= kThickRows - 1) top -= kThickRows - 1;
  }

  /// The columns that streaks are drawn in.
  Rect GetColumns() const { return {left, 0, width, kScreenHeight}; }
};

struct Streak {
  // The left end, in the upper of the three rows. A thin streak uses just the middle row, one
  // below this.
  Point corner;
  int32_t speed = 0;
  int32_t length = 0;
  bool thick = false;
};

// Reaches one length beyond the area on both sides, so that at the start some streaks are partly
// or wholly outside.
int32_t PickAnyColumn(const StreakParams& p) {
  return p.left + RandomWithin(p.width + 2 * p.length) - p.length;
}

// Staggers the arrivals over one length. With left 0 and length 100, streaks bound for the right
// begin at columns -200 to -100, and those bound for the left between the right edge and 100
// columns past it.
int32_t PickEntryColumn(const StreakParams& p) {
  return p.left + RandomWithin(p.length + 1) + (p.speed < 0 ? p.width : -2 * p.length);
}

Streak MakeStreak(const StreakParams& p, int32_t (*pickColumn)(const StreakParams&)) {
  Streak streak;
  streak.corner.y = p.top + RandomWithin(p.height - (kThickRows - 1));
  streak.corner.x = pickColumn(p);
  // A quarter of the speed either way: 30 gives a variation of 7, hence speeds from 23 to about
  // 37.
  const int32_t variation = std::max(Magnitude(p.speed / 4), 1);
  streak.speed = RandomWithin(2 * variation) + p.speed - variation;
  streak.length = p.length + RandomWithin(p.length / 2);
  streak.thick = Random() % 2 != 0;
  return streak;
}

// The corner is the left end. A streak bound for the right has gone once that end is past the
// right edge; one bound for the left must get 125 percent of the basic length past the left edge.
bool HasPassed(const Streak& streak, const StreakParams& p) {
  return p.speed > 0 ? streak.corner.x > p.left + p.width
                     : streak.corner.x < p.left - MulDiv(p.length, 125, 100);
}

void DrawRow(Point start, int32_t length, const StreakParams& p) {
  const int32_t solidLength = length - kTailLength;
  FillBox(Intersect(Rect::At(start, {solidLength, 1}), p.GetColumns()), p.color);

  // Taken through a pixel and back, so that the tail is mixed from the color as the screen holds
  // it.
  const Rgb color = ToRgb(ToPixel(p.color));
  const Rect tail{start.x + solidLength, start.y, kTailLength, 1};
  const Rect visible = Intersect(tail, p.GetColumns());
  for (int x = visible.x; x < visible.Right(); ++x) {
    // Counted from the tail's own start, not from the visible part, so clipping doesn't shift the
    // gradient. Column 0 gives 0, column 32 gives 128 and column 63 gives 252, where the screen
    // below almost wholly shows through.
    const int fade = (x - tail.x) * 256 / kTailLength;
    const auto mix = [fade](int a, int b) { return (a * (255 - fade) + b * fade) / 256; };
    Pixel& pixel = GetScreenRow(visible.y)[x];
    const Rgb below = ToRgb(pixel);
    pixel = ToPixel({mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b)});
  }
}

class CEffectLightStreaks : public Effect<StreakParams> {
 public:
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    for (Streak& streak : GetStreaks(p)) streak = MakeStreak(p, PickAnyColumn);
  }

  // The record holds no positions, so the streaks are scattered afresh.
  void Resume(EffectLayerRecord& record, int layer) override { OnStart(record, layer); }

  void Calc(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    for (Streak& streak : GetStreaks(p)) {
      streak.corner.x += streak.speed;
      // A replacement enters from the edge, whereas OnStart scatters over the whole area.
      if (HasPassed(streak, p)) streak = MakeStreak(p, PickEntryColumn);
    }
  }

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    for (const Streak& streak : GetStreaks(p)) {
      DrawRow(streak.corner + Point{0, 1}, streak.length, p);
      if (!streak.thick) continue;
      DrawRow(streak.corner, streak.length - kTaper, p);
      DrawRow(streak.corner + Point{0, 2}, streak.length - kTaper, p);
    }
  }

 private:
  std::span<Streak> GetStreaks(const Params& p) { return std::span(streaks_).first(p.count); }

  std::array<Streak, kMaxStreaks> streaks_;
};

}  // namespace

EffectTable GetLightStreakEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectLightStreaks>(kEffectLightStreaks, "Light streaks")};
  return kEffects;
}

}  // namespace hextale
