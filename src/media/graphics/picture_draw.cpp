// The draws of CPicture that keep the picture's size.
#include <algorithm>
#include <array>

#include "media/graphics/picture.h"
#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

// The draws round a mask blend differently, and art has been made to look right with each.
constexpr MaskRule kPlainMaskRule{.whole = 256, .rounding = Rounding::kEachTerm};
constexpr MaskRule kRasterMaskRule{.whole = 255, .rounding = Rounding::kEachTerm};
constexpr MaskRule kRecoloredMaskRule{.whole = 255, .rounding = Rounding::kOnce};

// The level at which PutLuminosity writes the relit colour unmixed. Levels go on to 2 * 255 + 1 =
// 511, moving from there towards the source colour.
constexpr int kSolid = 255;

using ScratchRow = std::array<Pixel, kScreenWidth>;

/// One row of a clipped draw.
struct Row {
  Pixel* screen;
  int start;  ///< The index of its first pixel in the picture's pixels, indices and mask.
  int count;
  int y;  ///< In the picture.
};

// Calls `drawRow` for the visible rows from top to bottom, or not at all when nothing is left
// after clipping. In a picture 100 pixels wide, row 3 from column 20 has the start 320.
template <typename DrawRow>
void ForEachRow(const CPicture& picture, const std::optional<Placement>& clipped, DrawRow drawRow) {
  if (!clipped) return;
  const auto [at, source] = *clipped;
  Pixel* screen = GetScreenRow(at.y) + at.x;
  for (int y = source.y; y < source.y + source.h; ++y, screen += kScreenWidth) {
    drawRow(Row{screen, y * picture.GetWidth() + source.x, source.w, y});
  }
}

/// Clips `source`, drawn at (x, y), to `bounds` and to the screen.
std::optional<Placement> ClipTo(const Rect& bounds, int64_t x, int64_t y, const Rect& source) {
  // The shift from picture to screen is taken before anything is cut, so that place and source
  // lose the same pixels. A source of columns 0 to 49 drawn at x = -10 has the shift -10: left
  // becomes 0, right 40, and the result reads 40 pixels from column 10. The sums are made in 64
  // bits, since positions far off the screen need not fit in an int.
  const int64_t shiftX = x - source.x;
  const int64_t shiftY = y - source.y;
  const Rect inside = Intersect(source, bounds);
  const int64_t left = std::max<int64_t>(inside.x + shiftX, 0);
  const int64_t top = std::max<int64_t>(inside.y + shiftY, 0);
  const int64_t right = std::min<int64_t>(inside.Right() + shiftX, kScreenWidth);
  const int64_t bottom = std::min<int64_t>(inside.Bottom() + shiftY, kScreenHeight);
  if (left >= right || top >= bottom) return std::nullopt;
  return Placement{{int(left), int(top)},
                   {int(left - shiftX), int(top - shiftY), int(right - left), int(bottom - top)}};
}

/// Keeps the rows of `source` for which there is a value.
Rect LimitRows(Rect source, std::span<const int32_t> values) {
  // Callers index `values` by the distance from the top of `source`, so this limit is what keeps
  // that index in range.
  source.h = static_cast<int32_t>(std::min<int64_t>(source.h, std::ssize(values)));
  return source;
}

void CopyRow(const CPicture& picture, const Row& row) {
  std::copy_n(picture.GetPixels() + row.start, row.count, row.screen);
}

// `colors` begins at the row's first pixel, while the mask is found through `row.start`. A scratch
// row can therefore be passed as it is, but the picture's own pixels must be advanced first.
void BlendRow(const CPicture& picture, const Row& row, const Pixel* colors, const MaskRule& rule) {
  MaskBlendRow(row.screen, colors, picture.GetMask() + row.start, rule, row.count);
}

void BlendRow(const CPicture& picture, const Row& row, const MaskRule& rule) {
  BlendRow(picture, row, picture.GetPixels() + row.start, rule);
}

/// Draws `colors` wherever the picture's row is not the colour key.
void PutKeyedRow(const CPicture& picture, const Row& row, const Pixel* colors) {
  // The key is the top left pixel of the whole picture, wherever the source rectangle begins. It
  // is compared with the picture's pixels and not with `colors`, so recolouring or mixing a row
  // does not change which pixels are left out.
  const Pixel* pixels = picture.GetPixels();
  CopyKeyedRow(row.screen, colors, pixels + row.start, pixels[0], row.count);
}

void PutPalettedRow(const CPicture& picture, const Row& row, const Pixel* palette,
                    bool transparent) {
  const uint8_t* indices = picture.GetIndices() + row.start;
  // An index is never -1, so an opaque draw passes the test below for every pixel. The key is an
  // index and not a colour: another palette entry of the same colour is still drawn.
  const int key = transparent ? picture.GetIndices()[0] : -1;
  for (int i = 0; i < row.count; ++i) {
    if (indices[i] != key) row.screen[i] = palette[indices[i]];
  }
}

/// Draws colours that were made from the picture's row.
void PutRecoloredRow(const CPicture& picture, const Row& row, const Pixel* colors,
                     bool transparent) {
  if (!transparent) {
    std::copy_n(colors, row.count, row.screen);
  } else if (picture.HasMask()) {
    BlendRow(picture, row, colors, kRecoloredMaskRule);
  } else {
    PutKeyedRow(picture, row, colors);
  }
}

// The second weight is what the first leaves over, so that rounding cannot make the pair miss
// kFullWeight.
MixWeights TranslucentWeights(int percent) {
  const int weight = PercentToWeight(percent);
  return {weight, kFullWeight - weight};
}

// The product repeats the green value in the three low bytes: 0x40 becomes 0x404040.
Pixel GreenAsGrey(Pixel pixel) { return ToRgb(pixel).g * 0x010101; }

// The factors add up to 32768, which the shift by 15 divides out, so a grey keeps its value. Pure
// red, 255, gives 76.
int Luminance(Pixel pixel) {
  const Rgb c = ToRgb(pixel);
  return std::min((9798 * c.r + 19234 * c.g + 3736 * c.b) >> 15, 255);
}

/// `color` at the luminance of `light`.
Pixel Relight(Pixel color, Pixel light) {
  // The reciprocal has 15 fraction bits, of which the shift by 8 leaves 7, so a ratio of 128 means
  // unchanged. For a colour of luminance 100 and a light of 200, the reciprocal is 327 and the
  // ratio 255, which takes a channel of 100 to 199. The lower limit of 1 avoids a division by zero
  // for black, which stays black at any ratio.
  const int reciprocal = 0x7FFF / std::max(Luminance(color), 1);
  const int ratio = Luminance(light) * reciprocal >> 8;
  const auto scale = [ratio](int channel) { return std::min(channel * ratio >> 7, 255); };
  const Rgb c = ToRgb(color);
  return ToPixel({scale(c.r), scale(c.g), scale(c.b)});
}

// Level 0 keeps the screen, 1 to 254 mix the relit colour into the screen, and 255 is the relit
// colour alone. From 256 to 511 it gives way to the source. With `swap` the source's colour takes
// the screen's luminance; without it the screen's colour takes the source's.
Pixel BlendLuminosity(Pixel source, Pixel screen, bool swap, int level) {
  if (level == 0) return screen;
  const Pixel relit = swap ? Relight(source, screen) : Relight(screen, source);
  if (level == kSolid) return relit;
  const Pixel other = level < kSolid ? screen : source;
  // Above kSolid the weight of the relit colour falls again: 255 at level 256, 0 at level 511.
  const Pixel weight = level < kSolid ? level : 2 * kSolid + 1 - level;
  Pixel mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // Each product keeps one extra bit until the two are added. With the weight 128, 200 and 100
    // give 200 + 99, halved to 149. As the weights add up to 255, a channel reaches 254 at most
    // and cannot spill into its neighbour; the exact relit colour needs the early return above.
    const Pixel relitPart = (relit >> shift & 0xFF) * weight >> 7;
    const Pixel otherPart = (other >> shift & 0xFF) * (kSolid - weight) >> 7;
    mixed |= (relitPart + otherPart) >> 1 << shift;
  }
  return mixed;
}

enum class Side { kLeft, kRight };

/// Blends each row on one side of its edge.
void PutCutRows(const CPicture& picture, Point at, Rect source, std::span<const int32_t> edges,
                Side side) {
  if (!picture.HasColors() || !picture.HasMask()) return;
  const auto clipped = picture.Clip(at, LimitRows(source, edges));
  ForEachRow(picture, clipped, [&](const Row& row) {
    // Edges are columns of the picture, counted from the top row of the unclipped source, so rows
    // cut off at the top still use up theirs. If 50 columns are visible from column 20, an edge of
    // 45 gives a cut of 25: the left part is columns 20 to 44, the right part 45 to 69. The clamp
    // turns an edge outside the visible part into an empty or a whole row.
    const int64_t edge = int64_t{edges[row.y - source.y]} - clipped->source.x;
    const int cut = static_cast<int>(std::clamp<int64_t>(edge, 0, row.count));
    const Row left = {row.screen, row.start, cut, row.y};
    const Row right = {row.screen + cut, row.start + cut, row.count - cut, row.y};
    BlendRow(picture, side == Side::kLeft ? left : right, kPlainMaskRule);
  });
}

// The draws over the full screen address their rows without clipping, so the window must lie
// wholly inside the picture.
bool HasScreenWindow(const CPicture& picture, Point origin) {
  return picture.HasColors() && picture.GetRect().Contains(Rect::At(origin, kScreenSize));
}

/// From a alone at 0 to b alone at 100. Both weights are rounded down.
MixWeights ScreenBlendWeights(int percent) {
  percent = std::clamp(percent, 0, 100);
  return {PercentToWeight(100 - percent), PercentToWeight(percent)};
}

}  // namespace

// `at` is where the top left corner of `source` belongs, even if that corner is cut off. An
// invalid picture gives no placement, which also makes ForEachRow do nothing.
std::optional<Placement> CPicture::Clip(Point at, Rect source) const {
  if (!IsValid()) return std::nullopt;
  return ClipTo(bounds_, at.x, at.y, source);
}

// Returns false when nothing is visible. A transparent draw of a picture with colours uses the
// mask if there is one, and the colour key only otherwise.
bool CPicture::Put(Point at, Rect source, bool transparent) const {
  const auto clipped = Clip(at, source);
  if (!clipped) return false;
  // With the full screen width visible in a picture of just that width, both sides begin at column
  // 0, so the row starts need no column added.
  if (!transparent && HasColors() && size_.w == kScreenWidth && clipped->source.w == kScreenWidth) {
    // A background: its rows follow each other on both sides, and one long copy is faster.
    std::copy_n(GetRow(clipped->source.y), clipped->source.h * kScreenWidth,
                GetScreenRow(clipped->at.y));
    return true;
  }
  ForEachRow(*this, clipped, [&](const Row& row) {
    if (IsPaletted()) {
      PutPalettedRow(*this, row, GetPalette(), transparent);
    } else if (!transparent) {
      CopyRow(*this, row);
    } else if (hasMask_) {
      BlendRow(*this, row, kPlainMaskRule);
    } else {
      PutKeyedRow(*this, row, GetPixels() + row.start);
    }
  });
  return true;
}

// Without a mask nothing is drawn; there is no fallback to the colour key.
void CPicture::PutMasked(Point at, Rect source) const {
  if (HasColors() && hasMask_) Put(at, source, true);
}

// Without a mask, the whole row is first mixed with the screen in a scratch row. Only the pixels
// that differ from the key are then copied back, so the screen under the key colour stays as it
// was. Clipping keeps a row within the scratch row's width.
void CPicture::PutTranslucent(Point at, Rect source, int percent) const {
  if (hasMask_) return PutMaskedTranslucent(at, source, percent);
  if (!HasColors()) return;
  ScratchRow mixed;
  ForEachRow(*this, Clip(at, source), [&](const Row& row) {
    MixRow(mixed.data(), GetPixels() + row.start, row.screen, TranslucentWeights(percent),
           row.count);
    PutKeyedRow(*this, row, mixed.data());
  });
}

void CPicture::PutMaskedTranslucent(Point at, Rect source, int percent) const {
  if (!HasColors() || !hasMask_) return;
  const MaskRule rule{.whole = 255,
                      .rounding = Rounding::kOnce,
                      .opacity = PercentToWeight(percent),
                      .solidIsExact = true};
  ForEachRow(*this, Clip(at, source), [&](const Row& row) { BlendRow(*this, row, rule); });
}

// Mixes the whole rectangle, including pixels of the key colour, and pays no attention to a mask.
void CPicture::PutOpaqueTranslucent(Point at, Rect source, int percent) const {
  if (!HasColors()) return;
  const MixWeights weights = TranslucentWeights(percent);
  ForEachRow(*this, Clip(at, source), [&](const Row& row) {
    MixRow(row.screen, GetPixels() + row.start, row.screen, weights, row.count);
  });
}

void CPicture::PutMonochrome(Point at, Rect source, bool transparent) const {
  ScratchRow greys;
  if (IsPaletted()) {
    // The scratch row serves as a grey palette here, so the colours are converted once and not per
    // pixel. It must hold at least 256 entries.
    std::transform(GetPalette(), GetPalette() + 256, greys.begin(), GreenAsGrey);
    ForEachRow(*this, Clip(at, source),
               [&](const Row& row) { PutPalettedRow(*this, row, greys.data(), transparent); });
    return;
  }
  ForEachRow(*this, Clip(at, source), [&](const Row& row) {
    const Pixel* pixels = GetPixels() + row.start;
    std::transform(pixels, pixels + row.count, greys.begin(), GreenAsGrey);
    // A mask is applied even if the caller asked for an opaque draw.
    PutRecoloredRow(*this, row, greys.data(), transparent || hasMask_);
  });
}

void CPicture::PutSilhouette(Point at, Rect source, Rgb color) const {
  const auto clipped = Clip(at, source);
  if (!clipped || !hasMask_) return;
  // The mask value at the first visible pixel stands for the outside. Pixels with any other value
  // get the full colour, without blending. `clipped` must have been tested before this.
  const uint8_t outside = GetMaskRow(clipped->source.y)[clipped->source.x];
  const Pixel fill = ToPixel(color);
  ForEachRow(*this, clipped, [&](const Row& row) {
    const uint8_t* mask = GetMask() + row.start;
    for (int i = 0; i < row.count; ++i) {
      if (mask[i] != outside) row.screen[i] = fill;
    }
  });
}

void CPicture::PutAdd(Point at, Rect source) const {
  if (!HasColors()) return;
  ForEachRow(*this, Clip(at, source), [&](const Row& row) {
    AddRow(row.screen, GetPixels() + row.start, row.screen, row.count);
  });
}

void CPicture::PutAddColor(Point at, Rect source, bool transparent, Rgb offset) const {
  if (!HasColors()) return;
  ScratchRow shifted;
  ForEachRow(*this, Clip(at, source), [&](const Row& row) {
    AddColorRow(shifted.data(), GetPixels() + row.start, offset, row.count);
    PutRecoloredRow(*this, row, shifted.data(), transparent);
  });
}

// A mask replaces `alpha` altogether. Its values end at 255, so the levels that lead towards the
// source colour are reached only by pictures without one.
void CPicture::PutLuminosity(Point at, Rect source, bool swap, int alpha) const {
  if (!HasColors()) return;
  alpha = std::clamp(alpha, 0, 2 * kSolid + 1);
  ForEachRow(*this, Clip(at, source), [&](const Row& row) {
    for (int i = 0; i < row.count; ++i) {
      const int level = hasMask_ ? GetMask()[row.start + i] : alpha;
      row.screen[i] = BlendLuminosity(GetPixels()[row.start + i], row.screen[i], swap, level);
    }
  });
}

// Draws where both pictures and the screen overlap, and returns false with the screen untouched if
// they do not or if either lacks colours or a mask. The two shares are independent and need not
// add up to 100.
bool CPicture::PutCrossFade(Point at, Rect source, int percent, int otherPercent,
                            const CPicture& other, Point otherOrigin) const {
  if (!HasColors() || !hasMask_ || !other.HasColors() || !other.hasMask_) return false;
  const auto own = Clip(at, source);
  if (!own) return false;
  // Leads from this picture's coordinates to those of `other`. With a source origin of (10, 0) and
  // an other origin of (200, 50) it is (190, 50), so column 30 here meets column 220 there. `both`
  // is in the coordinates of `other`, which is why the row callback subtracts it again.
  const Point toOther = otherOrigin - source.Origin();
  const auto both = other.Clip(own->at, own->source.Moved(toOther));
  if (!both) return false;

  const auto fadingRow = [](const CPicture& picture, Point from, int share) {
    // Adding 50 before the division rounds the weight to the nearest whole number.
    const int roundedWeight = (std::clamp(share, 0, 100) * kFullWeight + 50) / 100;
    return FadingRow{picture.GetRow(from.y) + from.x, picture.GetMaskRow(from.y) + from.x,
                     roundedWeight};
  };
  ForEachRow(other, both, [&](const Row& row) {
    const Point from = {both->source.x, row.y};
    CrossFadeRow(row.screen, fadingRow(*this, from - toOther, percent),
                 fadingRow(other, from, otherPercent), row.count);
  });
  return true;
}

void CPicture::PutRaster(Point at, Rect source, bool transparent,
                         std::span<const int32_t> offsets) const {
  if (!HasColors() || (transparent && !hasMask_)) return;
  const Rect inside = Intersect(LimitRows(source, offsets), GetRect());
  for (int y = inside.y; y < inside.Bottom(); ++y) {
    const int index = y - source.y;
    // Rows are clipped one at a time because each has its own shift. The uncut `source.x` is
    // passed along with `at.x`, so columns outside the picture are dropped without moving the
    // rest. The index counts from the top of the uncut source, so skipped rows use up their
    // offsets too.
    const auto clipped = ClipTo(inside, int64_t{at.x} + offsets[index], int64_t{at.y} + index,
                                {source.x, y, source.w, 1});
    ForEachRow(*this, clipped, [&](const Row& row) {
      transparent ? BlendRow(*this, row, kRasterMaskRule) : CopyRow(*this, row);
    });
  }
}

void CPicture::PutRowsUpTo(Point at, Rect source, bool transparent,
                           std::span<const int32_t> edges) const {
  if (transparent) PutCutRows(*this, at, source, edges, Side::kLeft);
}

// Begins with the edge column itself, which PutRowsUpTo leaves out. Given the same edges, the two
// together blend each visible pixel once.
void CPicture::PutRowsFrom(Point at, Rect source, bool transparent,
                           std::span<const int32_t> edges) const {
  if (transparent) PutCutRows(*this, at, source, edges, Side::kRight);
}

// The screen is the first of the two mixed rows, so 0 percent leaves it and 100 percent shows the
// picture.
void CPicture::PutScreenBlend(int percent, Point origin) const {
  if (!HasScreenWindow(*this, origin)) return;
  const MixWeights weights = ScreenBlendWeights(percent);
  for (int y = 0; y < kScreenHeight; ++y) {
    Pixel* screen = GetScreenRow(y);
    MixRow(screen, screen, GetRow(origin.y + y) + origin.x, weights, kScreenWidth);
  }
}

// Goes from this picture at 0 percent to `other` at 100. The screen's earlier contents play no
// part, and nothing is drawn unless both windows fit.
void CPicture::PutScreenCrossFade(const CPicture& other, int percent, Point origin,
                                  Point otherOrigin) const {
  if (!HasScreenWindow(*this, origin) || !HasScreenWindow(other, otherOrigin)) return;
  const MixWeights weights = ScreenBlendWeights(percent);
  for (int y = 0; y < kScreenHeight; ++y) {
    MixRow(GetScreenRow(y), GetRow(origin.y + y) + origin.x,
           other.GetRow(otherOrigin.y + y) + otherOrigin.x, weights, kScreenWidth);
  }
}

}  // namespace hextale
