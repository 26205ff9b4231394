/*
 * Draws smooth pictures through cairo and turns them into the game's images. Fill, Stroke and the
 * calls built on them add a shape to cairo's current path, set the paint and then let cairo use up
 * the path, so nothing of it is left for the next call. Place and Clip save cairo's state and hand
 * back a scope that restores it, so scopes must end in the reverse of the order in which they
 * began. Colours stay multiplied by their alpha until ToImage converts them for the Save methods.
 */
#include "sample/art/canvas.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

#include "authoring/picture_writer.h"

namespace hextale::art {
namespace {

/// Frees the libraries' font caches at exit, which a leak checker would otherwise report.
struct FontCaches {
  ~FontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
  }
};

cairo_t* CreateContext(Size size) {
  // Complete before the first Canvas constructor ends, so a static canvas too is destroyed before
  // it; cairo must have no live objects when its static data is reset.
  static const FontCaches caches;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h);
  cairo_t* cairo = cairo_create(surface);
  cairo_surface_destroy(surface);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  return cairo;
}

const char* FamilyFor(std::string_view text, Typeface typeface) {
  // In UTF-8 a byte from 0xE3 up can only start a character at U+3000 or later, where kana and
  // kanji lie. Signs like ▶ start with 0xE2 and so keep the other faces.
  const bool isJapanese = std::ranges::any_of(text, [](uint8_t byte) { return byte >= 0xE3; });
  if (isJapanese) return typeface == Typeface::kSerif ? "IPAMincho" : "IPAGothic";
  if (typeface == Typeface::kMono) return "DejaVu Sans Mono";
  return typeface == Typeface::kSerif ? "DejaVu Serif" : "DejaVu Sans";
}

/// Cairo's colours are multiplied by their alpha, the game's are not.
Pixel Unmultiply(uint32_t argb) {
  const int alpha = argb >> 24;
  // Leaving out alpha 0 avoids a division by zero. In between, a stored 64 at alpha 128 becomes 64
  // * 255 / 128 = 127.
  if (alpha == 0 || alpha == 255) return argb & 0xFFFFFF;
  const Rgb c = ToRgb(argb);
  return ToPixel({c.r * 255 / alpha, c.g * 255 / alpha, c.b * 255 / alpha});
}

}  // namespace

Paint Paint::Linear(Spot from, Spot to, std::vector<Color> colors) {
  Paint paint(kBlack);
  paint.colors = std::move(colors);
  paint.from = from;
  paint.to = to;
  return paint;
}

Paint Paint::Vertical(double top, double bottom, std::vector<Color> colors) {
  return Linear({0, top}, {0, bottom}, std::move(colors));
}

Paint Paint::Radial(Spot center, double radius, std::vector<Color> colors) {
  Paint paint = Linear(center, center, std::move(colors));
  paint.radius = radius;
  return paint;
}

Canvas::Canvas(Size size) : size_(size), cairo_(CreateContext(size), cairo_destroy) {}

void Canvas::Cover(const Paint& paint) {
  Use(paint);
  cairo_paint(cairo_.get());
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  Trace(shape);
  Use(paint);
  cairo_fill(cairo_.get());
}

void Canvas::Stroke(const Shape& shape, const Paint& paint, double width) {
  Trace(shape);
  Use(paint);
  cairo_set_line_width(cairo_.get(), width);
  cairo_stroke(cairo_.get());
}

void Canvas::Draw(const Shape& shape, const Paint& fill, Color outline, double width) {
  Fill(shape, fill);
  Stroke(shape, outline, width);
}

void Canvas::Glow(Spot center, double radius, Color color) {
  Fill(
      Circle(center, radius),
      Paint::Radial(center, radius, {color, color.Faded(0.45), color.Faded(0.13), color.Faded(0)}));
}

double Canvas::Label(Spot at, std::string_view text, const Lettering& lettering) {
  cairo_t* cairo = cairo_.get();
  const std::string terminated(text);
  cairo_select_font_face(cairo, FamilyFor(text, lettering.typeface), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, lettering.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo, terminated.c_str(), &extents);
  const double width = extents.x_advance;
  const bool isTooWide = lettering.maxWidth > 0 && width > lettering.maxWidth;

  const Scope scope = Place(at, isTooWide ? lettering.maxWidth / width : 1, 1);
  // Align counts as 0, 1 or 2 halves of the width to go left. The width is the unsqueezed one,
  // since Place already scales it: a centred 200 with a limit of 150 starts at -100, which lands
  // at -75. At size 18 the baseline lies 6.57 below `at`.
  cairo_move_to(cairo, -width * static_cast<int>(lettering.align) / 2,
                lettering.size * kCapitalHeight / 2);
  cairo_text_path(cairo, terminated.c_str());
  // The outline goes first and keeps the path, so that the fill then covers its inner half and the
  // letters don't get thinner.
  if (lettering.outline.alpha > 0) {
    Use(lettering.outline);
    cairo_set_line_width(cairo, 2 + lettering.size / 14);
    cairo_stroke_preserve(cairo);
  }
  Use(lettering.color);
  cairo_fill(cairo);
  return isTooWide ? lettering.maxWidth : width;
}

void Canvas::Paste(const Canvas& other, const Rect& area, double opacity) {
  const Scope scope =
      Place(area.Origin(), 1.0 * area.w / other.size_.w, 1.0 * area.h / other.size_.h);
  // Cairo's paint fills all that is not clipped, and the pattern repeats its edge pixels outwards,
  // so the clip holds it to the other canvas. The repeating keeps scaled edges from fading into
  // transparency.
  const Scope clip = Clip(Box(other.GetRect()));
  cairo_set_source_surface(cairo_.get(), cairo_get_target(other.cairo_.get()), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cairo_.get()), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cairo_.get(), opacity);
}

Canvas::Scope Canvas::Place(Spot origin, double scaleX, double scaleY) {
  Scope scope = OpenScope();
  cairo_translate(cairo_.get(), origin.x, origin.y);
  cairo_scale(cairo_.get(), scaleX, scaleY);
  return scope;
}

// Cairo intersects the shape with the clip in force, so nested clips can only narrow it. A later
// Place doesn't move it.
Canvas::Scope Canvas::Clip(const Shape& shape) {
  Scope scope = OpenScope();
  Trace(shape);
  cairo_clip(cairo_.get());
  return scope;
}

Image Canvas::ToImage(bool withMask) const {
  cairo_surface_t* surface = cairo_get_target(cairo_.get());
  // Cairo may hold back drawing until a flush, so this has to come before the pixels are read.
  cairo_surface_flush(surface);
  const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  const size_t count = size_.w * size_.h;
  Image image{size_, std::vector<Pixel>(count), Bytes(withMask ? count : 0)};
  Pixel* pixels = image.pixels.data();
  uint8_t* mask = image.mask.data();
  for (size_t i = 0; i < count; ++i) {
    pixels[i] = withMask ? Unmultiply(argb[i]) : argb[i] & 0xFFFFFF;
    if (withMask) mask[i] = argb[i] >> 24;
  }
  return image;
}

void Canvas::Save(const FolderWriter& folder, std::string_view name) const {
  WritePicture(folder, name, ToImage(false));
}

void Canvas::SaveMasked(const FolderWriter& folder, std::string_view name) const {
  WritePicture(folder, name, ToImage(true));
}

void Canvas::SaveJpeg(const FolderWriter& folder, std::string_view name) const {
  WritePicture(folder, name, ToImage(false),
               {PictureEncoding::kJpeg, {.quality = 94, .sampling = JpegSampling::k1x1}});
}

Canvas::Scope Canvas::OpenScope() {
  cairo_save(cairo_.get());
  // Shares the context without owning it: letting go only restores the saved state, so the canvas
  // must outlive the scope.
  return {cairo_.get(), cairo_restore};
}

void Canvas::Trace(const Shape& shape) {
  cairo_t* cairo = cairo_.get();
  for (const auto& [verb, to, c1, c2] : shape.GetSteps()) {
    switch (verb) {
      case Shape::Verb::kMove:
        cairo_move_to(cairo, to.x, to.y);
        break;
      case Shape::Verb::kLine:
        cairo_line_to(cairo, to.x, to.y);
        break;
      case Shape::Verb::kCurve:
        cairo_curve_to(cairo, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
        break;
      case Shape::Verb::kClose:
        cairo_close_path(cairo);
        break;
    }
  }
}

void Canvas::Use(const Paint& paint) {
  const auto& [colors, from, to, radius] = paint;
  // A single colour can't go through the gradient, whose stops are spaced by one less than their
  // number: three colours lie at 0, 0.5 and 1, but one would divide by zero.
  if (colors.size() == 1) {
    const Rgb c = colors[0].AsRgb();
    cairo_set_source_rgba(cairo_.get(), c.r / 255.0, c.g / 255.0, c.b / 255.0, colors[0].alpha);
    return;
  }
  cairo_pattern_t* gradient = radius > 0
                                  ? cairo_pattern_create_radial(to.x, to.y, 0, to.x, to.y, radius)
                                  : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  for (size_t i = 0; i < colors.size(); ++i) {
    const Rgb c = colors[i].AsRgb();
    cairo_pattern_add_color_stop_rgba(gradient, i / (colors.size() - 1.0), c.r / 255.0, c.g / 255.0,
                                      c.b / 255.0, colors[i].alpha);
  }
  cairo_set_source(cairo_.get(), gradient);
  cairo_pattern_destroy(gradient);
}

}  // namespace hextale::art
