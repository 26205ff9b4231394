// A ring of waves that runs out from a point, while the picture fades to that of another layer.
#include <cmath>
#include <vector>

#include "base/arithmetic.h"
#include "effects/common/effect.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

// For every screen pixel, a direction and a distance from the centre are worked out once, in
// OnStart, and kept for all layers. Draw then needs only one displacement per distance and two
// fade weights for the frame. PutRippled looks up each pixel's displacement by its distance, reads
// both pictures at the displaced point and mixes the two rows. Draw puts nothing on the screen
// until a start has filled the bearings.
constexpr int kScreenDiagonal = 1000;
static_assert(kScreenDiagonal * kScreenDiagonal ==
              kScreenWidth * kScreenWidth + kScreenHeight * kScreenHeight);
constexpr int kMaxDisplacement = 127;
/// The pixels over which the front of the ring rises.
constexpr int kFrontLength = 10;

struct RippleParams {
  int32_t frames = 20;
  int32_t secondLayer = 0;
  int32_t centerX = kScreenWidth / 2;
  int32_t centerY = kScreenHeight / 2;
  int32_t amplitude = 20;
  int32_t wavelength = 30;
  int32_t ringSpeed = 10;
  int32_t waveSpeed = 8;
  int32_t decay = 100;  ///< In hundredths of a pixel per frame.
  int32_t unusedPercent = 100;
  int32_t unusedRow = 0;
  int32_t fadeFrame = 0;
  int32_t tailLength = 100;

  void Correct() {
    // Wavelength is a divisor in GetDisplacements, so it must not be 0.
    wavelength = std::max(wavelength, 1);
    ringSpeed = std::max(ringSpeed, 1);
    decay = std::clamp(decay, 0, 100);
    unusedPercent = std::max(unusedPercent, 1);
    unusedRow = std::clamp(unusedRow, 0, kScreenHeight - 1);
  }
};

/// Where a screen pixel lies, seen from the centre.
struct Bearing {
  // A pixel 3 to the right of the centre and 4 below it has distance 5 and the vector (154, 205).
  int16_t x;  ///< Of the unit vector, in 256ths.
  int16_t y;
  int16_t distance;  ///< 1..kScreenDiagonal.
};

std::vector<Bearing> TakeBearings(Point center) {
  std::vector<Bearing> bearings(kScreenPixels);
  Bearing* next = bearings.data();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const double dx = x - center.x;
      const double dy = y - center.y;
      // At least 1, so the centre itself does not divide by zero; its vector is (0, 0) and it
      // stays unmoved.
      const double distance = std::sqrt(std::max(dx * dx + dy * dy, 1.0));
      *next++ = {static_cast<int16_t>(RoundToInt(256 * dx / distance)),
                 static_cast<int16_t>(RoundToInt(256 * dy / distance)),
                 static_cast<int16_t>(std::min(RoundToInt(distance), kScreenDiagonal))};
    }
  }
  return bearings;
}

/// For each distance from the centre, how much further out the picture is read.
using Displacements = std::array<int, kScreenDiagonal + 1>;

Displacements GetDisplacements(const RippleParams& p, int frame) {
  // With the defaults the waves lose one pixel of height per frame: 15 are left in frame 5, none
  // from frame 20 on.
  const double amplitude = std::max(p.amplitude - p.decay * 0.01 * frame, 0.0);
  const int64_t ringLength = int64_t{p.tailLength} + kFrontLength;
  Displacements displacements{};
  for (int distance = 0; distance <= kScreenDiagonal; ++distance) {
    // In frame 5 the front is at distance 50. Distance 45 lies 5 behind it, so its height is 15 *
    // 5 * 0.1 = 7.5; distance 40 has the full 15, which then sinks to 0 along the tail. Pixels
    // outside the ring keep displacement 0. A tailLength of 0 leaves only the front, so the
    // division by it is not reached.
    const int64_t behindFront = int64_t{p.ringSpeed} * frame - distance;
    if (!InRange(behindFront, ringLength)) continue;
    const double height = behindFront < kFrontLength
                              ? amplitude * behindFront * 0.1
                              : amplitude * (ringLength - behindFront) / p.tailLength;
    // Can be negative once the waves have run past this distance; the cosine is the same for
    // either sign. Distance 45 in frame 5 gives 5 of 30, a sixth of a turn, so 7.5 * 0.5 rounds to
    // 4.
    const int64_t inWave = (distance - int64_t{p.waveSpeed} * frame) % p.wavelength;
    displacements[distance] =
        std::clamp(RoundToInt(height * std::cos(inWave * kShortTurn / p.wavelength)),
                   -kMaxDisplacement, kMaxDisplacement);
  }
  return displacements;
}

MixWeights GetFadeWeights(const RippleParams& p, int frame, int total) {
  if (frame < p.fadeFrame) return {kFullWeight, 0};
  // With 20 frames and a fade from frame 0, frame 5 weighs the pictures 75 to 25 percent. The
  // minimum of 1 covers a fade that starts at the last frame or later.
  const int frames = std::max(total - p.fadeFrame, 1);
  const int done = frame - p.fadeFrame;
  return {PercentToWeight(MulDiv(100, frames - done, frames)),
          PercentToWeight(MulDiv(100, done, frames))};
}

/// A picture at its place on the screen, with black all around it.
struct PlacedPicture {
  const Pixel* pixels;
  Size size;
  Point position;

  Pixel At(Point onScreen) const {
    const Point at = onScreen - position;
    // The test comes before the read, since displaced points often lie outside the picture.
    return InRange(at.x, size.w) && InRange(at.y, size.h) ? pixels[at.y * size.w + at.x] : 0;
  }
};

class CEffectRipple : public Effect<RippleParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .restartArguments = 16};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const Point center{p.centerX, p.centerY};
    // The test for empty is needed as well: before the first start, center_ may already equal the
    // wanted centre while there is no table.
    if (bearings_.empty() || center != center_) bearings_ = TakeBearings(center);
    center_ = center;
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const int secondLayer = GetSourceLayer(p.secondLayer, layer);
    const CPicture* first = FindOwnPicture(layer, PictureNeed::kColors);
    const CPicture* second = FindPicture(secondLayer, PictureNeed::kColors);
    if (bearings_.empty() || !first || !second) return;
    const int total = std::max(record.frameCount, 1);
    // The frame may not pass the total, or the first picture's weight would drop below zero.
    const int frame = std::min(record.frame, total);
    PutRippled({first->GetPixels(), first->GetSize(), record.dest.Origin()},
               {second->GetPixels(), second->GetSize(), layers_.GetLayerPosition(secondLayer)},
               GetDisplacements(p, frame), GetFadeWeights(p, frame, total));
  }

 private:
  void PutRippled(PlacedPicture first, PlacedPicture second, const Displacements& displacements,
                  MixWeights weights) const {
    std::array<Pixel, kScreenWidth> secondRow;
    for (int y = 0; y < kScreenHeight; ++y) {
      const Bearing* bearings = &bearings_[y * kScreenWidth];
      Pixel* screen = GetScreenRow(y);
      for (int x = 0; x < kScreenWidth; ++x) {
        const Bearing& bearing = bearings[x];
        const int outwards = displacements[bearing.distance];
        // The shift takes out the factor 256 and rounds down: 5 outwards along (154, 205) reads 3
        // to the right and 4 below. A negative displacement reads nearer to the centre.
        const Point source{x + (bearing.x * outwards >> 8), y + (bearing.y * outwards >> 8)};
        screen[x] = first.At(source);
        secondRow[x] = second.At(source);
      }
      MixRow(screen, screen, secondRow.data(), weights, kScreenWidth);
    }
  }

  // Shared by all layers: the last Start decides.
  Point center_;
  std::vector<Bearing> bearings_;
};

}  // namespace

EffectTable GetRippleEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectRipple>(kEffectRipple, "Ripple")};
  return kEffects;
}

}  // namespace hextale
