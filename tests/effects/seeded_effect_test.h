#pragma once

#include "base/random.h"
#include "effects/effect_test.h"

namespace hextale {

/// For effects that draw from the generator. The models in these tests are written out plainly, one
/// draw after the other, and draw the last frame alone.
class SeededEffectTest : public EffectTest {
 protected:
  static constexpr uint32_t kSeed = 77;

  /// Whether a new effect, after `frames` frames, shows what `model` draws on the backdrop, and has
  /// made as many draws. The model is called with the generator where the effect's Configure was.
  testing::AssertionResult FollowsModel(int number, const std::vector<int32_t>& arguments,
                                        int frames, const std::function<void()>& model) {
    const auto effect = CreateEffect(layers, number);
    SeedRandom(kSeed);
    effect->Configure();
    EffectLayerRecord record = Record();
    effect->Start(record, arguments, kLayer);
    for (; record.frame < frames; ++record.frame) {
      if (record.frame == frames - 1) PutBackdrop();
      effect->Calc(record, kLayer);
      effect->BeginFrame(record, kLayer);
      effect->Draw(record, kLayer);
    }
    const uint32_t state = GetRandomState();
    const Image drawn = CopyScreen();
    if (drawn.pixels == backdrop.pixels) return testing::AssertionFailure() << "nothing is drawn";

    SeedRandom(kSeed);
    PutBackdrop();
    model();
    if (GetRandomState() != state) return testing::AssertionFailure() << "the draws differ";
    return ScreenEquals(drawn);
  }

  void PutBackdrop() { layers.GetLayerPicture(0).PutWhole({}, false); }

  /// Changes a pixel, if it is on the screen.
  static void Plot(int x, int y, const std::function<Pixel(Pixel)>& change) {
    if (kScreenRect.Contains(Point{x, y})) ScreenPixel({x, y}) = change(ScreenPixel({x, y}));
  }

  static void Light(int x, int y, Rgb offset) {
    Plot(x, y, [&](Pixel below) {
      const Rgb c = ToRgb(below);
      const auto add = [](int a, int b) { return std::clamp(a + b, 0, 255); };
      return ToPixel({add(c.r, offset.r), add(c.g, offset.g), add(c.b, offset.b)});
    });
  }

  static int Rounded(double value) { return static_cast<int>(value + 0.5); }
};

}  // namespace hextale
