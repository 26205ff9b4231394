#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "effect_sheet/showcase_stage.h"
#include "effects/common/effect_factory.h"
#include "support/graphics_test.h"

namespace hextale {

/// Runs effects through the real layers, over a backdrop of noise on layer 0.
class EffectTest : public GraphicsTest {
 protected:
  /// A transparent layer, which the helpers use unless they are told another.
  static constexpr int kLayer = 4;

  EffectTest() { Show(backdrop, {}, 0); }

  void Show(const Image& image, Point position = {}, int layer = kLayer) {
    ShowOnLayer(layers, layer, ToPicture(image), position);
  }

  bool Start(int number, const std::vector<int32_t>& arguments = {}, int layer = kLayer) {
    return layers.StartEffect(layer, number, arguments);
  }

  /// Draws the current frame, and stays at it.
  void Draw() { DrawLayerFrame(layers); }

  /// Draws that many frames, going on after each.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Draw();
      EndLayerFrame(layers);
    }
  }

  /// Starts the effect, jumps to `frame` without drawing those before it, and draws it.
  void DrawAt(int frame, int number, const std::vector<int32_t>& arguments = {},
              int layer = kLayer) {
    ASSERT_TRUE(Start(number, arguments, layer));
    layers.AdvanceLayers(frame);
    Draw();
  }

  const EffectLayerRecord& Record(int layer = kLayer) const { return layers.GetLayerRecord(layer); }

  /// Whether every pixel of `area` is what `expected` makes of its place in the area and of the
  /// backdrop's pixel there, and the rest of the screen is the backdrop.
  testing::AssertionResult ScreenIs(const std::function<Pixel(Point at, Pixel below)>& expected,
                                    const Rect& area = kScreenRect) const {
    Image image = backdrop;
    const Rect visible = ClipRectToScreen(area);
    for (int y = visible.y; y < visible.Bottom(); ++y) {
      for (int x = visible.x; x < visible.Right(); ++x) {
        image.At(x, y) = expected(Point{x, y} - area.Origin(), image.At(x, y));
      }
    }
    return ScreenEquals(image);
  }

  testing::AssertionResult ScreenIsFilledWith(Pixel color) const {
    return ScreenEquals(Image::Filled(kScreenSize, color));
  }

  const Image backdrop = RandomImage(kScreenSize, 1);
  CEffectLayers layers{CreateEffect};
};

/// For tests that run once for each effect.
inline std::vector<int> GetShowcaseNumbers() {
  std::vector<int> numbers;
  for (const Showcase& showcase : GetShowcases()) numbers.push_back(showcase.number);
  return numbers;
}

/// The pixel whose channels are `formula(channel of a, channel of b)`, clamped to 0..255.
template <class Formula>
Pixel PerChannel(Pixel a, Pixel b, Formula formula) {
  Pixel result = 0;
  for (const int shift : {0, 8, 16}) {
    const int value =
        formula(static_cast<int>(a >> shift & 0xFF), static_cast<int>(b >> shift & 0xFF));
    result |= std::clamp(value, 0, 255) << shift;
  }
  return result;
}

/// `a` at `weight` 256ths over `b`, each term rounded down by itself.
inline Pixel MixEachTerm(Pixel a, Pixel b, int weight) {
  return PerChannel(a, b,
                    [&](int x, int y) { return x * weight / 256 + y * (256 - weight) / 256; });
}

}  // namespace hextale
