/*
 * Checks a single button, from its packed result code and setup keys to the pixels it draws. Most
 * tests build a CButton from key text with MakeButton, feed it made-up input, and compare the
 * returned codes, source points or screen pixels. Calc is called once per frame, so click times
 * and sound delays are counted in calls. Tests that look at pixels must write a picture and call
 * LoadPicture first.
 */
#include "widgets/button.h"

#include "media/graphics/picture.h"
#include "widgets/widget_test.h"

namespace hextale {
namespace {

using Button = WidgetTest;
using enum ButtonCodeKind;

constexpr Point kInside{105, 55};

/// A 20 x 10 button at (100, 50) unless `keys` say otherwise.
CButton MakeButton(const std::string& keys) {
  // `keys` stand in front because the first of two equal keys wins, which lets a test replace any
  // default here.
  return {CSettingsView::Parse(keys + " bPrintX 100 bPrintY 50 bSizeX 20 bSizeY 10 bPrintMode 0"),
          "b"};
}

TEST(ButtonCode, PacksItsFieldsAndDropsTheVolumeWithoutASound) {
  const ButtonCode code = MakeButtonCode(kDecided, 3, 5, 2);
  EXPECT_EQ(static_cast<uint32_t>(code), 0xF0408385);
  EXPECT_EQ(static_cast<uint32_t>(SetButtonCodeValue(code, 2)), 0xF0408382);
  // Without a sound, the bits 0x00408300 of the first code are gone, so soundless codes do not
  // differ by their volume.
  EXPECT_EQ(static_cast<uint32_t>(MakeButtonCode(kDecided, 0, 0, 2)), 0xF0000080);
  EXPECT_EQ(GetButtonCodeSound(code), 3);
  EXPECT_EQ(GetButtonCodeVolumeType(code), 2);
  EXPECT_EQ(GetButtonCodeSound(ButtonCode::kNone), 0);
  EXPECT_EQ(GetButtonCodeValue(ButtonCode::kNone), -1);
}

TEST(AnimeCounter, RunsThroughEachTypesSequence) {
  // A setup is patterns, frames per pattern and type. {2, 3, 7} holds patterns 0 and 1 for three
  // frames each, then rests on 0. Types 1 and 10 loop, 3 swings, 2 and 6 stop at the last pattern,
  // 4 and 8 end on 0. Speed 0 runs like speed 1.
  const struct {
    AnimeSetup setup;
    std::string patterns;
  } cases[] = {{{3, 1, 1}, "01201201"}, {{3, 1, 2}, "01222222"}, {{3, 1, 3}, "01210121"},
               {{3, 1, 4}, "01210000"}, {{3, 1, 6}, "01222222"}, {{3, 1, 8}, "01210000"},
               {{2, 3, 7}, "00011100"}, {{1, 1, 4}, "00000000"}, {{3, 0, 10}, "01201201"},
               {{0, 1, -2}, "00000000"}};
  for (const auto& [setup, patterns] : cases) {
    CAnimeCounter anime(setup);
    std::string seen;
    for (; seen.size() < patterns.size(); anime.Advance()) seen += '0' + anime.GetPattern();
    EXPECT_EQ(seen, patterns) << "type " << setup.type;
  }
}

TEST(ButtonSetup, InheritsAllButTheTriggerFlagsAndTheSources) {
  const auto settings = CSettingsView::Parse(
      "aSizeX 30 aSizeY 10 aPrintX 5 aIsCancelButton 1 aPicSrcX2 7 aAnimePattern2 4 aFilename f "
      "aAccelKey1 A aAccelKey2 13 aAccelKey3 0 bSizeX 40");
  const CButtonSetup a(settings, "a");
  EXPECT_EQ(a.checkSize, (Size{30, 10}));
  EXPECT_EQ(a.accelKeys, (std::array{65, 13, 0}));
  EXPECT_EQ(a.anime[kButtonNormal].patterns, 1);
  EXPECT_EQ(a.anime[kButtonDisabled].patterns, 4);

  // The position defaults to the far corner of the button before, (5 + 30, 0 + 10). The source
  // ignores a's 7 and follows from b's own width: 40 for the second state.
  const CButtonSetup b(settings, "b", &a);
  EXPECT_EQ(b.position, (Point{35, 10}));
  EXPECT_EQ(b.fileName, "f");
  EXPECT_EQ(b.anime[kButtonCursorOn].patterns, 4);
  EXPECT_EQ(b.picSrc[kButtonCursorOn], (Point{40, 0}));
  EXPECT_FALSE(b.isCancelButton);
}

TEST_F(Button, DecidesWhenItsClickTimeIsOver) {
  CButton button = MakeButton("bClickSound 2 bVolumeType 1");
  EXPECT_EQ(button.Calc(ClickAt(kInside)), MakeButtonCode(kClicked, 2, -1, 1));
  // The default click time is eight calls: seven report kPushing and the eighth decides, even
  // though the pointer has left. The sound is not repeated, as kClicked carried it.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(button.Calc(MouseAt(kFarAway)), MakeButtonCode(kPushing));
  EXPECT_EQ(button.Calc(MouseAt(kFarAway)), MakeButtonCode(kDecided, 0, 0));

  EXPECT_EQ(MakeButton("bClickSound 2 bClickTime 0").Calc(ClickAt(kInside)),
            MakeButtonCode(kDecided, 2, 0));
}

TEST_F(Button, DelaysItsSoundsAndRefusesClicksWhileDisabled) {
  CButton button = MakeButton("bEnterSound 4 bEnterWait 2 bExitSound 5 bBadSound 3");
  // The enter sound waits two calls, so the entry is reported in silence and the third call brings
  // sound 4 alone.
  EXPECT_EQ(button.Calc(MouseAt(kInside)), MakeButtonCode(kCursorIn));
  EXPECT_EQ(button.Calc(MouseAt(kInside)), ButtonCode::kNone);
  EXPECT_EQ(button.Calc(MouseAt(kInside)), MakeButtonCode(kSoundOnly, 4));
  EXPECT_EQ(button.Calc(MouseAt(kFarAway)), MakeButtonCode(kCursorOut, 5));
  button.SetEnable(false);
  EXPECT_EQ(button.Calc(ClickAt(kInside)), MakeButtonCode(kSoundOnly, 3));
  button.SetEnable(true);
  EXPECT_EQ(button.Calc(MouseAt(kInside)), ButtonCode::kNone);
  button.Idle();
  EXPECT_EQ(button.GetState(), kButtonNormal);
}

TEST_F(Button, IsTriggeredOnlyByWhatItsSetupNames) {
  CInputContext keyA = MouseAt(kFarAway);
  keyA.keys.SetKey('A', true);
  // The button covers x 100 to 119, so 119 hits and 120 misses until checkDeltaX moves the hit
  // area by 1. In print mode 1 with no picture loaded there is no solid pixel to hit.
  const struct {
    std::string keys;
    CInputContext input;
    bool triggered;
  } cases[] = {{"", ClickAt({119, 59}), true},
               {"", ClickAt({120, 59}), false},
               {"bcheckDeltaX 1", ClickAt({120, 59}), true},
               {"", ClickAt(kInside, kRightButton), false},
               {"bIsCancelButton 1", ClickAt(kFarAway, kRightButton), true},
               {"bIsUpButton 1", Wheel(1), true},
               {"bIsUpButton 1", Wheel(-1), false},
               {"bIsUpButton 1 bUpDownReverse 1", Wheel(-1), true},
               {"bAccelKey3 A", keyA, true},
               {"bAccelKey1 999", keyA, false},
               {"bPrintMode 1", ClickAt(kInside), false}};
  for (const auto& c : cases) {
    EXPECT_EQ(MakeButton(c.keys).IsTriggered(c.input), c.triggered) << c.keys;
  }
}

TEST_F(Button, ATransparentOneIsHitOnItsSolidPixelsOnly) {
  Image image = Image::Filled({80, 10}, 0xFF00);
  // (105, 55) is the button's pixel (5, 5); checkPicX 20 makes that (25, 5) in the picture.
  image.At(25, 5) = 0xFFFFFF;
  WritePicture(folder, "sys\\dot", image);
  CButton button = MakeButton("bPrintMode 1 bFilename dot bcheckPicX 20");
  button.LoadPicture();
  EXPECT_TRUE(button.IsMouseOn(MouseAt(kInside)));
  EXPECT_FALSE(button.IsMouseOn(MouseAt(kInside + Point{1, 0})));
}

TEST_F(Button, LongAnimationsGoOnInTheNextColumnOrRow) {
  // Only whole patterns count: a height of 20 or 25 holds two of 10, so pattern 5 is in column 5 /
  // 2 = 2, row 1, at (40, 10). A height of 8 holds none, and pattern 0 must still work.
  const struct {
    std::string keys;
    Size sheet;
    int pattern;
    Point source;
  } cases[] = {{"", {80, 20}, 1, {0, 10}},
               {"", {80, 20}, 2, {20, 0}},
               {"", {80, 20}, 5, {40, 10}},
               {"", {80, 25}, 2, {20, 0}},
               {"", {80, 25}, 3, {20, 10}},
               {"", {80, 8}, 0, {0, 0}},
               {"bTateYoko 1", {40, 50}, 1, {20, 0}},
               {"bTateYoko 1", {45, 50}, 2, {0, 10}}};
  for (const auto& c : cases) {
    CPicture sheet(c.sheet);
    CButton button = MakeButton(c.keys);
    button.SetPicture(&sheet);
    EXPECT_EQ(button.GetPatternSource(kButtonNormal, c.pattern), c.source) << c.sheet << c.pattern;
  }
}

TEST_F(Button, DrawsItsStatesAnimationAndFadesOnlyFromModeTwoOn) {
  WriteSheet("sheet", {240, 200});
  for (const int mode : {1, 2}) {
    CButton button = MakeButton("bFilename sheet bSizeY 100 bAnimePattern2 2 bAnimeSpeed2 2 " +
                                ("bAnimeType2 5 bPrintMode " + std::to_string(mode)));
    button.LoadPicture();
    button.Calc(MouseAt(kInside));
    // Print itself moves the animation on. At two frames per pattern, the second frame in mode 2
    // mixes y 0 and y 100 to 50, while mode 1 still shows 0.
    for (const int y : {0, mode == 2 ? 50 : 0, 100}) {
      ClearScreen();
      button.Print();
      EXPECT_TRUE(Shows({100, 50}, SheetPixel({20, y}))) << mode;
    }
  }
}

TEST_F(Button, RevealsShowThePartThatHasComeIn) {
  WriteSheet("sheet", {80, 10});
  CButton button = MakeButton("bFilename sheet");
  button.LoadPicture();
  // At 40 percent, 4 of 10 rows or 8 of 20 columns show. A slide from the top shows the lowest
  // rows, from y 6; opening starts at (10 - 4) / 2 = 3.
  const struct {
    ButtonReveal reveal;
    Rect area;
    Point source;
  } cases[] = {{ButtonReveal::kSlideFromTop, {100, 50, 20, 4}, {0, 6}},
               {ButtonReveal::kSlideFromBottom, {100, 56, 20, 4}, {0, 0}},
               {ButtonReveal::kSlideFromLeft, {100, 50, 8, 10}, {12, 0}},
               {ButtonReveal::kSlideFromRight, {112, 50, 8, 10}, {0, 0}},
               {ButtonReveal::kOpenVertical, {100, 53, 20, 4}, {0, 3}},
               {ButtonReveal::kOpenHorizontal, {106, 50, 8, 10}, {6, 0}}};
  for (const auto& c : cases) {
    StartFrame();
    button.PrintReveal(c.reveal, 40);
    EXPECT_EQ(UpdateRects(), std::vector{c.area});
    EXPECT_EQ(ScreenAt(c.area.Origin()), SheetPixel(c.source)) << c.area;
  }
}

}  // namespace
}  // namespace hextale
