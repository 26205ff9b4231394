/*
 * Runs the transition effects through the layers and compares the screen with pixels computed from
 * the pictures. The fixture puts an old, a new and a rule picture on three layers, and Old, New
 * and Rule tell which of their pixels belongs at a place on the screen. Most tests draw a single
 * frame with DrawAt and work out the expected mixture themselves.
 */
#include "effects/effect_test.h"
#include "effects/transitions/transition_set.h"

namespace hextale {
namespace {

/// Three pictures larger than the screen, each with its layer at another place.
class TransitionEffects : public EffectTest {
 protected:
  static constexpr int kRuleLayer = 12;
  static constexpr int kTargetLayer = 13;

  TransitionEffects() {
    Show(source, {-5, -7});
    Show(target, {-300, 9}, kTargetLayer);
    Show(rule, {-1, -2}, kRuleLayer);
    // Disabled, so that these two pictures reach the screen only through the effect.
    layers.SetLayerEnabled(kTargetLayer, false);
    layers.SetLayerEnabled(kRuleLayer, false);
  }

  Pixel Old(Point at) const { return source.At(at.x + 5, at.y + 7); }
  // The layer's place asks for column 300 and row -9, but an 830 by 620 picture has only 30
  // columns to spare, so the offset is pulled to (30, 0).
  Pixel New(Point at) const { return target.At(at.x + 30, at.y); }
  Pixel Rule(Point at) const { return rule.At(at.x + 1, at.y + 2); }

  testing::AssertionResult ShowsBackdrop() const { return ScreenEquals(backdrop); }

  const Image source = RandomImage({810, 610}, 2);
  const Image target = RandomImage({830, 620}, 3);
  const Image rule = RandomImage({803, 604}, 4);
};

TEST_F(TransitionEffects, TransitionEasesBetweenItsPercentagesAndHoldsTheEnd) {
  const auto pushedDown = [&](int rows) {
    return ScreenIs([&](Point at, Pixel) {
      return at.y < rows ? New({at.x, at.y + kScreenHeight - rows}) : Old({at.x, at.y - rows});
    });
  };
  // 5 of 20 frames bring in a quarter of the 600 rows.
  DrawAt(5, kEffectTransition, {20, kTransitionPushDown});
  EXPECT_TRUE(pushedDown(150));
  DrawAt(
      10, kEffectTransition,
      {20, kTransitionPushDown, kTargetLayer, 30, 0, 20, 100});  // Backwards, on the square curve.
  // 480 rows are 80 percent of the push, though only half of the 20 frames have passed.
  EXPECT_TRUE(pushedDown(480));
  DrawAt(20, kEffectTransition, {20, kTransitionRowsScatterDown});
  Run(2);
  EXPECT_TRUE(pushedDown(kScreenHeight));
}

TEST_F(TransitionEffects, EitherPictureMayBeTheCapture) {
  FillScreenWithNoise(9);
  const Image captured = CopyScreen();
  layers.CopyScreenToCapture();
  // Each case stands at the end where one picture is alone: frame 20 if the capture is the new
  // one, frame 0 if it is the old one. The rule wipe at frame 20 takes the capture for both, since
  // a 256th of the old picture remains there.
  const struct {
    int number, frame;
    std::vector<int32_t> arguments;
  } cases[] = {
      {kEffectTransition, 20, {20, kTransitionCircleOpens, -1, 0, 0, 100, 0, 1}},
      {kEffectTransition, 0, {20, kTransitionCircleOpens, kTargetLayer, 0, 0, 100, 0, 0, 1}},
      {kEffectRuleWipe, 0, {20, kTargetLayer, kRuleLayer, 1, 0, 0, 1}},
      {kEffectRuleWipe, 20, {20, -1, kRuleLayer, 1, 0, 0, 1, 1}},
      {kEffectRuleFade, 0, {20, -1, -1, 0, 0, 1}},
      {kEffectRuleFade, 20, {20, -1, -1, 0, 0, 0, 1}}};
  for (const auto& c : cases) {
    DrawAt(c.frame, c.number, c.arguments);
    EXPECT_TRUE(ScreenEquals(captured)) << c.number << " at " << c.frame;
  }
}

TEST_F(TransitionEffects, RefuseTooFewArgumentsAndDrawNothingWithoutTheirPictures) {
  EXPECT_FALSE(Start(kEffectTransition, {20}));
  EXPECT_FALSE(Start(kEffectRuleWipe, {20, kTargetLayer}));
  EXPECT_FALSE(Start(kEffectRuleFade, {20, kTargetLayer}));
  const struct {
    int number;
    std::vector<int32_t> arguments;
  } cases[] = {{kEffectTransition, {20, kTransitionCount}},
               {kEffectTransition, {20, kTransitionCircleOpens, -1}},
               {kEffectTransition, {20, kTransitionCircleOpens, 9}},
               {kEffectRuleWipe, {20, 16, kRuleLayer}},
               {kEffectRuleWipe, {20, kTargetLayer, -1}},
               {kEffectRuleFade, {20, kTargetLayer, 9}}};
  for (const auto& c : cases) {
    DrawAt(10, c.number, c.arguments);
    EXPECT_TRUE(ShowsBackdrop()) << testing::PrintToString(c.arguments);
  }
}

TEST_F(TransitionEffects, TheLayersBorrowTheTransitionsForScreenFades) {
  // Step 1 of 4 brings in 200 columns, the last ones of the new screen. The pictures are passed
  // straight in, so the layers' places play no part.
  layers.RunPictureTransition(kTransitionSlideInFromLeft, &layers.GetLayerPicture(kLayer),
                              &layers.GetLayerPicture(kTargetLayer), 1, 4);
  EXPECT_TRUE(ScreenIs([&](Point at, Pixel) {
    return at.x < 200 ? target.At(at.x + 600, at.y) : source.At(at.x, at.y);
  }));
}

TEST_F(TransitionEffects, RuleWipeWeighsEachChannelByTheRule) {
  const struct {
    // An argument of 1000 is cut to 127. At frame 9 that gives a bias of -17767, so only rule
    // values 140 and 141 fall between the two ends of k.
    int frame, argument, softness;
  } cases[] = {{10, 1, 1}, {7, 0, 0}, {13, 5, 5}, {20, 3, 3}, {9, 1000, 127}};
  for (const auto& c : cases) {
    DrawAt(c.frame, kEffectRuleWipe, {20, kTargetLayer, kRuleLayer, c.argument});
    // At frame 10 with softness 1 this is 2 * 256 * 10 / 20 - 256 = 0, so k is the rule's own
    // channel. At frame 20 it is 256 whatever the softness, and the clamp makes that 255.
    const int bias = (c.softness + 1) * 256 * c.frame / 20 - c.softness * 256;
    EXPECT_TRUE(ScreenIs([&](Point at, Pixel) {
      Pixel mixed = 0;
      for (const int shift : {0, 8, 16}) {
        const auto channel = [&](Pixel pixel) { return int(pixel >> shift & 255); };
        const int k = std::clamp(c.softness * channel(Rule(at)) + bias, 0, 255);
        mixed |= (channel(Old(at)) * (256 - k) + channel(New(at)) * k) >> 8 << shift;
      }
      return mixed;
    })) << "softness "
        << c.argument;
  }
}

TEST_F(TransitionEffects, RuleFadeBendsBothPicturesWhileTheyChange) {
  // The bend climbs to 256 at frame 10 and falls again, so frames 3 and 17 share 256 * 3 / 10,
  // rounded to 77. newShare counts in 128ths: 128 * 3 / 20 gives 19. With hard set it jumps from 0
  // to 128 at frame 10.
  const struct {
    int frame, hard, bend, newShare;
  } cases[] = {{0, 0, 0, 0},    {3, 0, 77, 19}, {10, 0, 256, 64}, {17, 0, 77, 108},
               {20, 0, 0, 128}, {9, 1, 230, 0}, {10, 1, 256, 128}};
  for (const auto& c : cases) {
    DrawAt(c.frame, kEffectRuleFade, {20, kTargetLayer, kRuleLayer, 0, 0, 0, 0, c.hard});
    EXPECT_TRUE(ScreenIs([&](Point at, Pixel) {
      const Rgb by = ToRgb(Rule(at));
      // Blue shifts sideways and green up or down, and 128 means no shift: blue 255 at bend 256
      // reads 127 columns further right. The clamp repeats the pixels at the edges.
      const Point from{std::clamp(at.x + ((by.b - 128) * c.bend >> 8), 0, 799),
                       std::clamp(at.y + ((by.g - 128) * c.bend >> 8), 0, 599)};
      return MixEachTerm(New(from), Old(from), 2 * c.newShare);
    })) << "frame "
        << c.frame;
  }
}

}  // namespace
}  // namespace hextale
