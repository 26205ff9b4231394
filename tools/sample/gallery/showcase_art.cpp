/*
 * Draws the gallery's pictures in code, so that no image files are needed. DrawShowcaseArt picks a
 * painter for each kind of art; most shapes go through Render, which lends cairo the image's own
 * pixels and then splits the result into colours and a mask. The fog, the clear pane and the grey
 * rule are computed pixel by pixel or filled directly. Scenes drop their mask, and the masked day
 * then puts another in its place.
 */
#include "sample/gallery/showcase_art.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace hextale {
namespace {

constexpr Size kSceneSize{800, 600};
constexpr Size kFigureSize{300, 480};
constexpr int kCellSize = 64;
constexpr int kCellsAcross = 4;
constexpr double kFullTurn = 2 * std::numbers::pi;

/// What `draw` leaves untouched is transparent.
Image Render(Size size, const std::function<void(cairo_t*)>& draw) {
  // Cairo draws straight into this buffer, so the image must stay alive and keep its size until
  // the surface is destroyed. The buffer starts at zero, which is fully transparent.
  Image image = Image::Filled(size, 0);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, size.w, size.h,
      size.w * static_cast<int>(sizeof(Pixel)));
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  // Ends cairo's use of the pixels, which has to happen before the loop below reads and changes
  // them.
  cairo_surface_destroy(surface);
  for (Pixel& pixel : image.pixels) {
    const int alpha = static_cast<int>(pixel >> 24);
    const Rgb c = ToRgb(pixel);
    image.mask.push_back(static_cast<uint8_t>(alpha));
    // Cairo stores colours multiplied by their alpha, and this undoes it: a channel of 64 at alpha
    // 128 becomes 64 * 255 / 128 = 127. The test for zero avoids a division by zero where nothing
    // was drawn.
    pixel = alpha == 0 ? 0 : ToPixel({c.r * 255 / alpha, c.g * 255 / alpha, c.b * 255 / alpha});
  }
  return image;
}

// Filling also uses up the current path, so the next shape starts afresh and is not joined to this
// one.
void Fill(cairo_t* cr, Pixel color) {
  const Rgb c = ToRgb(color);
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
  cairo_fill(cr);
}

void FillDisc(cairo_t* cr, Point center, double radius, Pixel color) {
  cairo_arc(cr, center.x, center.y, radius, 0, kFullTurn);
  Fill(cr, color);
}

void FillPolygon(cairo_t* cr, std::initializer_list<Point> corners, Pixel color) {
  // With no path begun, the first cairo_line_to only sets the starting point. The fill closes the
  // outline by itself.
  for (const Point corner : corners) cairo_line_to(cr, corner.x, corner.y);
  Fill(cr, color);
}

void FillRect(cairo_t* cr, Rect rect, Pixel color) {
  cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h);
  Fill(cr, color);
}

struct ScenePalette {
  Pixel zenith, horizon, sun, mountains, hills, meadow, trees, walls, roof, windows;
};

constexpr ScenePalette kDayPalette{0x3F86D8, 0xD8ECF4, 0xFFE27A, 0x7F95BD, 0x6FAF62,
                                   0x4C9448, 0x235F3A, 0xEFE3C8, 0xC0503C, 0x35507A};
constexpr ScenePalette kNightPalette{0x0A1030, 0x3A4478, 0xE8ECF8, 0x232B52, 0x1C3648,
                                     0x142A36, 0x0A1A22, 0x4A5274, 0x33284A, 0xFFD070};

void DrawSky(cairo_t* cr, const ScenePalette& palette) {
  constexpr int kHorizon = 420;
  const Rgb top = ToRgb(palette.zenith);
  const Rgb bottom = ToRgb(palette.horizon);
  for (int y = 0; y < kSceneSize.h; ++y) {
    // Multiplies before dividing, as whole numbers would otherwise lose the fraction. By day, red
    // at y 210 is 63 + 153 * 210 / 420 = 139. From y 420 down the colour stays that of the
    // horizon.
    const auto mix = [&](int a, int b) { return a + (b - a) * std::min(y, kHorizon) / kHorizon; };
    FillRect(cr, {0, y, kSceneSize.w, 1},
             ToPixel({mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)}));
  }
  FillDisc(cr, {600, 150}, 56, palette.sun);
}

void DrawTower(cairo_t* cr, const ScenePalette& palette) {
  FillRect(cr, {130, 250, 90, 210}, palette.walls);
  // The roof reaches to y 252, two pixels over the top of the walls, so that no gap shows between
  // them.
  FillPolygon(cr, {{112, 252}, {175, 150}, {238, 252}}, palette.roof);
  for (const int y : {280, 340, 400}) {
    for (const int x : {148, 184}) FillRect(cr, {x, y, 18, 32}, palette.windows);
  }
}

Image DrawScene(const ScenePalette& palette) {
  Image scene = Render(kSceneSize, [&](cairo_t* cr) {
    DrawSky(cr, palette);
    FillPolygon(cr,
                {{0, 380},
                 {90, 300},
                 {230, 370},
                 {400, 220},
                 {540, 360},
                 {680, 280},
                 {800, 370},
                 {800, 600},
                 {0, 600}},
                palette.mountains);
    FillDisc(cr, {640, 1100}, 700, palette.hills);
    DrawTower(cr, palette);
    // Drawn after the tower, whose walls go down to y 460: the meadow rises to y 440 there and
    // hides their foot.
    FillDisc(cr, {160, 1340}, 900, palette.meadow);
    for (const Point foot : {Point{60, 560}, {470, 470}, {580, 520}, {660, 460}, {730, 570}}) {
      FillPolygon(cr, {foot + Point{-32, 0}, foot + Point{0, -110}, foot + Point{32, 0}},
                  palette.trees);
    }
  });
  // The sky has covered every pixel, so the mask would be opaque throughout.
  scene.mask.clear();
  return scene;
}

/// For each pixel of a scene, from 0 in the middle to 255 in the corners.
std::vector<uint8_t> MakeDistances() {
  const Point middle{kSceneSize.w / 2, kSceneSize.h / 2};
  // From the middle to a corner is hypot(400, 300) = 500 pixels, which makes the scale 0.51. A
  // pixel 250 away gets 127.5, cut to 127. Values run row by row, in the order of an image's
  // pixels.
  const double scale = 255 / std::hypot(middle.x, middle.y);
  std::vector<uint8_t> distances;
  for (int y = -middle.y; y < middle.y; ++y) {
    for (int x = -middle.x; x < middle.x; ++x) {
      distances.push_back(static_cast<uint8_t>(std::sqrt(x * x + y * y) * scale));
    }
  }
  return distances;
}

Image DrawMaskedScene() {
  Image scene = DrawScene(kDayPalette);
  scene.mask = MakeDistances();
  // Opaque up to a distance value of 166, then falling by 4 a step to nothing at 230: a value of
  // 200 gives 120. The sum is done in int, so it can go below zero before the clamp.
  for (uint8_t& value : scene.mask) value = std::clamp((230 - value) * 4, 0, 255);
  return scene;
}

Image DrawRule() {
  Image rule{kSceneSize};
  for (const uint8_t grey : MakeDistances()) rule.pixels.push_back(ToPixel({grey, grey, grey}));
  return rule;
}

// Paints from back to front, so the hand covers the staff and the hat the head. The staff's x also
// moves the orb, the sleeve and the hand; 262 and 38 lie equally far from the middle at 150, so
// the two figures hold it on opposite sides.
Image DrawFigure(Pixel cloak, Pixel hat, int staffX) {
  constexpr Pixel kSkin = 0xF6D2B0;
  constexpr Pixel kGold = 0xF2C14E;
  constexpr Pixel kInk = 0x2A2438;
  return Render(kFigureSize, [&](cairo_t* cr) {
    FillRect(cr, {staffX - 5, 150, 10, 320}, 0x8A5A34);
    FillDisc(cr, {staffX, 135}, 22, 0x8FE3F0);
    FillPolygon(cr, {{115, 195}, {185, 195}, {staffX, 280}, {150, 290}}, cloak);
    FillPolygon(cr, {{115, 195}, {185, 195}, {235, 470}, {65, 470}}, cloak);
    FillDisc(cr, {staffX, 280}, 14, kSkin);
    FillPolygon(cr, {{96, 305}, {204, 305}, {208, 325}, {92, 325}}, kGold);
    FillDisc(cr, {150, 150}, 54, kSkin);
    for (const int x : {130, 170}) FillDisc(cr, {x, 155}, 6, kInk);
    FillPolygon(cr, {{72, 128}, {110, 105}, {160, 8}, {192, 105}, {228, 128}}, hat);
  });
}

Image OnColorKey(Image image) {
  constexpr Pixel kKey = 0xFF00FF;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // A colour key knows no half tones, so the mask is cut at the middle: 127 turns into the key,
    // and 128 keeps its full colour. The image must come with a mask value for each pixel.
    if (image.mask[i] < 128) image.pixels[i] = kKey;
  }
  image.mask.clear();
  return image;
}

Image DrawCells() {
  constexpr int kCorners = 10;
  return Render({kCellsAcross * kCellSize, kCellsAcross * kCellSize}, [](cairo_t* cr) {
    for (int cell = 0; cell < kCellsAcross * kCellsAcross; ++cell) {
      const int x = cell % kCellsAcross * kCellSize + kCellSize / 2;
      const int y = cell / kCellsAcross * kCellSize + kCellSize / 2;
      for (int corner = 0; corner < kCorners; ++corner) {
        // Even corners are the star's tips and odd ones its notches. Tips reach 16 pixels in cell
        // 0 and 31 in cell 15, just inside the 32 from a cell's middle to its edge.
        const double radius = (16 + cell) * (corner % 2 == 0 ? 1 : 0.45);
        const double angle = kFullTurn * corner / kCorners + cell * 0.3;
        cairo_line_to(cr, x + radius * std::sin(angle), y - radius * std::cos(angle));
      }
      Fill(cr, ToPixel({255, 235 - 8 * cell, 90}));
    }
  });
}

Image DrawFog() {
  constexpr Size kSize{400, 300};
  Image fog = Image::Filled(kSize, 0xE8EEF8);
  for (int y = 0; y < kSize.h; ++y) {
    for (int x = 0; x < kSize.w; ++x) {
      const double across = kFullTurn * x / kSize.w;
      const double down = kFullTurn * y / kSize.h;
      // Each wave makes a whole number of turns over the width and the height, so opposite edges
      // meet when the fog is tiled.
      const double density = std::sin(2 * down + std::sin(across)) + std::sin(across - down) +
                             0.5 * std::sin(3 * across + 4 * down);
      // The density lies within 2.5 either way, so the sum is at most 125 and fits a byte. Below
      // zero it is cut off, which leaves clear gaps between the wisps.
      fog.mask.push_back(static_cast<uint8_t>(std::max(35 + 36 * density, 0.0)));
    }
  }
  return fog;
}

Image DrawClearPane() {
  Image pane = Image::Filled({280, 210}, 0xDCEAF4);
  // The added mask values are zero, which means fully transparent.
  pane.mask.resize(pane.pixels.size());
  return pane;
}

}  // namespace

Image DrawShowcaseArt(ShowcaseArt art) {
  switch (art) {
    case ShowcaseArt::kDay:
      return DrawScene(kDayPalette);
    case ShowcaseArt::kNight:
      return DrawScene(kNightPalette);
    case ShowcaseArt::kMaskedDay:
      return DrawMaskedScene();
    case ShowcaseArt::kRule:
      return DrawRule();
    case ShowcaseArt::kFigure:
      return DrawFigure(0x3E6FD0, 0x6A4AB0, 262);
    case ShowcaseArt::kOtherFigure:
      return DrawFigure(0xC8483C, 0x3C8C58, 38);
    case ShowcaseArt::kKeyedFigure:
      return OnColorKey(DrawShowcaseArt(ShowcaseArt::kFigure));
    case ShowcaseArt::kCells:
      return DrawCells();
    case ShowcaseArt::kFog:
      return DrawFog();
    case ShowcaseArt::kClearPane:
      return DrawClearPane();
    case ShowcaseArt::kNone:
      break;
  }
  return {};
}

// Centres the figures across the screen, (800 - 300) / 2 = 250, and the 256-pixel sheet of cells
// both ways. Other art starts at the top left corner.
Point GetArtPosition(ShowcaseArt art) {
  switch (art) {
    case ShowcaseArt::kFigure:
    case ShowcaseArt::kOtherFigure:
    case ShowcaseArt::kKeyedFigure:
      return {250, 100};
    case ShowcaseArt::kCells:
      return {272, 172};
    default:
      return {};
  }
}

}  // namespace hextale
