#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "sample/art/palette.h"
#include "sample/art/shape.h"

struct _cairo;

namespace hextale {
class FolderWriter;
struct Image;
}  // namespace hextale

namespace hextale::art {

/// One colour, or several spread evenly along a gradient.
struct Paint {
  Paint(Color color) : colors{color} {}

  static Paint Linear(Spot from, Spot to, std::vector<Color> colors);
  static Paint Vertical(double top, double bottom, std::vector<Color> colors);
  static Paint Radial(Spot center, double radius, std::vector<Color> colors);

  std::vector<Color> colors;
  Spot from;
  Spot to;
  double radius = 0;
};

inline constexpr double kCapitalHeight = 0.73;  ///< Of the font size.

enum class Align { kLeft, kCenter, kRight };
enum class Typeface { kSans, kSerif, kMono };

/// How a label is written. It is always bold; Japanese picks a face of its own.
struct Lettering {
  double size = 18;
  Color color = kCream;
  Align align = Align::kCenter;
  Typeface typeface = Typeface::kSans;
  Color outline = kInk.Faded(0);
  double maxWidth = 0;  ///< A wider label is squeezed to this; 0 for no limit.
};

/// A picture being drawn, with smooth edges. It starts out transparent.
class Canvas {
 public:
  /// Undoes a Place or a Clip when it goes out of scope.
  using Scope = std::unique_ptr<_cairo, void (*)(_cairo*)>;

  explicit Canvas(Size size);

  Size GetSize() const { return size_; }
  Rect GetRect() const { return Rect::At({}, size_); }

  /// Paints over all that is not clipped away.
  void Cover(const Paint& paint);
  void Fill(const Shape& shape, const Paint& paint);
  void Stroke(const Shape& shape, const Paint& paint, double width = 2);
  /// Fills the shape and outlines it.
  void Draw(const Shape& shape, const Paint& fill, Color outline = kInk, double width = 2);
  /// A soft round light.
  void Glow(Spot center, double radius, Color color);
  /// One line of UTF-8. `at` is at half the height of its capitals, and across as it is aligned.
  /// Gives its width.
  double Label(Spot at, std::string_view text, const Lettering& lettering = {});
  /// Draws another canvas, scaled to `area`.
  void Paste(const Canvas& other, const Rect& area, double opacity = 1);

  /// Moves the origin and scales what is drawn; a negative scale mirrors.
  [[nodiscard]] Scope Place(Spot origin, double scaleX, double scaleY);
  [[nodiscard]] Scope Place(Spot origin, double scale = 1) { return Place(origin, scale, scale); }
  [[nodiscard]] Scope Clip(const Shape& shape);

  /// Without a mask, what is transparent comes out black.
  Image ToImage(bool withMask) const;

  // These write the picture that the game knows as `name`, like "sys\\title".
  void Save(const FolderWriter& folder, std::string_view name) const;
  void SaveMasked(const FolderWriter& folder, std::string_view name) const;
  /// Much smaller, and right for scenery.
  void SaveJpeg(const FolderWriter& folder, std::string_view name) const;

 private:
  Scope OpenScope();
  void Trace(const Shape& shape);
  void Use(const Paint& paint);

  Size size_;
  std::unique_ptr<_cairo, void (*)(_cairo*)> cairo_;
};

}  // namespace hextale::art
