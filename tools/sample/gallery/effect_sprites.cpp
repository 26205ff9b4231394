#include "sample/gallery/effect_sprites.h"

#include <numeric>

#include "sample/art/canvas.h"

namespace hextale {
namespace {

using namespace art;

/// A row for each size, from the largest down. `draw` works in a cell from -1 to 1.
Canvas DrawSheet(const std::vector<int>& sizes, int columns, void (*draw)(Canvas&, int column)) {
  Canvas sheet({columns * sizes.front(), std::accumulate(sizes.begin(), sizes.end(), 0)});
  for (int top = 0; const int size : sizes) {
    for (int column = 0; column < columns; ++column) {
      const auto cell = sheet.Place(CenterOf({column * size, top, size, size}), size / 2.0);
      draw(sheet, column);
    }
    top += size;
  }
  return sheet;
}

/// From one column to the next it turns further over.
void DrawPetal(Canvas& canvas, int column) {
  constexpr double kWidths[] = {1, 0.7, 0.3, -0.6, -0.95};
  const auto turned = canvas.Place({}, kWidths[column], 1);
  canvas.Fill(Path("M -0.6 0.8 C -0.95 0 -0.5 -0.8 0.3 -0.85 L 0.35 -0.45 0.8 -0.45 "
                   "C 0.9 0.3 0.2 0.85 -0.6 0.8 Z"),
              Paint::Linear({-0.6, 0.8}, {0.5, -0.6}, {kRose, kRose.Lighter(0.75)}));
}

/// The first columns are soft dots, the others crystals.
void DrawFlake(Canvas& canvas, int column) {
  canvas.Glow({}, 0.95, kWhite.Faded(0.7));
  if (column < 2) return canvas.Glow({}, 0.6 + 0.2 * column, kWhite);
  canvas.Fill(Star({}, 0.9, 6, column == 2 ? 0.25 : 0.5), kWhite);
}

Canvas DrawSparkle() {
  constexpr int kSize = 64;
  Canvas canvas({kSize, kSize});
  const Spot center = CenterOf(canvas.GetRect());
  canvas.Glow(center, 18, kWhite.Faded(0.9));
  canvas.Fill(Star(center, 31, 4, 0.16), Paint::Radial(center, 31, {kWhite, kWhite.Faded(0.45)}));
  return canvas;
}

}  // namespace

void WriteEffectSprites(const FolderWriter& folder) {
  DrawSheet({32, 16, 8}, 5, DrawPetal).SaveMasked(folder, "sys\\eff_saku");
  DrawSheet({64, 48, 32, 24, 16, 8}, 4, DrawFlake).SaveMasked(folder, "sys\\eff_snow");
  DrawSparkle().Save(folder, "sys\\kirakira");
}

}  // namespace hextale
