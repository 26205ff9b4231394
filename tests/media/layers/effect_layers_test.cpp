/*
 * Drives a CEffectLayers through its public calls and checks the stored records, the order in
 * which effects are called, the requests for a full redraw and the pixels on the screen. The
 * layers get their effects from a factory that hands out spies, and these write each drawing or
 * timing call to one shared log. A test sets up layers, lets frames pass by hand and then takes
 * the log, which empties it for the next check.
 */
#include "media/layers/effect_layers.h"

#include <fmt/core.h>

#include <bit>
#include <utility>

#include "support/graphics_test.h"

namespace hextale {
namespace {

constexpr int kSpy = 200;
constexpr int kFinishOnceSpy = 201;

using Calls = std::vector<std::string>;
// Global because the layers own the spies they have made and a test has no handle on them. It
// outlives a test, so the fixture's constructor clears it.
Calls calls;

/// Logs what the layers ask of it. Its one argument is its length.
class Spy : public CScreenEffect, public PictureTransitionRunner {
 public:
  Spy(CEffectLayers& layers, int number)
      : CScreenEffect(layers, number), finishesOnce_(number == kFinishOnceSpy) {}

  // Without arguments the start is refused and the record left alone, which
  // IgnoresWhatDoesNotExist uses to test a refusal by an existing effect.
  bool Start(EffectLayerRecord& record, EffectArguments arguments, int) override {
    if (!arguments.empty()) TakeOver(record, arguments[0]);
    return !arguments.empty();
  }
  void Resume(EffectLayerRecord&, int layer) override { Log("resume", layer); }
  void Calc(EffectLayerRecord&, int layer) override { Log("calc", layer); }
  void BeginFrame(EffectLayerRecord&, int layer) override { Log("begin", layer); }
  bool DrawsLayerPicture(const EffectLayerRecord&, int) const override { return false; }
  void Draw(EffectLayerRecord&, int layer) override { Log("draw", layer); }
  bool Finish(EffectLayerRecord&, int layer) override {
    Log("finish", layer);
    return true;
  }
  bool FinishesOnlyOnce() const override { return finishesOnce_; }
  // Logs step and total as they arrive, so a test sees the values after the layers have brought
  // them into range.
  void RunPictureTransition(int transition, const CPicture&, const CPicture&, int step,
                            int total) override {
    calls.push_back(fmt::format("transition {} at {}/{}", transition, step, total));
  }

 private:
  static void Log(const char* what, int layer) {
    calls.push_back(fmt::format("{} {}", what, layer));
  }

  const bool finishesOnce_;
};

std::unique_ptr<CScreenEffect> CreateSpy(CEffectLayers& layers, int number) {
  return number >= kEffectHoldColor && number <= kFinishOnceSpy
             ? std::make_unique<Spy>(layers, number)
             : nullptr;
}

class EffectLayersTest : public GraphicsTest {
 protected:
  EffectLayersTest() { calls.clear(); }

  static Calls TakeCalls() { return std::exchange(calls, {}); }

  bool Start(int layer, int number, const std::vector<int32_t>& arguments = {}) {
    return layers.StartEffect(layer, number, arguments);
  }

  // Uses the picture slot with the layer's own number, so layers shown this way do not share a
  // picture. The glide test expects the layer's rectangles to have the picture's size afterwards.
  void Show(int layer, CPicture picture) {
    layers.GetLayerPicture(layer) = std::move(picture);
    layers.SetLayerPicture(layer, layer);
  }

  /// Whether `action` asks for a full redraw in a frame that needed none.
  template <class Action>
  static bool Redraws(Action action) {
    // Two frames are begun so that a request still pending from the setup is used up and the
    // answer depends on the action alone.
    BeginUpdateFrame();
    BeginUpdateFrame();
    action();
    return IsFullRedraw();
  }

  CEffectLayers layers{CreateSpy};
};

// The bit_cast compiles only while a record is exactly 256 * 4 = 1024 bytes and trivially
// copyable. Each rectangle carries its type in its first and last field, so 104 and 204 at the
// front show that type 4 is stored first, followed by 5, 0, 2, 1 and 3. Elements not listed must
// be zero, except number 253.
TEST_F(EffectLayersTest, RecordsHaveTheirStoredLayout) {
  Show(14, CPicture(Size{30, 20}));
  for (int type = 0; type < 6; ++type) {
    layers.SetLayerRect(14, static_cast<LayerRectType>(type), {100 + type, 0, 0, 200 + type});
  }
  Start(14, kEffectFreeze, {10, 255});
  layers.AdvanceLayers(3);

  std::array<int32_t, 256> expected{1,   14,  2, 104, 0,   0, 204, 105, 0,   0,   205,
                                    100, 0,   0, 200, 102, 0, 0,   202, 101, 0,   0,
                                    201, 103, 0, 0,   203, 3, 10,  10,  255, 255, 255};
  expected[253] = 1;
  EXPECT_EQ(std::bit_cast<decltype(expected)>(layers.GetLayerRecord(14)), expected);
}

TEST_F(EffectLayersTest, IgnoresWhatDoesNotExist) {
  Show(0, CPicture(Size{4, 4}));
  const EffectLayerRecord before = layers.GetLayerRecord(0);
  for (const int number : {-1, 3, 255, 256, kSpy}) EXPECT_FALSE(Start(0, number)) << number;
  // This start is accepted, yet the comparison with the earlier record below requires that it
  // changes nothing.
  EXPECT_TRUE(Start(0, kEffectHidden));
  layers.SetLayerPicture(0, 16);
  layers.SetLayerRect(0, static_cast<LayerRectType>(6), {1, 2, 3, 4});
  layers.SetLayerRect(0, static_cast<LayerRectType>(-1), {1, 2, 3, 4});
  for (const int layer : {-1, 16}) {
    EXPECT_FALSE(Start(layer, kEffectNormal));
    layers.ResetLayer(layer);
    layers.SetLayerPicture(layer, 0);
    layers.SetLayerEnabled(layer, false);
    layers.SetLayerRect(layer, LayerRectType::kDest, {});
    layers.SetLayerRecord(layer, before);
    EXPECT_FALSE(layers.GetLayerRecord(layer).HasPicture());
  }
  EXPECT_EQ(layers.GetLayerRecord(0), before);
  // Picture numbers out of range are clamped to the nearest slot, unlike layer numbers, which are
  // ignored.
  EXPECT_EQ(&layers.GetLayerPicture(-5), &layers.GetLayerPicture(0));
  EXPECT_EQ(&layers.GetLayerPicture(99), &layers.GetLayerPicture(15));
}

// A quarter of the way from 0 to 10 is 2.5, which becomes 3, and -2.5 becomes -3. The size stays 8
// by 6 until frame 4, the last, and only then becomes 4 by 3. Finishing there makes the target the
// new starting rectangle.
TEST_F(EffectLayersTest, GlidesRoundAwayFromZeroAndTakeTheNewSizeAtTheEnd) {
  Show(5, CPicture(Size{8, 6}));
  layers.SetLayerRect(5, LayerRectType::kDestTo, {10, -10, 4, 3});
  Start(5, kSpy, {4});
  for (const Rect expected :
       {Rect{0, 0, 8, 6}, {3, -3, 8, 6}, {5, -5, 8, 6}, {8, -8, 8, 6}, {10, -10, 4, 3}}) {
    layers.CalcLayers();
    EXPECT_EQ(layers.GetLayerRecord(5).dest, expected);
    layers.FinishEndedEffects();
    layers.AdvanceLayers(1);
  }
  EXPECT_EQ(layers.GetLayerRecord(5).destFrom, (Rect{10, -10, 4, 3}));

  layers.SetLayerRect(5, LayerRectType::kDestTo, {70, 80, 1, 1});
  Start(5, kSpy, {50});
  // Skipping takes over the target's position, but the size remains the 4 by 3 of the start, not
  // the target's 1 by 1.
  layers.SkipToEnd();
  EXPECT_EQ(layers.GetLayerRecord(5).dest, (Rect{70, 80, 4, 3}));
  EXPECT_EQ(layers.GetLayerRecord(5).frame, 50);
}

TEST_F(EffectLayersTest, RunsLayersInOrderWithTheTopOneInItsOwnPass) {
  // Started from the top down, so the ascending log proves that the layer number decides the
  // order. The disabled layer 7 is still calculated and is left out only when drawing.
  for (const int layer : {15, 7, 2}) Start(layer, kSpy, {9});
  layers.SetLayerEnabled(7, false);
  layers.CalcLayers();
  layers.BeginFrame();
  EXPECT_EQ(TakeCalls(), (Calls{"calc 2", "calc 7", "calc 15", "begin 2", "begin 7", "begin 15"}));
  layers.DrawLayers(LayerPass::kBelowText);
  EXPECT_EQ(TakeCalls(), Calls{"draw 2"});
  layers.DrawLayers(LayerPass::kBelowText, /*enabledOnly=*/false);
  EXPECT_EQ(TakeCalls(), (Calls{"draw 2", "draw 7"}));
  layers.DrawLayers(LayerPass::kAboveText);
  EXPECT_EQ(TakeCalls(), Calls{"draw 15"});
}

// Layer 2 has length 0: it never arrives at its end by advancing, so only FinishEndedEffects
// finishes it. That call finishes layer 0 again but not layer 1, whose effect wants to finish
// once.
TEST_F(EffectLayersTest, FinishesOnReachingTheEndAndInEveryFrameThere) {
  Start(0, kSpy, {3});
  Start(1, kFinishOnceSpy, {3});
  Start(2, kSpy, {0});
  EXPECT_FALSE(Redraws([&] { layers.AdvanceLayers(2); }));
  EXPECT_EQ(TakeCalls(), Calls{});
  // Added to frame 2 this would overflow; the frame must stop at the length, 3.
  EXPECT_TRUE(Redraws([&] { layers.AdvanceLayers(INT32_MAX); }));
  EXPECT_EQ(layers.GetLayerRecord(0).frame, 3);
  layers.AdvanceLayers(1);
  EXPECT_EQ(TakeCalls(), (Calls{"finish 0", "finish 1"}));
  EXPECT_TRUE(Redraws([&] { layers.FinishEndedEffects(); }));
  EXPECT_EQ(TakeCalls(), (Calls{"finish 0", "finish 2"}));
}

TEST_F(EffectLayersTest, OnlyStillLayersSpareTheFullRedraw) {
  const auto isDirty = [&] { return Redraws([&] { layers.CheckLayersDirty(); }); };
  for (const int number : {kEffectFreeze, kSpy, kEffectHoldColor, kEffectWait, kEffectNormal}) {
    Start(6, number, {5});
    EXPECT_EQ(isDirty(), number == kEffectFreeze || number == kSpy) << number;
  }
  // The loop above ends with the normal effect, which is still, so a shift of one pixel between
  // start and target is the only cause left. Each rectangle is put back before the next is tried.
  for (const auto type : {LayerRectType::kDestTo, LayerRectType::kSourceFrom}) {
    layers.SetLayerRect(6, type, {1, 0, 800, 600});
    EXPECT_TRUE(isDirty());
    layers.SetLayerRect(6, type, kScreenRect);
  }
}

TEST_F(EffectLayersTest, ClearsTheScreenUnlessABackgroundLayerCoversIt) {
  const struct {
    int layer;
    bool hasPicture;
    int number;
    bool clears;
  } cases[] = {{0, true, kEffectNormal, false},
               {0, true, kEffectWait, true},
               {2, false, kEffectHoldColor, false},
               {3, false, kEffectFileAnimation, false},
               {3, false, kSpy, true},
               {4, true, kEffectNormal, true}};
  for (const auto& c : cases) {
    layers.ResetLayers();
    if (c.hasPicture) Show(c.layer, CPicture(Size{2, 2}));
    Start(c.layer, c.number, {5});
    // Lies outside the 2 by 2 picture, so it loses its 7 only if the whole screen is cleared.
    ScreenPixel({50, 50}) = 7;
    layers.DrawLayers(LayerPass::kBelowText);
    EXPECT_EQ(ScreenPixel({50, 50}) == 0, c.clears) << c.layer << " under " << c.number;
  }
}

TEST_F(EffectLayersTest, PutsTheShownPartOpaquelyOnlyOnTheOpaqueLayers) {
  Image image = CodedImage({20, 20}, 1);
  // The pixel to the right of the shown one gets the colour of the top left corner, which is the
  // one left out on layers 4 and 13 but drawn on 3 and 14. It appears at all because the
  // destination's width of 2 counts, not the source's 1.
  image.At(6, 7) = image.At(0, 0);
  for (const int layer : {3, 4, 13, 14}) {
    layers.ResetLayers();
    Show(layer, ToPicture(image));
    layers.SetLayerRect(layer, LayerRectType::kSource, {5, 7, 1, 1});
    layers.SetLayerRect(layer, LayerRectType::kDest, {100, 200, 2, 1});
    layers.DrawLayers(LayerPass::kBelowText);
    Image expected = Image::Filled(kScreenSize, 0);
    expected.At(100, 200) = image.At(5, 7);
    if (layer == 3 || layer == 14) expected.At(101, 200) = image.At(0, 0);
    EXPECT_TRUE(ScreenEquals(expected)) << layer;
  }
}

TEST_F(EffectLayersTest, FreezeShowsTheCaptureAfterAFirstFrameOfItsOwn) {
  FillScreenWithNoise(3);
  const Image captured = CopyScreen();
  layers.CopyScreenToCapture();
  const auto draws = [&](const Image& expected) {
    layers.DrawLayers(LayerPass::kBelowText);
    return ScreenEquals(expected);
  };
  // Colour parts that are not given repeat the last one: 255 alone gives white, and 9, 8 below
  // gives 0x090808.
  Start(8, kEffectFreeze, {10, 255});
  EXPECT_TRUE(draws(Image::Filled(kScreenSize, 0xFFFFFF)));
  layers.AdvanceLayers(20);
  EXPECT_TRUE(draws(captured));
  // With a fifth argument of 1 the capture shows from frame 0, without the colour.
  Start(8, kEffectFreeze, {10, 0, 0, 0, 1});
  EXPECT_TRUE(draws(captured));
  Show(8, CodedPicture(kScreenSize, 2));
  Start(8, kEffectFreeze);
  EXPECT_TRUE(draws(CodedImage(kScreenSize, 2)));
  Show(8, CPicture());
  Start(8, kEffectFreeze, {10, 9, 8});
  EXPECT_TRUE(draws(Image::Filled(kScreenSize, 0x090808)));
}

TEST_F(EffectLayersTest, RestoresTheSnapshotAndResetsImpossibleRecords) {
  Start(3, kSpy, {9});
  layers.AdvanceLayers(4);
  layers.SaveLayers();
  const EffectLayerRecord saved = layers.GetLayerRecord(3);
  layers.ResetLayers();
  EXPECT_EQ(layers.GetSavedLayerRecord(3), saved);
  layers.RestoreLayers();
  EXPECT_EQ(layers.GetLayerRecord(3), saved);
  EXPECT_EQ(TakeCalls(), Calls{"resume 3"});

  // Effects from -1 to 255 and pictures from -1 to 15 are kept. A record may hold effect 255
  // although StartEffect refuses to start it.
  const struct {
    int effect, picture;
    bool kept;
  } cases[] = {{-1, -1, true}, {255, 15, true}, {256, 0, false},
               {-2, 0, false}, {0, 16, false},  {0, -2, false}};
  for (const auto& c : cases) {
    EffectLayerRecord record = saved;
    record.effectNumber = c.effect;
    record.pictureIndex = c.picture;
    layers.SetLayerRecord(3, record);
    EXPECT_EQ(layers.GetLayerRecord(3).active, c.kept) << c.effect << ", " << c.picture;
  }
}

// The first call fails by one row of pixels and the second by a null picture. A total of 0 is
// raised to 1 and step 9 lowered to it, giving 1/1, while step -1 becomes 0. Without a factory
// nothing is run.
TEST_F(EffectLayersTest, TransitionsNeedTwoScreenSizedPicturesAndGetAStepInRange) {
  const CPicture whole(kScreenSize);
  const CPicture small(Size{800, 599});
  layers.RunPictureTransition(1, &whole, &small, 1, 2);
  layers.RunPictureTransition(2, nullptr, &whole, 1, 2);
  layers.RunPictureTransition(3, &whole, &whole, 9, 0);
  layers.RunPictureTransition(4, &whole, &whole, -1, 5);
  CEffectLayers(nullptr).RunPictureTransition(5, &whole, &whole, 1, 2);
  EXPECT_EQ(TakeCalls(), (Calls{"transition 3 at 1/1", "transition 4 at 0/5"}));
}

}  // namespace
}  // namespace hextale
