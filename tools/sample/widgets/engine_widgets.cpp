/*
 * Draws the pictures for the message window, its cursors, the mouse pointer and the menu button,
 * and records their names and places in settings lists. WriteEngineWidgets runs the three writers
 * in turn and then adds the button; none of them hands anything to the next, and they share just
 * the sample. Areas come from the header, so a picture's size and the size in its settings stay
 * equal. Pictures are saved under "sys\", while the settings name them without that folder.
 */
#include "sample/widgets/engine_widgets.h"

#include <fmt/core.h>

#include "sample/art/buttons.h"
#include "sample/sample.h"

namespace hextale {
namespace {

using namespace art;

/// The designs are all dark, since the text keeps its colour.
struct WindowDesign {
  Color glass;
  Color frame;
};

// The order matters: a design's position, counted from 1, becomes the number in its file names and
// settings keys.
constexpr WindowDesign kWindowDesigns[] = {
    {kNavy, kGold}, {kPine, kParchment}, {kPlum.Darker(0.25), kRose}};

Canvas MakePlate(Size size, const WindowDesign& design, double cut, double opacity) {
  Canvas canvas(size);
  const Paint glass = Paint::Vertical(
      0, size.h,
      {design.glass.Darker(0.2).Faded(opacity), design.glass.Darker(0.7).Faded(opacity)});
  canvas.Draw(CutBox(Inset(canvas.GetRect(), 1), cut), glass, design.frame, 2);
  canvas.Stroke(CutBox(Inset(canvas.GetRect(), 5), cut - 2), design.frame.Faded(0.35), 1);
  return canvas;
}

void WriteMessageWindow(Sample& sample) {
  ListBuilder& settings = sample.Settings("messageWindow");
  settings.Set("print*", kMessageWindowArea.Origin())
      .Set("size*", kMessageWindowArea.GetSize())
      .Set("nameWindowFlag", 1)
      .Set("namePrint*", kNamePlateArea.Origin())
      .Set("nameSize*", kNamePlateArea.GetSize());
  int number = 0;
  for (const WindowDesign& design : kWindowDesigns) {
    // Counting up before the names are built makes them start at 1, and leaves the number of
    // designs, here 3, for windowNumberConfig after the loop.
    ++number;
    const std::string window = fmt::format("message_window{}", number);
    const std::string plate = fmt::format("name_plate{}", number);
    MakePlate(kMessageWindowArea.GetSize(), design, 14, 0.88).SaveMasked(sample, "sys\\" + window);
    MakePlate(kNamePlateArea.GetSize(), design, 10, 1).SaveMasked(sample, "sys\\" + plate);
    settings.Set(fmt::format("filenameWindow{}", number), window)
        .Set(fmt::format("filenameNameWindow{}", number), plate);
  }
  settings.Set("windowNumberConfig", number);
}

/// A mark that moves a pixel with each pattern: down to ask for a click, right in auto mode.
void WriteMessageCursor(Sample& sample) {
  constexpr int kPatterns = 5;
  const Size cell = kMessageCursorArea.GetSize();
  Canvas waiting({kPatterns * cell.w, cell.h});
  Canvas running({kPatterns * cell.w, cell.h});
  for (int i = 0; i < kPatterns; ++i) {
    const Spot middle = CenterOf(Rect::At({i * cell.w, 0}, cell));
    // With 5 patterns the shift runs from -2 to 2, so the movement is centred in the 28 pixel
    // cell. An even count would put it off centre.
    const int shift = i - kPatterns / 2;
    waiting.Draw(Arrow(middle + Spot{0, shift - 1}, 10, Direction::kDown), kGold, kInk, 1.5);
    // Two arrows 8 pixels apart make a fast-forward mark; at the last pattern their offsets are -3
    // and 5.
    for (const int x : {-5, 3}) {
      running.Draw(Arrow(middle + Spot{x + shift, 0}, 7, Direction::kRight), kSky, kInk, 1.5);
    }
  }
  waiting.SaveMasked(sample, "sys\\cursor_waiting");
  running.SaveMasked(sample, "sys\\cursor_auto");
  sample.Settings("messageCursor")
      .Set("filenameCursor1", "cursor_waiting")
      .Set("filenameCursor2", "cursor_auto")
      .Set("filenameCursor4", "cursor_auto")
      .Set("print*1", kMessageCursorArea.Origin())
      .Set("size*1", cell)
      .Set("animePattern1", kPatterns)
      .Set("animeSpeed1", 2)
      .Set("animeReverse1", 1);
}

void WritePointer(Sample& sample) {
  Canvas canvas({22, 30});
  // The path starts at the tip, 2, 2, which hotPoint below repeats, so the two must change
  // together.
  const Shape arrow = Path("M 2 2 L 2 23 7.5 18.5 11.5 27.5 15.5 25.5 11.5 17 18.5 16.5 Z");
  canvas.Draw(arrow, Paint::Vertical(4, 28, {kWhite, kCream, kGold}), kInk, 1.8);
  canvas.SaveMasked(sample, "sys\\pointer");
  sample.Settings("gameMouse")
      .Set("fileNameMouse", "pointer")
      .Set("size*", canvas.GetSize())
      .Set("hotPoint*", Point{2, 2});
}

}  // namespace

void WriteEngineWidgets(Sample& sample) {
  WriteMessageWindow(sample);
  WriteMessageCursor(sample);
  WritePointer(sample);
  AddButton(sample, "optionButton", "optionButton", kOptionButtonArea, "Menu");
}

}  // namespace hextale
