/*
 * Checks every transition of CTransitionSet against formulas written apart from the drawing code.
 * Run fills the screen with kUntouched and then draws one step, so a skipped pixel can be told
 * from a drawn one. The pictures are coded, so the expected colour follows from a picture's id and
 * the place alone. The parameterised tests share out the numbers in batches, and the others look
 * at refused pictures, palettes, the random state and the names.
 */
#include <set>

#include "base/random.h"
#include "effects/transition_formulas.h"
#include "effects/transitions/transition_set.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

constexpr Pixel kUntouched = 0xDEADBEEF;

class Transitions : public GraphicsTest {
 protected:
  static constexpr CodedWindow kOld{3, {37, 21}};
  // Run passes the offset (500, -5). An 840 by 640 picture has 40 columns to spare, so the offset
  // has to end up as (40, 0).
  static constexpr CodedWindow kNew{12, {40, 0}};

  void Run(int number, const CPicture* source, const CPicture* target, int step, int length) {
    std::fill_n(GetScreenBuffer(), kScreenPixels, kUntouched);
    // The target's offset has to be pulled into its picture.
    set.Run(number, source, target, step, length, kOld.origin, {500, -5});
  }
  void Run(int number, int step, int length) {
    Run(number, &oldPicture, &newPicture, step, length);
  }

  static Image Whole(CodedWindow window) {
    Image image = Image::Filled(kScreenSize, 0);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) image.At(x, y) = window(x, y);
    }
    return image;
  }

  static int CountUntouched() {
    return std::count(GetScreenBuffer(), GetScreenBuffer() + kScreenPixels, kUntouched);
  }

  CTransitionSet set;
  const CPicture oldPicture = CodedPicture({900, 700}, kOld.id);
  const CPicture newPicture = CodedPicture({840, 640}, kNew.id);
};

/// The parameter picks eight numbers.
class EveryTransition : public Transitions, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kBatch = 8;
  static int First() { return GetParam() * kBatch; }

  /// Looks at every eleventh pixel, which reaches all rows and columns.
  static testing::AssertionResult ScreenFollows(int number, const TransitionMoment& moment) {
    for (int i = 0; i < kScreenPixels; i += 11) {
      const Point at{i % kScreenWidth, i / kScreenWidth};
      const auto expected = ExpectedTransitionPixel(number, moment, at);
      // A pixel must have been drawn even where the formula does not vouch for its colour.
      if (ScreenPixel(at) != kUntouched && (!expected || *expected == ScreenPixel(at))) continue;
      return testing::AssertionFailure()
             << at << " is " << ScreenPixel(at) << ", not " << expected.value_or(0);
    }
    return testing::AssertionSuccess();
  }
};
// The division drops a remainder, so the number of transitions has to stay a multiple of eight for
// the batches to reach the last one.
INSTANTIATE_TEST_SUITE_P(, EveryTransition, testing::Range(0, kTransitionCount / 8));

TEST_P(EveryTransition, FollowsItsFormulaBetweenTheEnds) {
  // Two draws for each row, as many as the ragged wipes use.
  std::vector<int> draws(2 * kScreenHeight);
  SeedRandom(7);
  for (int& draw : draws) draw = Random();

  const struct {
    int step, length;
  } moments[] = {{1, 20},  {5, 20},  {7, 20},     {10, 20},      {15, 20},
                 {19, 20}, {11, 21}, {67, 10000}, {4321, 10000}, {8777, 10000}};
  for (int number = First(); number < First() + kBatch; ++number) {
    for (const auto [step, length] : moments) {
      // The same seed as for draws, so the transition receives the very numbers that the formula
      // is given.
      SeedRandom(7);
      Run(number, step, length);
      EXPECT_TRUE(ScreenFollows(number, {kOld, kNew, step, length, draws}))
          << "transition " << number << " at " << step << " of " << length;
    }
  }
}

TEST_P(EveryTransition, ShowsExactlyOnePictureAtEachEnd) {
  const Image oldScreen = Whole(kOld);
  const Image newScreen = Whole(kNew);
  // A step of 0 or less shows the old picture, and a step at or past the length the new one. That
  // also holds for lengths of 0 and -1, which must not be divided by.
  const struct {
    int step, length;
    bool isNew;
  } ends[] = {{0, 1, false},     {1, 1, true},         {0, 20, false}, {20, 20, true},
              {0, 10000, false}, {10000, 10000, true}, {-3, 0, false}, {15, -1, true}};
  for (int number = First(); number < First() + kBatch; ++number) {
    for (const auto [step, length, isNew] : ends) {
      Run(number, step, length);
      EXPECT_TRUE(ScreenEquals(isNew ? newScreen : oldScreen))
          << "transition " << number << " at " << step << " of " << length;
    }
  }
}

TEST_P(EveryTransition, CoversTheScreenAtTheShortestAndLongestLengths) {
  // Only coverage is checked here. Length 2 leaves a single step in each half, and INT32_MAX
  // overflows any product of step and size that is held in 32 bits.
  const struct {
    int step, length;
  } moments[] = {{1, 2},
                 {1, 3},
                 {2, 3},
                 {1, INT32_MAX},
                 {INT32_MAX / 2, INT32_MAX},
                 {INT32_MAX - 1, INT32_MAX}};
  for (int number = First(); number < First() + kBatch; ++number) {
    for (const auto [step, length] : moments) {
      Run(number, step, length);
      EXPECT_EQ(CountUntouched(), 0) << "transition " << number << " at " << step;
    }
  }
}

TEST_F(Transitions, DrawNothingForAnUnknownNumberOrAnUnfitPicture) {
  for (const int number : {-1, kTransitionCount, 256}) {
    EXPECT_EQ(set.GetTransition(number), nullptr);
    Run(number, 5, 10);
    EXPECT_EQ(CountUntouched(), kScreenPixels) << number;
  }
  const CPicture empty;
  // One column short of the screen, the smallest misfit in width.
  const CPicture narrow(Size{kScreenWidth - 1, kScreenHeight});
  for (const CPicture* unfit : {static_cast<const CPicture*>(nullptr), &empty, &narrow}) {
    Run(kTransitionCrossFade, &oldPicture, unfit, 5, 10);
    EXPECT_EQ(CountUntouched(), kScreenPixels);
    // At step 10 of 10 only the new picture would be seen, yet an unfit old one must still stop
    // the drawing.
    Run(kTransitionSlideInFromTop, unfit, &newPicture, 10, 10);
    EXPECT_EQ(CountUntouched(), kScreenPixels);
  }
}

TEST_F(Transitions, OnlyThoseMadeOfPlainPutsTakePalettedPictures) {
  WritePicture(folder, "bg\\flat", Image::Filled(kScreenSize, 0x123456),
               {.encoding = PictureEncoding::kPaletted});
  const CPicture paletted("bg\\flat", /*keepPalette=*/true);
  // Had the picture lost its palette on loading, the loop would test ordinary pictures instead.
  ASSERT_TRUE(paletted.IsPaletted());
  for (int n = 0; n < kTransitionCount; ++n) {
    const bool takesIt = (n >= kTransitionSlideInFromTop && n <= kTransitionDoorsOpen) ||
                         n == kTransitionDropInAndBounce ||
                         (n >= kTransitionPushDown && n <= kTransitionPushRight) ||
                         (n >= kTransitionTwoSpinningColumns && n <= kTransitionFiveSpinningRows);
    // At step 9 of 20 a transition that takes the picture has drawn the centre of the screen, and
    // one that refuses it has left kUntouched there.
    Run(n, &oldPicture, &paletted, 9, 20);
    EXPECT_EQ(ScreenPixel({400, 300}) != kUntouched, takesIt) << n;
  }
}

TEST_F(Transitions, CrossFadeWithoutASourceStartsFromTheScreen) {
  Run(kTransitionCrossFade, 1, 3);
  const Image expected = CopyScreen();
  // Step 0 puts the old picture on the screen as the source. The next step calls set.Run directly,
  // because the fixture's Run would first fill the screen with kUntouched.
  Run(kTransitionCrossFade, 0, 3);
  set.Run(kTransitionCrossFade, nullptr, &newPicture, 1, 3, {}, kNew.origin);
  EXPECT_TRUE(ScreenEquals(expected));
}

TEST_F(Transitions, RaggedWipesKeepTheirRowsForGood) {
  Run(kTransitionRaggedWipeRight, 9, 20);
  const Image first = CopyScreen();
  // Taken after the first run, which may draw numbers for the rows. The second run on the same set
  // must reuse those rows, so the state may not move.
  const uint32_t state = GetRandomState();
  Run(kTransitionRaggedWipeRight, 9, 20);
  EXPECT_TRUE(ScreenEquals(first));
  EXPECT_EQ(GetRandomState(), state);
}

TEST(TransitionNames, AreAllDifferent) {
  std::set<std::string_view> names;
  // Goes one past the last transition, so the answer for a number without a transition has to
  // differ from all the names too.
  for (int number = 0; number <= kTransitionCount; ++number)
    names.insert(GetTransitionName(number));
  EXPECT_EQ(names.size(), kTransitionCount + 1);
  EXPECT_EQ(GetTransitionName(kTransitionCount), "");
}

}  // namespace
}  // namespace hextale
