#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "media/graphics/zeroed_buffer.h"

namespace hextale {

/// A rectangle of a picture and the place on the screen where its top-left corner goes.
struct Placement {
  Point at;
  Rect source;

  friend bool operator==(const Placement&, const Placement&) = default;
};

/// The one image type: colours or palette indices, an optional mask, and the box that holds all
/// that is visible.
///
/// The Put operations draw on the screen and report no update rectangle. They take any values:
/// rectangles are clipped, percentages (100: the picture alone) are clamped to 0..100, and a
/// picture that lacks what an operation needs draws nothing. "Transparent" blends by the mask or,
/// without one, skips the pixels that equal pixel (0, 0), the colour key.
class CPicture {
 public:
  /// The most pixels that a picture may have: room for a scrolling background or a battle map of
  /// many screens (4 x 4 screens is 7.7 million), while a picture that states more, however small
  /// its file, is refused before it takes any memory. So 16 layers of the largest take 640 MB,
  /// masks included.
  static constexpr int64_t kMaxPixels = int64_t{1} << 23;

  /// Whether Resize would take that size, memory permitting.
  static constexpr bool IsPossibleSize(Size size) {
    return size.w > 0 && size.h > 0 && int64_t{size.w} * size.h <= kMaxPixels;
  }

  /// Holds nothing and measures 1 x 1.
  CPicture() = default;
  /// Loads at once; see IsValid for the outcome.
  explicit CPicture(std::string_view name, bool keepPalette = false);
  /// Black, and wholly transparent when it has a mask. Invalid if Resize refuses the size.
  explicit CPicture(Size size, bool withMask = false);

  // Contents

  /// Reads `FOLDER\NAME.dwq`, or that picture from a pack; free when it is the one already held. A
  /// missing file changes nothing, a damaged one leaves the picture invalid; neither is reported.
  /// A JPEG scan that breaks off is not damage: the tiles before the break load, the rest is black.
  /// With `keepPalette` an 8-bit file stays paletted.
  bool Load(std::string_view name, bool keepPalette = false, std::string_view folder = "dwq");
  /// Has the next Load read its file whatever the name. For whoever overwrites a loaded picture.
  void ClearName() { name_.clear(); }
  /// Makes this a picture that holds nothing.
  void Release() { *this = CPicture(); }
  /// Gives the picture that size, a whole bounding box and unspecified contents. Refuses a size
  /// that is not IsPossibleSize, and fails only for want of memory for the pixels.
  bool Resize(Size size);

  /// Copies that area of the screen to (0, 0); a width or height of -1 means the picture's. Needs
  /// colours and room for the area. Drops the mask and the name.
  bool CaptureScreenRect(Rect area);
  /// Copies the screen to (0, 0), growing the picture if need be. Drops the name.
  bool CaptureScreen();

  // Queries

  /// Whether it holds colours or indices.
  bool IsValid() const { return HasColors() || IsPaletted(); }
  bool HasColors() const { return GetPixels() != nullptr; }
  bool IsPaletted() const { return GetIndices() != nullptr; }
  /// When true, GetMask is not null.
  bool HasMask() const { return hasMask_; }
  /// Turning it on gives a valid picture a transparent mask if it has none.
  void SetHasMask(bool hasMask);

  /// Of the file that it holds; empty for none.
  const std::string& GetName() const { return name_; }
  Size GetSize() const { return size_; }
  int GetWidth() const { return size_.w; }
  int GetHeight() const { return size_.h; }
  Rect GetRect() const { return Rect::At({}, size_); }
  /// The opaque bounding box. It lies inside GetRect and may be empty.
  Rect GetBounds() const { return bounds_; }

  /// Rows of GetWidth pixels, back to back; null unless HasColors.
  Pixel* GetPixels() { return pixels_.Get(); }
  const Pixel* GetPixels() const { return pixels_.Get(); }
  Pixel* GetRow(int y) { return GetPixels() + y * size_.w; }
  const Pixel* GetRow(int y) const { return GetPixels() + y * size_.w; }
  /// Laid out like the pixels, from 0 (transparent) to 255; meaningful only when HasMask.
  uint8_t* GetMask() { return mask_.Get(); }
  const uint8_t* GetMask() const { return mask_.Get(); }
  uint8_t* GetMaskRow(int y) { return GetMask() + y * size_.w; }
  const uint8_t* GetMaskRow(int y) const { return GetMask() + y * size_.w; }
  /// Laid out like the pixels; null unless IsPaletted.
  const uint8_t* GetIndices() const { return indices_.Get(); }
  /// 256 colours; null unless IsPaletted.
  const Pixel* GetPalette() const { return palette_.Get(); }

  /// Whether the picture is solid there: by its file's mask, else by differing from the pixel at
  /// `reference`, which counts as (0, 0) when it lies outside.
  bool HitTest(Point point, Point reference = {}) const;

  /// What is left of a draw inside the bounding box and on the screen.
  std::optional<Placement> Clip(Point at, Rect source) const;

  // Drawing

  /// False when nothing was drawn.
  bool Put(Point at, Rect source, bool transparent) const;
  bool PutWhole(Point at, bool transparent) const { return Put(at, GetRect(), transparent); }
  /// Blends by the mask, which it needs.
  void PutMasked(Point at, Rect source) const;

  /// Transparent, and weighted by the percentage as well.
  void PutTranslucent(Point at, Rect source, int percent) const;
  /// PutTranslucent for pictures with a mask only.
  void PutMaskedTranslucent(Point at, Rect source, int percent) const;
  /// Blends every pixel, whatever mask and colour key say.
  void PutOpaqueTranslucent(Point at, Rect source, int percent) const;

  /// Draws the green channel as grey. A mask applies whatever `transparent` says.
  void PutMonochrome(Point at, Rect source, bool transparent) const;
  /// Fills the pixels whose mask value differs from the one at the clipped source's top-left.
  void PutSilhouette(Point at, Rect source, Rgb color) const;
  /// Adds every pixel to the screen.
  void PutAdd(Point at, Rect source) const;
  /// Draws with a signed offset on each channel.
  void PutAddColor(Point at, Rect source, bool transparent, Rgb offset) const;
  /// Gives the screen the picture's brightness or, with `swap`, draws the picture at the screen's.
  /// A mask replaces `alpha`, which runs from the screen (0) over the result (255) to the picture
  /// (511).
  void PutLuminosity(Point at, Rect source, bool swap, int alpha) const;

  /// Scales `source`, which must lie in the picture, to `destination`. A negative source width or
  /// height runs backwards from its origin, which mirrors. Only a transparent draw heeds `percent`.
  void PutStretch(Rect destination, Rect source, int percent, bool transparent) const;

  /// Draws two masked pictures at once, each at its percentage; the screen keeps the remainder.
  bool PutCrossFade(Point at, Rect source, int percent, int otherPercent, const CPicture& other,
                    Point otherOrigin) const;

  // These take one value for each row of `source`; rows without a value are not drawn.

  /// Moves each row right by its offset. Ignores the bounding box; transparent needs a mask.
  void PutRaster(Point at, Rect source, bool transparent, std::span<const int32_t> offsets) const;
  /// Draws each row left of its edge, a column of the picture. Needs `transparent` and a mask.
  void PutRowsUpTo(Point at, Rect source, bool transparent, std::span<const int32_t> edges) const;
  /// Draws what PutRowsUpTo leaves out.
  void PutRowsFrom(Point at, Rect source, bool transparent, std::span<const int32_t> edges) const;

  // These use the screen-sized window at an origin, which must lie inside its picture.

  /// Blends the window over the whole screen.
  void PutScreenBlend(int percent, Point origin = {}) const;
  /// Fills the screen with a mix of this picture (alone at 0) and the other (alone at 100).
  void PutScreenCrossFade(const CPicture& other, int percent, Point origin = {},
                          Point otherOrigin = {}) const;

 private:
  friend class DwqReader;

  /// Resize without a first mask, for indices or for colours.
  bool Allocate(Size size, bool paletted);

  Size size_{1, 1};
  Rect bounds_;
  // A valid picture has either pixels, or indices and a palette.
  ZeroedBuffer<Pixel> pixels_;
  ZeroedBuffer<uint8_t> indices_;
  ZeroedBuffer<Pixel> palette_;
  ZeroedBuffer<uint8_t> mask_;
  bool hasMask_ = false;
  bool fileHadMask_ = false;
  std::string name_;
};

}  // namespace hextale
