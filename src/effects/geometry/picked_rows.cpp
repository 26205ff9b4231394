/*
 * Draws one screen row from one picture row by way of a table of column indices. PutPicks splits
 * the table into runs without kNoPick, and PutRun gathers the pixels of a run, shifts their
 * colours and then copies, keys or mask-blends them. Because gaps never reach PutRun, it indexes
 * the mask row without a check.
 */
#include "effects/geometry/picked_rows.h"

#include <algorithm>
#include <span>

namespace hextale {
namespace {

void PutRun(const CPicture& picture, std::span<const int32_t> picks, int pictureRow, Pixel* screen,
            const PickStyle& style) {
  const int count = static_cast<int>(picks.size());
  const bool opaque = style.kind == PutKind::kOpaque;
  std::array<Pixel, kScreenWidth> buffer;
  // Opaque pixels are gathered straight into the screen; the other kinds need a buffer, as they
  // depend on more than the gathered colour.
  Pixel* pixels = opaque ? screen : buffer.data();
  GatherRow(pixels, picture.GetRow(pictureRow), picks.data(), count);
  if (style.colorOffset != Rgb{}) AddColorRow(pixels, pixels, style.colorOffset, count);
  if (opaque) return;
  if (style.kind == PutKind::kKeyed || !picture.HasMask()) {
    return CopyKeyedRow(screen, pixels, pixels, picture.GetPixels()[0], count);
  }

  std::array<uint8_t, kScreenWidth> mask;
  const uint8_t* maskRow = picture.GetMaskRow(pictureRow);
#pragma GCC unroll 8
  for (int i = 0; i < count; ++i) mask[i] = maskRow[picks[i]];
  if (style.maskPercent != 100) {
    for (int i = 0; i < count; ++i) mask[i] = mask[i] * style.maskPercent / 100;
  }
  MaskBlendRow(screen, pixels, mask.data(), style.maskRule, count);
}

}  // namespace

RowPicks PickColumns(Fixed16 start, Fixed16 step, int width) {
  RowPicks picks;
  Fixed16 position = start;
  for (int32_t& pick : picks) {
    pick = PickAt({WholePart(position), 0}, {width, 1});
    position += step;
  }
  return picks;
}

void PutPicks(const CPicture& picture, const RowPicks& picks, int pictureRow, int y,
              const PickStyle& style) {
  const auto isPick = [](int32_t pick) { return pick != kNoPick; };
  // The picks -1, 5, 6, -1, 9 give runs at columns 1 and 4. A gap at the end yields one empty run.
  for (auto end = picks.begin(); end != picks.end();) {
    const auto begin = std::find_if(end, picks.end(), isPick);
    end = std::find(begin, picks.end(), kNoPick);
    PutRun(picture, {begin, end}, pictureRow, GetScreenRow(y) + (begin - picks.begin()), style);
  }
}

}  // namespace hextale
