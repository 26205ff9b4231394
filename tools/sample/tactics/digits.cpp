/*
 * Makes the number strips that the game prints its figures with. Each entry of kStrips pairs a row
 * of the game's tables with a sheet, a cell size and a color; AddDigits draws the strip and hands
 * all of it over together.
 */
#include "sample/tactics/digits.h"

#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace sample_digits;

// The order fixes each sign's cell: a digit stands at its own value, the colon at 10 and the slash
// at 11, which in a small strip begins at 11 * 8 = 88.
constexpr std::string_view kSigns = "0123456789:/";

constexpr SampleRow FontRow(int row) { return PartsRow(row, PictureList::kDigitFont); }

struct Strip {
  SampleRow row;
  std::string_view sheet;
  Size cell;
  Color color;
};

constexpr Strip kStrips[] = {
    {PartsRow(25), "ta_parts02", kSmall, kCream},  {PartsRow(27), "ta_parts02", kLarge, kGold},
    {PartsRow(26), "ta_parts02", kMedium, kCream}, {PartsRow(28), "ta_parts02", kLarge, kCream},
    {FontRow(46), "font_08", kSmall, kCream},      {FontRow(47), "font_01", kMedium, kGold},
    {FontRow(48), "font_10", kLarge, kGold},       {FontRow(49), "font_11", kMedium, kCream},
    {FontRow(50), "font_02", kMedium, kCream},     {FontRow(53), "font_05", kHuge, kGold},
};

Canvas MakeStrip(Size cell, Color color) {
  Canvas canvas({cell.w * static_cast<int>(kSigns.size()), cell.h});
  for (int i = 0; i < std::ssize(kSigns); ++i) {
    const Rect area{i * cell.w, 0, cell.w, cell.h};
    // Keeps a wide or tall sign from spilling into its neighbour's cell.
    const Canvas::Scope scope = canvas.Clip(Box(area));
    canvas.Label(CenterOf(area), kSigns.substr(i, 1),
                 {.size = 1.0 * cell.h, .color = color, .maxWidth = 1.0 * cell.w});
  }
  return canvas;
}

}  // namespace

void AddDigits(TacticsSample& tactics) {
  for (const auto& [row, sheet, cell, color] : kStrips) {
    tactics.SetRow(row, Rect::At({}, cell), sheet, MakeStrip(cell, color));
  }
}

}  // namespace hextale
