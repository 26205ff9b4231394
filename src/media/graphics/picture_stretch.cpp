// CPicture::PutStretch.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/arithmetic.h"
#include "media/graphics/picture.h"
#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

/// A stretch along one direction.
struct Axis {
  int destination;
  int destinationLength;
  int screenLength;
  int source;
  int sourceLength;  ///< Negative to run backwards.
  int pictureLength;
};

/// The source coordinates of the `count` screen columns or rows from `first` on.
struct Samples {
  int first = 0;
  int count = 0;
  // Only the first `count` entries are set.
  std::array<int32_t, std::max(kScreenWidth, kScreenHeight)> sources;
};

// The source must begin inside the picture, while its end may equal the length, hence the + 1. A
// source that reaches beyond is not trimmed: the whole draw is dropped.
bool IsDrawable(const Axis& axis) {
  return axis.destinationLength > 0 && axis.sourceLength != 0 &&
         InRange(axis.source, axis.pictureLength) &&
         InRange(int64_t{axis.source} + axis.sourceLength, axis.pictureLength + 1);
}

// Rounds down for negative values as well: 1/3 becomes 21845 and -1/3 becomes -21846.
int64_t ToFixed16(double value) { return static_cast<int64_t>(std::floor(value * 65536)); }

// Walks the source in 16.16 fixed point, starting at the first visible pixel. Four pixels
// stretched to eight at destination -2 have a cut of 2, a step of 32768 and a start of 65536,
// which gives the six samples 1, 1, 2, 2, 3, 3. Off the screen the count is zero or negative and
// no sample is taken.
Samples Sample(const Axis& axis) {
  Samples samples;
  if (!IsDrawable(axis)) return samples;
  samples.first = std::max(axis.destination, 0);
  const int64_t cut = int64_t{samples.first} - axis.destination;
  const int64_t count =
      std::min<int64_t>(axis.destinationLength - cut, axis.screenLength - samples.first);
  const double ratio = static_cast<double>(axis.sourceLength) / axis.destinationLength;
  const int64_t step = ToFixed16(ratio);
  int64_t position = ToFixed16(axis.source + ratio * static_cast<double>(cut));
  // Rounding may carry the last samples of a mirrored draw out of the picture.
  for (; samples.count < count && InRange(position >> 16, axis.pictureLength); position += step) {
    samples.sources[samples.count++] = static_cast<int32_t>(position >> 16);
  }
  return samples;
}

/// One row of the picture at the destination's width. An enlargement draws it several times.
class StretchedRow {
 public:
  StretchedRow(const CPicture& picture, const Samples& columns)
      : picture_(picture), columns_(columns) {}

  void Take(int y) {
    // A repeated row is still in the buffers. The initial -1 matches no row, so the first call
    // fills them.
    if (y == y_) return;
    y_ = y;
    GatherRow(pixels_.data(), picture_.GetRow(y), columns_.sources.data(), columns_.count);
    if (!picture_.HasMask()) return;
    const uint8_t* mask = picture_.GetMaskRow(y);
    for (int i = 0; i < columns_.count; ++i) mask_[i] = mask[columns_.sources[i]];
  }

  // The mask decides if there is one, otherwise the key. The key is compared with the unmixed
  // pixels, since mixing with the screen would hide it.
  void PutTransparent(Pixel* screen, int weight) const {
    const int count = columns_.count;
    const Pixel key = picture_.GetPixels()[0];
    if (picture_.HasMask()) {
      MaskBlendRow(screen, pixels_.data(), mask_.data(), {.whole = 255, .opacity = weight}, count);
    } else if (weight == kFullWeight) {
      CopyKeyedRow(screen, pixels_.data(), pixels_.data(), key, count);
    } else {
      std::array<Pixel, kScreenWidth> mixed;
      MixRow(mixed.data(), pixels_.data(), screen, {weight, 255 - weight, Rounding::kEachTerm},
             count);
      CopyKeyedRow(screen, mixed.data(), pixels_.data(), key, count);
    }
  }

 private:
  // Both are references, so the picture and the samples must outlive this object.
  const CPicture& picture_;
  const Samples& columns_;
  int y_ = -1;
  std::array<Pixel, kScreenWidth> pixels_;
  std::array<uint8_t, kScreenWidth> mask_;
};

}  // namespace

void CPicture::PutStretch(Rect destination, Rect source, int percent, bool transparent) const {
  if (!HasColors()) return;
  const Samples columns =
      Sample({destination.x, destination.w, kScreenWidth, source.x, source.w, size_.w});
  const Samples rows =
      Sample({destination.y, destination.h, kScreenHeight, source.y, source.h, size_.h});
  if (columns.count == 0) return;

  StretchedRow stretched(*this, columns);
  for (int i = 0; i < rows.count; ++i) {
    Pixel* screen = GetScreenRow(rows.first + i) + columns.first;
    const int y = rows.sources[i];
    if (transparent) {
      stretched.Take(y);
      stretched.PutTransparent(screen, PercentToWeight(percent));
    } else if (i > 0 && y == rows.sources[i - 1]) {
      // The screen row above already holds this picture row, so it is copied. A transparent draw
      // cannot do this, because the row above also contains the background that was there.
      std::copy_n(screen - kScreenWidth, columns.count, screen);
    } else {
      GatherRow(screen, GetRow(y), columns.sources.data(), columns.count);
    }
  }
}

}  // namespace hextale
