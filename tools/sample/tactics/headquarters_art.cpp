/*
 * Holds the drawing helpers that the headquarters' pages and the visiting screen are built from.
 * Button sheets come from MakeLooks, which calls a painter once per look, and page backgrounds
 * from WritePageBackground, which paints a whole screen and keeps the part that belongs to the
 * page.
 */
#include "sample/tactics/headquarters_art.h"

#include <fmt/core.h>

#include "sample/tactics/tactics_sample.h"

namespace hextale::headquarters_art {

using namespace art;

Canvas MakeCellPanel(int cell) { return MakePanel(SizeOf(cell)); }

Canvas MakeLooks(Size size, const std::function<void(Canvas&, ButtonLook)>& draw) {
  constexpr int kLookCount = 4;
  Canvas sheet({size.w * kLookCount, size.h});
  for (int look = 0; look < kLookCount; ++look) {
    // Moves the origin to this look's cell until the end of the pass, so the painter can draw from
    // 0, 0 each time.
    const Canvas::Scope scope = sheet.Place({look * size.w, 0});
    draw(sheet, static_cast<ButtonLook>(look));
  }
  return sheet;
}

void DrawSlot(Canvas& canvas, Size size, ButtonLook look) {
  constexpr struct {
    Color fill;
    Color rim;
  } kLooks[] = {{kNavy, kRoyal},
                {kRoyal.Darker(0.15), kGold},
                {kWood.Darker(0.15), kCream},
                {kNight.Darker(0.3), kNavy}};
  // The table is indexed by look, so its rows must keep the order of ButtonLook.
  const auto& [fill, rim] = kLooks[static_cast<int>(look)];
  canvas.Draw(RoundedBox(Inset(Rect::At({}, size), 2), 4),
              Paint::Vertical(0, size.h, {fill, fill.Darker(0.35)}), rim, 2);
}

void DrawTitle(Canvas& canvas, Spot at, std::string_view text) {
  canvas.Label(at, text,
               {.size = 17, .color = kGold, .align = Align::kLeft, .typeface = Typeface::kSerif});
}

void DrawCaption(Canvas& canvas, Spot at, std::string_view text) {
  canvas.Label(at, text, {.size = 12, .color = kSky, .align = Align::kLeft});
}

void DrawHint(Canvas& canvas, const Rect& area, std::initializer_list<std::string_view> lines) {
  const double size = area.w > kHintArea.w ? 15 : 12;
  const double step = size * 1.4;
  DrawPanel(canvas, area, PanelStyle::kParchment);
  // Starts half the block's height above the middle. Three lines of size 12 are 16.8 apart, so the
  // first lies 16.8 above the center and the last 16.8 below.
  Spot at = CenterOf(area) + Spot(0, -step * (lines.size() - 1) / 2);
  for (const std::string_view line : lines) {
    canvas.Label(at, line, {.size = size, .color = kInk, .maxWidth = area.w - 20.0});
    at.y += step;
  }
}

Canvas MakeDimmedScenery(Scenery scenery) {
  Canvas canvas = MakeScenery(scenery);
  canvas.Cover(kNight.Faded(0.5));
  return canvas;
}

void WritePageBackground(TacticsSample& tactics, std::string_view name, Scenery scenery,
                         const std::function<void(Canvas&)>& draw) {
  constexpr Rect kPage = RectOf(kCellPage);
  Canvas screen = MakeDimmedScenery(scenery);
  screen.Fill(Box({0, kPage.y, kPage.w, 3}), kGold);
  draw(screen);
  Canvas page(kPage.GetSize());
  // Shifts the screen up by the page's top, so the gold rule drawn at kPage.y becomes the first
  // rows of the saved picture.
  page.Paste(screen, screen.GetRect().Moved({0, -kPage.y}));
  page.Save(tactics.GetSample(), fmt::format("sys\\{}", name));
}

}  // namespace hextale::headquarters_art
