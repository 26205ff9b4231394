#pragma once

#include "input/input_context.h"
#include "media/graphics/primitives.h"
#include "settings/settings_view.h"
#include "support/graphics_test.h"
#include "widgets/button_code.h"

namespace hextale {

inline constexpr Point kFarAway{799, 599};

inline CInputContext MouseAt(Point position) {
  CInputContext input;
  input.mouse.SetPosition(position);
  return input;
}

inline CInputContext ClickAt(Point position, MouseButton button = kLeftButton) {
  CInputContext input = MouseAt(position);
  input.mouse.SetButton(button, true);
  return input;
}

inline CInputContext Wheel(int turn) {
  CInputContext input = MouseAt(kFarAway);
  input.mouse.SetWheel(turn);
  return input;
}

inline Pixel ScreenAt(Point point) { return ScreenPixel(point) & 0xFFFFFF; }

inline void ClearScreen() { FillBox(kScreenRect, {}); }

/// A black screen on which nothing has changed yet.
inline void StartFrame() {
  ClearScreen();
  BeginUpdateFrame();
  SetFullRedrawThisFrame(false);
}

inline std::vector<Rect> UpdateRects() {
  return {GetUpdateRects().begin(), GetUpdateRects().end()};
}

/// The colour of a sheet's pixel, which tells where in the sheet it is.
constexpr Pixel SheetPixel(Point point) { return ToPixel({200, point.x, point.y}); }

/// Gives the widget one input, then frames of rest. The value that it decides on, or -1.
template <class Widget>
int Decide(Widget& widget, const CInputContext& input) {
  ButtonCode code = widget.Calc(input);
  for (int frame = 0; frame < 20 && IsBeingPushed(code); ++frame) {
    code = widget.Calc(MouseAt(kFarAway));
  }
  return IsDecided(code) ? GetButtonCodeValue(code) : -1;
}

class WidgetTest : public GraphicsTest {
 protected:
  /// Writes `sys\NAME`, solid, with every pixel its SheetPixel.
  void WriteSheet(const std::string& name, Size size) {
    Image image = Image::Filled(size, 0);
    for (int y = 0; y < size.h; ++y) {
      for (int x = 0; x < size.w; ++x) image.At(x, y) = SheetPixel({x, y});
    }
    WriteSolid(name, image);
  }

  void WriteSolid(const std::string& name, Image image) {
    image.mask.assign(image.pixels.size(), 255);
    WritePicture(folder, "sys\\" + name, image);
  }
};

/// Blends may be a step or two off their nominal value.
inline testing::AssertionResult Shows(Point point, Pixel expected) {
  const Rgb got = ToRgb(ScreenAt(point));
  const Rgb want = ToRgb(expected);
  if (abs(got.r - want.r) <= 3 && abs(got.g - want.g) <= 3 && abs(got.b - want.b) <= 3) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << point << " is " << got.r << " " << got.g << " " << got.b;
}

}  // namespace hextale
