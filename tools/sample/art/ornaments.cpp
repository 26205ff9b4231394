/*
 * Draws the frames, headings, badge and honeycomb of the sample's screens and assembles them into
 * whole pictures. The Draw functions paint into a given area of an existing canvas, while the Make
 * functions create a canvas, paint it and return it by value. Both backdrops lay down their ground
 * first and then share one trim, which adds the honeycomb, an optional heading and the frame in
 * that order.
 */
#include "sample/art/ornaments.h"

#include <algorithm>
#include <numbers>

namespace hextale::art {
namespace {

constexpr Size kBackdropSize{800, 600};
constexpr int kHeadingBandHeight = 64;

void DrawFramedPanel(Canvas& canvas, const Rect& area, Color top, Color bottom, Color frame) {
  const int side = std::min(area.w, area.h);
  // Small panels get smaller corners: a shorter side of 40 gives 10, and from 48 up it stays 12.
  // The inner line starts at that same size, so its own cut is always 10.
  const double cut = std::min(12.0, side / 4.0);
  // The inset of 1 keeps the outer half of the 2 pixel frame inside `area`.
  canvas.Fill(CutBox(Inset(area, 1), cut), Paint::Vertical(area.y, area.y + area.h, {top, bottom}));
  canvas.Stroke(CutBox(Inset(area, 1), cut), frame, 2);
  if (side >= 48) canvas.Stroke(CutBox(Inset(area, 5), cut - 2), frame.Faded(0.35), 1);
}

void DrawBackdropTrim(Canvas& canvas, std::string_view title) {
  const Rect screen = canvas.GetRect();
  DrawHexGrid(canvas, screen, 44, kSky.Faded(0.07));
  if (!title.empty()) {
    canvas.Fill(Box({0, 0, screen.w, kHeadingBandHeight}), kInk.Faded(0.5));
    // The heading's area is 46 high, which makes letters of size 28.5.
    DrawHeading(canvas, {40, 12, screen.w - 80, kHeadingBandHeight - 18}, title);
  }
  canvas.Stroke(CutBox(Inset(screen, 5), 18), kGold.Faded(0.7), 2);
}

}  // namespace

void DrawPanel(Canvas& canvas, const Rect& area, PanelStyle style) {
  switch (style) {
    case PanelStyle::kDark:
      return DrawFramedPanel(canvas, area, kNavy, kNight, kGold);
    case PanelStyle::kGlass:
      return DrawFramedPanel(canvas, area, kNavy.Darker(0.2).Faded(0.88), kNight.Faded(0.92),
                             kGold);
    case PanelStyle::kParchment:
      return DrawFramedPanel(canvas, area, kCream, kParchment, kWood);
    case PanelStyle::kWell:
      return canvas.Draw(RoundedBox(Inset(area, 1), 3), kInk.Faded(0.6), kSky.Faded(0.25), 1);
    case PanelStyle::kHighlight:
      // The inset bar is two pixels lower than `area`, so this cut is half its height and the ends
      // come to a point, up to a height of 34. At 24 the cut is 11; taller bars stop at 16.
      return canvas.Draw(CutBox(Inset(area, 1), std::min(area.h / 2.0 - 1, 16.0)),
                         kGold.Faded(0.28), kGold, 1.5);
  }
}

Canvas MakePanel(Size size, PanelStyle style) {
  Canvas canvas(size);
  DrawPanel(canvas, canvas.GetRect(), style);
  return canvas;
}

void DrawHeading(Canvas& canvas, const Rect& area, std::string_view title) {
  const Spot center = CenterOf(area);
  const Lettering lettering{.size = area.h * 0.62,
                            .color = kGold.Lighter(0.3),
                            .typeface = Typeface::kSerif,
                            .outline = kInk,
                            .maxWidth = 1.0 * area.w};
  // Measured from the centre: half the lettering's width plus a gap of half the area's height. In
  // an area of 720 x 46, lettering 200 wide starts the rules at 123 and ends them at 360. A title
  // that leaves less than 12 gets no rules.
  const double ruleStart = canvas.Label(center, title, lettering) / 2 + area.h * 0.5;
  const double ruleEnd = area.w / 2.0;
  if (ruleEnd - ruleStart < 12) return;
  for (const int side : {-1, 1}) {
    // A horizontal scale of -1 mirrors the right-hand rule to the left.
    const Canvas::Scope scope = canvas.Place(center, side, 1);
    canvas.Stroke(Line({ruleStart, 0}, {ruleEnd, 0}),
                  Paint::Linear({ruleStart, 0}, {ruleEnd, 0}, {kGold, kGold.Faded(0)}), 2);
    canvas.Draw(Hexagon({ruleStart, 0}, area.h * 0.13), kNight, kGold, 2);
  }
}

void DrawEmblem(Canvas& canvas, Spot center, double radius, Color field) {
  const Canvas::Scope scope = canvas.Place(center, radius / 50);
  // Radius 47 and half of the 5 wide outline make 49.5, so the badge keeps within `radius`.
  canvas.Draw(Hexagon({}, 47), Paint::Vertical(-40, 40, {field.Lighter(0.15), field.Darker(0.35)}),
              kGold, 5);
  canvas.Fill(
      Path("M -18 -25 L -10 -25 -10 -18 -4 -18 -4 -25 4 -25 4 -18 10 -18 10 -25 18 -25 18 -11 "
           "12 -6 14 20 20 26 -20 26 -14 20 -12 -6 -18 -11 Z"),
      kCream);
  canvas.Fill(Path("M -5 26 L -5 14 C -5 7 5 7 5 14 L 5 26 Z"), field.Darker(0.35));
}

void DrawHexGrid(Canvas& canvas, const Rect& area, double radius, Color color) {
  const double half = radius * std::numbers::sqrt3 / 2;
  // The clip is set before the origin moves, since `area` is in the caller's coordinates.
  const Canvas::Scope clip = canvas.Clip(Box(area));
  const Canvas::Scope scope = canvas.Place(area.Origin());
  Shape grid;
  // Columns are 1.5 radii apart, and odd ones sit half a cell lower. A column is drawn while its
  // cells' left corners are inside: radius 44 over 800 pixels takes 13. `radius` must be above
  // zero, or the loops would not end.
  for (int column = 0; (column * 1.5 - 1) * radius < area.w; ++column) {
    const double x = column * 1.5 * radius;
    // The lower half of each cell is drawn by its neighbours.
    for (double y = column % 2 * half; y < area.h + 2 * half; y += 2 * half) {
      grid.MoveTo({x - radius, y}).LineTo({x - radius / 2, y - half});
      grid.LineTo({x + radius / 2, y - half}).LineTo({x + radius, y});
    }
  }
  canvas.Stroke(grid, color, 1.5);
}

Canvas MakeBackdrop(std::string_view title) {
  Canvas canvas(kBackdropSize);
  canvas.Cover(Paint::Vertical(0, kBackdropSize.h, {kNight, kNavy, kNight}));
  DrawBackdropTrim(canvas, title);
  return canvas;
}

Canvas MakeBackdrop(std::string_view title, Scenery scenery) {
  Canvas canvas = MakeScenery(scenery, kBackdropSize);
  // Dims the scenery to about a third before the trim goes on at full strength.
  canvas.Cover(kNight.Faded(0.66));
  DrawBackdropTrim(canvas, title);
  return canvas;
}

// A character's index is its column, and characters are single bytes. Cells of 20 x 30 with the
// default 13 characters and one colour make a strip of 260 x 30.
Canvas MakeDigitStrip(Size cell, const std::vector<Color>& rows, std::string_view characters) {
  Canvas canvas(
      {cell.w * static_cast<int>(characters.size()), cell.h * static_cast<int>(rows.size())});
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int i = 0; i < std::ssize(characters); ++i) {
      const Rect area = Rect::At({i * cell.w, row * cell.h}, cell);
      // Keeps a glyph's outline out of the neighbouring cells.
      const Canvas::Scope clip = canvas.Clip(Box(area));
      canvas.Label(CenterOf(area), characters.substr(i, 1),
                   {.size = std::min(cell.h * 0.95, cell.w * 1.6),
                    .color = rows[row],
                    .outline = kInk.Faded(0.8),
                    .maxWidth = cell.w - 1.0});
    }
  }
  return canvas;
}

}  // namespace hextale::art
