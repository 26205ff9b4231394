// A picture under bad reception: its rows jitter, and bands of zigzag drift across it.
#include <array>

#include "base/arithmetic.h"
#include "base/random.h"
#include "effects/common/chance.h"
#include "effects/common/effect.h"
#include "effects/common/picture_rows.h"

namespace hextale {
namespace {

// Places bands at the start, ages and moves them in Calc, and in Draw turns them into one sideways
// offset per screen row, by which the picture's rows are shifted. Only the bands last from frame
// to frame, kept in the record; jitter and stroke sizes are rolled anew at each Draw. Calc changes
// a copy of the bands, so nothing lasts until it is written back.
constexpr int32_t kMaxBands = 16;
/// Far more than any picture shows; it only bounds the work of a frame.
constexpr int32_t kMaxBandHeight = 16384;

struct InterferenceParams {
  int32_t frames = 20;
  int32_t bands = 2;
  int32_t amplitude = 32;
  int32_t wavePeriod = 2;  ///< Rows of half a zigzag.
  int32_t bandHeight = 40;
  int32_t heightSpreadPercent = 50;
  int32_t life = 50;
  int32_t speed = 0;
  int32_t jitter = 0;  ///< In hundredths of a pixel.
  int32_t toPercent = 100;
  int32_t fromPercent = toPercent;
  Easing easing;

  // The loops index the band array up to this count without a check of their own, so it must not
  // exceed the array's size. A negative count just runs no loop.
  void Correct() { bands = std::min(bands, kMaxBands); }
};

struct Band {
  int32_t lifeLeft = 0;
  int32_t top = 0;  ///< A row of the screen.
  int32_t height = 0;
  int32_t strengthPercent = 0;
  // Fills a band up to eight ints, so the sixteen take 128.
  std::array<int32_t, 4> unused{};
};

struct InterferenceWork {
  static constexpr int kFirstInt = 45;

  std::array<Band, kMaxBands> bands;
};

/// `value` give or take `spread`, and at least 1.
int32_t Vary(int32_t value, int64_t spread) {
  // The upper end is left out: 50 with a spread of 10 gives 40 to 59. A spread of 0 must skip the
  // remainder, which would divide by zero.
  return std::max(spread > 0 ? Saturate(value + Random() % (2 * spread) - spread) : value, 1);
}

Band PlaceBand(const InterferenceParams& p, int pictureHeight) {
  Band band;
  band.lifeLeft = Vary(p.life, p.life / 5);
  band.height = Vary(p.bandHeight, MulDiv(p.bandHeight, p.heightSpreadPercent, 100));
  // Needs the height chosen above, so that a band that fits starts wholly inside the picture.
  band.top = RandomWithin(pictureHeight - band.height);
  band.strengthPercent = Random() % 60 + 20;
  return band;
}

/// A band tends to weaken, and now and then flares up.
int32_t NextStrength(int32_t percent) {
  // Adds -6 to 3, a loss of 1.5 on average; the rarer flare below adds -40 to 119.
  percent += Random() % 10 - 6;
  if (RandomPercent(2)) percent += Random() % 160 - 40;
  return std::clamp(percent, 30, 100);
}

RowTable Jitter(int32_t jitter) {
  RowTable offsets{};
  if (jitter <= 0) return offsets;
  for (int32_t& offset : offsets) {
    // Rounds hundredths to whole pixels: a jitter of 250 gives 0 to 2, and one of 50 or less never
    // shifts a row.
    offset = (Random() % jitter + 50) / 100;
    if (offset > 0 && Random() % 2 == 0) offset = -offset;
  }
  return offsets;
}

/// The zigzag is widest in the band's middle, and each of its strokes has a size of its own.
void AddZigzag(RowTable& offsets, const Band& band, const InterferenceParams& p) {
  const int period = std::max(p.wavePeriod, 1);
  const int height = std::min(band.height, kMaxBandHeight);
  const int middle = std::max(height / 2, 1);
  const int amplitude = std::max(MulDiv(p.amplitude, band.strengthPercent, 100), 1);
  int strokePercent = 0;
  for (int row = 0; row < height; ++row) {
    // Rolled before rows off the screen are skipped, so a stroke that begins above the screen has
    // its size when it comes into view.
    if (row % period == 0) strokePercent = Random() % 70 + 30;
    const int64_t y = int64_t{band.top} + row;
    if (!InRange(y, kScreenHeight)) continue;
    const int envelope = std::min(row, 2 * middle - row);
    const double slant = period - 2 * (row % period);
    // Slant over period falls from 1 towards -1 within a stroke, and every other stroke is
    // negated, which joins them into a zigzag. With height 40, period 2, amplitude 16 and a stroke
    // of 50 percent, row 20 moves by 2 * 20 * 50 * 16 / (100 * 2 * 20) = 8 pixels.
    const int swing =
        ToInt(slant * envelope * strokePercent * amplitude / (100.0 * period * middle));
    offsets[y] += row / period % 2 == 0 ? swing : -swing;
  }
}

void PutShiftedRows(const CPicture& picture, Point position, const RowTable& offsets, int opacity) {
  const MaskRule rule{.rounding = Rounding::kOnce, .opacity = opacity};
  const Placement rows = ClipRowsToScreen(picture, position);
  for (int i = 0; i < rows.source.h; ++i) {
    const int y = rows.at.y + i;
    // Offsets go by screen row, not picture row, so the bands stay put wherever the picture lies.
    const int left = Saturate(int64_t{position.x} + offsets[y]);
    BlendPictureRow(picture, rows.source.y + i, {left, y}, rule);
  }
}

class CEffectInterference : public Effect<InterferenceParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const CPicture* picture = FindOwnPicture(layer);
    InterferenceWork work;
    for (int i = 0; i < p.bands; ++i) {
      work.bands[i] = PlaceBand(p, picture ? picture->GetHeight() : kScreenHeight);
    }
    record.Write(work);
  }

  void Calc(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture) return;
    const int height = picture->GetHeight();
    const auto p = record.Read<Params>();
    auto work = record.Read<InterferenceWork>();
    for (int i = 0; i < p.bands; ++i) {
      Band& band = work.bands[i];
      // A band with 1 frame left is replaced now, and its successor already moves and changes
      // strength in this same frame.
      if (band.lifeLeft-- <= 1) band = PlaceBand(p, height);
      band.top += p.speed;
      if (band.top < -band.height || band.top >= height) band = PlaceBand(p, height);
      band.strengthPercent = NextStrength(band.strengthPercent);
    }
    record.Write(work);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    if (!picture) return;
    const auto p = record.Read<Params>();
    const auto work = record.Read<InterferenceWork>();
    RowTable offsets = Jitter(p.jitter);
    for (int i = 0; i < p.bands; ++i) AddZigzag(offsets, work.bands[i], p);

    if (!picture->HasMask()) return;
    const int opacity = EaseWeight(record, p.fromPercent, p.toPercent, p.easing);
    PutShiftedRows(*picture, record.dest.Origin(), offsets, opacity);
  }
};

}  // namespace

EffectTable GetInterferenceEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectInterference>(kEffectInterference, "Interference")};
  return kEffects;
}

}  // namespace hextale
