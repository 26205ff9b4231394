// hextale-effect-sheet OUT.png [NUMBER[:ARGUMENT,...]]...
// Draws a contact sheet of effects: a strip of moments from the showcase of each, or of all when
// none is named. Arguments replace those of the showcase.

#include <cairo.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "authoring/folder_writer.h"
#include "effect_sheet/showcase_stage.h"
#include "media/graphics/graphics_system.h"
#include "media/graphics/screen.h"
#include "platform/headless/headless_platform.h"

namespace hextale {
namespace {

constexpr int kMoments = 5;
constexpr int kReduction = 4;
constexpr int kCaptionHeight = 22;
constexpr int kGap = 4;
// One moment with its share of the caption and the gaps. A screen of 800 by 600 would give 800 / 4
// + 4 = 204 by 600 / 4 + 22 + 4 = 176.
constexpr Size kCell{kScreenWidth / kReduction + kGap,
                     kScreenHeight / kReduction + kCaptionHeight + kGap};
constexpr int kMaxStripsInOneColumn = 6;

void DrawScreenInto(cairo_t* sheet, Point at) {
  // Cairo borrows the screen's pixels here and does not copy them, so the surface is made for one
  // drawing and given up at once. The restore below also drops it as the sheet's source, along
  // with the shift and the scale.
  cairo_surface_t* screen = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(GetScreenBuffer()), CAIRO_FORMAT_RGB24, kScreenWidth,
      kScreenHeight, kScreenWidth * sizeof(Pixel));
  cairo_save(sheet);
  cairo_translate(sheet, at.x, at.y);
  cairo_scale(sheet, 1.0 / kReduction, 1.0 / kReduction);
  cairo_set_source_surface(sheet, screen, 0, 0);
  cairo_paint(sheet);
  cairo_restore(sheet);
  cairo_surface_destroy(screen);
}

void DrawStrip(cairo_t* sheet, Point at, const Showcase& showcase, const FolderWriter& folder) {
  cairo_move_to(sheet, at.x, at.y + kCaptionHeight - 6);
  cairo_show_text(sheet, fmt::format("{}  {}", showcase.number, showcase.name).c_str());
  const auto layers = StartShowcase(showcase, folder);
  for (int frame = 0, moment = 0; moment < kMoments; ++frame) {
    DrawLayerFrame(*layers);
    // Moment m is due at frame `frames` * m / 4, so a showcase of 60 frames is caught at 0, 15,
    // 30, 45 and 60. At most one moment is taken in a frame: with 2 frames, several are due
    // together and are taken from frames 0 to 4 in turn.
    if (frame >= showcase.frames * moment / (kMoments - 1)) {
      DrawScreenInto(sheet, at + Point{moment * kCell.w, kCaptionHeight});
      ++moment;
    }
    EndLayerFrame(*layers);
  }
}

bool WriteSheet(const char* path, const std::vector<Showcase>& showcases,
                const FolderWriter& folder) {
  constexpr int kStripWidth = kMoments * kCell.w + 2 * kGap;
  const int count = static_cast<int>(showcases.size());
  const int columns = count > kMaxStripsInOneColumn ? 2 : 1;
  // Rounds up, so that an odd number still fits: 7 showcases in 2 columns need (7 + 1) / 2 = 4
  // rows.
  const int rows = (count + columns - 1) / columns;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kStripWidth, rows * kCell.h);
  cairo_t* sheet = cairo_create(surface);
  cairo_set_source_rgb(sheet, 0.25, 0.25, 0.25);
  cairo_paint(sheet);
  cairo_set_source_rgb(sheet, 1, 1, 1);
  cairo_set_font_size(sheet, 15);
  for (int i = 0; i < count; ++i) {
    // Strips fill a column from top to bottom before the next begins. With 4 rows, strip 5 lands
    // in column 5 / 4 = 1 and row 5 % 4 = 1.
    DrawStrip(sheet, {i / rows * kStripWidth + kGap, i % rows * kCell.h}, showcases[i], folder);
  }
  const bool written = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(sheet);
  cairo_surface_destroy(surface);
  return written;
}

/// The showcase that "NUMBER" or "NUMBER:ARGUMENT,..." asks for.
Showcase Choose(char* request) {
  // Each strtol moves `request` on to the first character it did not use. For "12:3,4" that is
  // first the colon, which clears the showcase's own arguments, and then 3 and 4 are added. A
  // plain "12" keeps them, while "12:" leaves a single 0.
  Showcase showcase = FindShowcase(static_cast<int>(std::strtol(request, &request, 10)));
  if (*request == ':') showcase.arguments.clear();
  while (*request == ':' || *request == ',') {
    showcase.arguments.push_back(static_cast<int32_t>(std::strtol(request + 1, &request, 10)));
  }
  return showcase;
}

}  // namespace
}  // namespace hextale

int main(int argc, char** argv) {
  using namespace hextale;
  if (argc < 2) {
    std::fputs("usage: hextale-effect-sheet OUT.png [NUMBER[:ARGUMENT,...]]...\n", stderr);
    return 2;
  }
  std::vector<Showcase> showcases;
  for (int i = 2; i < argc; ++i) showcases.push_back(Choose(argv[i]));
  if (showcases.empty()) showcases = GetShowcases();

  // This must be a modifiable string, because mkdtemp writes the name it chose over the six X
  // letters.
  std::string root = std::filesystem::temp_directory_path() / "hextale-XXXXXX";
  if (!mkdtemp(root.data())) return 1;
  // The temporary folder serves as the game folder, so the files that showcases write through the
  // FolderWriter land where the platform looks. The platform and the graphics system are not named
  // again; they only have to live while the sheet is drawn.
  const HeadlessPlatform platform(root);
  const CGraphicsSystem graphics;
  const bool written = WriteSheet(argv[1], showcases, FolderWriter(root));
  // The folder is removed whether or not the sheet could be written.
  std::filesystem::remove_all(root);
  return written ? 0 : 1;
}
