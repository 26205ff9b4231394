// A screen-sized picture stretched along one axis, and smeared by a box filter that grows with it.
#include <algorithm>
#include <array>
#include <cstring>

#include "effects/common/effect.h"

namespace hextale {
namespace {

/// The side towards which the picture leaves the screen. Any other value acts as kUp.
enum class Direction : int32_t { kUp, kDown, kLeft, kRight };

struct StretchBlurParams {
  int32_t frames = 20;
  Direction direction = Direction::kUp;
  Easing easing;
  int32_t blur = 32;
  int32_t endSize = 0;

  void Correct() {
    blur = std::clamp(blur, 1, 255);
    endSize = std::max(endSize, blur + 4);
  }
};

/// The rows or columns of the picture that are stretched over the `length` of the screen.
struct Band {
  int first;
  int size;
  int length;
  int window;  ///< How many of them make one of the screen's: 2..255.

  int GetWindowStart(int position) const {
    return first + std::max(position - 1, 0) * size / length;
  }
};

constexpr int kRowBytes = kScreenWidth * sizeof(Pixel);

/// A sum over the window for each byte of a screen row.
using RowSums = std::array<uint16_t, kRowBytes>;

void StoreMeans(const RowSums& sums, int window, Pixel* row) {
  const auto reciprocal = static_cast<uint16_t>(std::min(65536 / window, 32767));
  auto* __restrict bytes = reinterpret_cast<uint8_t*>(row);
  for (int i = 0; i < kRowBytes; ++i) {
    const uint16_t half = sums[i] / 2;
    bytes[i] = static_cast<uint16_t>(uint32_t{half} * reciprocal >> 16) * 2;
  }
}

void BlurVertically(const Pixel* origin, size_t stride, const Band& band) {
  RowSums sums{};
  const auto accumulate = [&](int y, int sign) {
    const auto* __restrict bytes = reinterpret_cast<const uint8_t*>(origin + y * stride);
    for (int i = 0; i < kRowBytes; ++i) sums[i] += sign * bytes[i];
  };
  int start = band.first;
  for (int i = 0; i < band.window; ++i) accumulate(start + i, 1);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (; start < band.GetWindowStart(y); ++start) {
      accumulate(start, -1);
      accumulate(start + band.window, 1);
    }
    StoreMeans(sums, band.window, GetScreenRow(y));
  }
}

/// Gives each channel sixteen bits, so that one addition serves all three.
uint64_t Widen(uint64_t pixel) {
  return (pixel & 0xFF) | (pixel & 0xFF00) << 8 | (pixel & 0xFF0000) << 16;
}

void BlurHorizontally(const Pixel* origin, size_t stride, const Band& band) {
  std::array<int, kScreenWidth> starts;
  for (int x = 0; x < kScreenWidth; ++x) starts[x] = band.GetWindowStart(x);
  // The totals carry from channel to channel, but their differences over a window do not.
  std::array<uint64_t, kScreenWidth + 1> totals{};
  RowSums sums;
  for (int y = 0; y < kScreenHeight; ++y) {
    const Pixel* source = origin + y * stride;
    for (int x = starts.front(); x < starts.back() + band.window; ++x) {
      totals[x + 1] = totals[x] + Widen(source[x]);
    }
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint64_t sum = totals[starts[x] + band.window] - totals[starts[x]];
      std::memcpy(&sums[x * sizeof(Pixel)], &sum, sizeof sum);
    }
    StoreMeans(sums, band.window, GetScreenRow(y));
  }
}

class CEffectStretchBlur : public CEffect<StretchBlurParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false, .redrawsAtEnd = true};
  using CEffect::CEffect;

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* picture = FindOwnPicture(layer, PictureNeed::kColors);
    const Point position = record.dest.Origin();
    if (!picture || !Rect::At(position, picture->GetSize()).Contains(kScreenRect)) return;

    const auto p = record.Read<Params>();
    const int percent = std::clamp(Ease(record, 0, 100, p.easing), 0, 100);
    const int window = percent * p.blur / 100;
    if (window < 2) {
      picture->PutWhole(position, false);
      return;
    }

    const bool horizontal = p.direction == Direction::kLeft || p.direction == Direction::kRight;
    const bool keepsStart = p.direction == Direction::kDown || p.direction == Direction::kRight;
    const int length = horizontal ? kScreenWidth : kScreenHeight;
    const int travel = percent * std::max(length - p.endSize, 0) / 100;
    const Band band{keepsStart ? 0 : travel, length - window - travel, length, window};
    const size_t stride = picture->GetWidth();
    const Pixel* origin = picture->GetRow(-position.y) - position.x;
    (horizontal ? BlurHorizontally : BlurVertically)(origin, stride, band);
  }
};

}  // namespace

EffectTable GetStretchBlurEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectStretchBlur>(76, "Stretch and blur")};
  return kEffects;
}

}  // namespace hextale
