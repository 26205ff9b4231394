/*
 * Checks what is drawn over the picture: message window, ornamented button, message cursor and
 * mouse pointer. Most of these widgets print through the fixture's backing store, and RestoreAll
 * must then bring back the black screen. Animated ones are printed, restored and advanced in that
 * order for each frame. Solid pictures with a colour of their own show which file was chosen.
 */
#include <algorithm>

#include "base/random.h"
#include "widgets/game_mouse.h"
#include "widgets/message_cursor.h"
#include "widgets/message_window.h"
#include "widgets/overlay_button.h"
#include "widgets/widget_test.h"

namespace hextale {
namespace {

class Overlays : public WidgetTest {
 protected:
  // The top byte of a pixel is no part of its colour and is left out.
  static bool IsScreenBlack() {
    return std::all_of(GetScreenBuffer(), GetScreenBuffer() + kScreenPixels,
                       [](Pixel pixel) { return (pixel & 0xFFFFFF) == 0; });
  }

  CBackingStore store;
};

TEST_F(Overlays, TheMessageWindowShowsTheSelectedDesign) {
  for (const int color : {1, 2, 3}) {
    WriteSolid("w" + std::to_string(color), Image::Filled({8, 8}, color));
  }
  // Selections count from 0, file keys from 1: config 2 picks filenameWindow3. A design without a
  // file falls back to w1, and script 9 of 2 ends at the last. With both kinds, the key names the
  // script's number first, then the config's, as in 1_2.
  const struct {
    std::string keys;
    int config, script;
    Pixel shown;
  } cases[] = {{"filenameWindow1 w2", 0, 0, 2},
               {"windowNumberConfig 3 filenameWindow3 w3", 2, 0, 3},
               {"windowNumberConfig 3 filenameWindow3 w3", 1, 0, 1},
               {"windowNumberScript 2 filenameWindow2 w2", -4, 9, 2},
               {"windowNumberConfig 2 windowNumberScript 2 filenameWindow1_2 w3", 1, 0, 3}};
  for (const auto& c : cases) {
    CMessageWindow window(CSettingsView::Parse(c.keys + " filenameWindow w1"));
    // Prints once before selecting, so that a later selection has to replace a picture already in
    // use.
    window.Print(false);
    window.GetDesigns().SelectConfig(c.config);
    window.GetDesigns().SelectScript(c.script);
    window.Print(false, {50, 0});
    EXPECT_EQ(ScreenAt({50, 300}), c.shown) << c.keys;
  }
}

TEST_F(Overlays, TheNameWindowCountsOnlyWhenItExistsAndIsAskedFor) {
  const CMessageWindow named(CSettingsView::Parse("nameWindowFlag 1"));
  EXPECT_TRUE(named.HitTest({0, 200}, true));
  EXPECT_FALSE(named.HitTest({0, 200}, false));
  EXPECT_FALSE(CMessageWindow({}).HitTest({0, 200}, true));
}

TEST_F(Overlays, AButtonLiesOnItsOrnamentsAndLeavesNoTrace) {
  for (const int color : {1, 2, 3}) {
    WriteSolid("p" + std::to_string(color), Image::Filled({64, 16}, color));
  }
  COverlayButton button(
      CSettingsView::Parse("oPrintX 100 oFilename p3 addPartsNumber 2 kazari1PrintX 4 "
                           "kazari1FileName p1 kazari2PrintX 8 kazari2FileName p2"),
      "o", store, 4);
  button.Print();
  // Each picture shows 16 pixels: the button up to x 115, ornament 1 up to 119 and ornament 2 up
  // to 123. So the button lies on top and ornament 2 at the bottom.
  EXPECT_EQ(ScreenAt({115, 0}), 3u);
  EXPECT_EQ(ScreenAt({119, 0}), 1u);
  EXPECT_EQ(ScreenAt({123, 0}), 2u);
  store.RestoreAll();
  EXPECT_TRUE(IsScreenBlack());
}

TEST_F(Overlays, TheMessageCursorSwingsAndOnlyFullScreenOnesFollowTheText) {
  WriteSheet("mes_cur", {128, 40});
  CMessageCursor cursor(
      CSettingsView::Parse("printX1 10 printY1 20 animePattern1 4 animeReverse1 1 fullFixY 1 "
                           "printY3 7 sizeY4 40"),
      store, 2);
  cursor.SetTextEnd({300, 300});
  for (const int column : {0, 1, 2, 3, 2, 1, 0}) {
    cursor.Print(CMessageCursor::kWindowAuto);
    EXPECT_EQ(ScreenAt({10, 20}), SheetPixel({32 * column, 0}));
    store.RestoreAll();
    cursor.Advance();
  }
  cursor.Print(CMessageCursor::kFullScreenAuto);
  // X follows the text end, 300, while fullFixY keeps Y at printY3, so row 39 is at 7 + 39 = 46.
  // The animation runs on across modes: after column 0 comes column 1, at x 32.
  EXPECT_EQ(ScreenAt({300, 46}), SheetPixel({32, 39}));
  store.RestoreAll();
  EXPECT_TRUE(IsScreenBlack());
}

TEST_F(Overlays, TheMessageCursorPulses) {
  WriteSolid("second", Image::Filled({32, 32}, 200));
  CMessageCursor cursor(CSettingsView::Parse("percentEnd1 0 percentLoop1 2 cursorNumberConfig 2 "
                                             "filenameCursor0_2 second"),
                        store, 2);
  cursor.GetDesigns().SelectConfig(1);
  // Two frames take the opacity from full to 0 and two take it back, so blue 200 goes through 100.
  for (const Pixel blue : {200, 100, 0, 100, 200}) {
    cursor.Print(CMessageCursor::kWindow);
    EXPECT_TRUE(Shows({0, 0}, blue));
    store.RestoreAll();
    cursor.Advance();
  }
}

TEST_F(Overlays, ThePointerIsAnimatedAtItsHotPointAndLeavesNoTraceAtTheEdge) {
  WriteSheet("ta_mouse", {64, 32});
  CGameMouse mouse(CSettingsView::Parse("hotPointX 5 hotPointY 6 anime 2"), store, 0);
  mouse.Advance();
  mouse.Print({2, 599});
  // One Advance moves to the second 32 pixel pattern, so the hot point shows (32 + 5, 6). The
  // picture starts at x 2 - 5 = -3 and is cut there.
  EXPECT_EQ(ScreenAt({2, 599}), SheetPixel({37, 6}));
  store.RestoreAll();
  EXPECT_TRUE(IsScreenBlack());
}

TEST_F(Overlays, AfterimagesLagBehindAndFade) {
  WriteSolid("ta_mouse", Image::Filled({32, 32}, 200));
  CGameMouse mouse(CSettingsView::Parse("specialMode 1"), store, 0);
  for (int frame = 0; frame <= 16; ++frame) {
    StartFrame();
    mouse.Print({frame * 40, 100});
  }
  EXPECT_TRUE(IsFullRedraw());
  // The pointer is now at 16 * 40. Copies trail it by 5 and 8 frames, the older one fainter, with
  // none at 7. Steps of 40 keep the 32 pixel pictures apart.
  EXPECT_TRUE(Shows({11 * 40, 100}, 140));
  EXPECT_TRUE(Shows({8 * 40, 100}, 116));
  EXPECT_TRUE(Shows({9 * 40, 100}, 0));
}

TEST_F(Overlays, SparksFlyUpFromWhereThePointerWas) {
  CGameMouse mouse(CSettingsView::Parse("specialMode 2"), store, 0);
  // Must come right before the first Print, since any draw in between would move the spark.
  SeedRandom(1);  // The first two draws are 41 and 18467.
  mouse.Print({100, 100});
  mouse.Print({400, 400});
  EXPECT_EQ(ScreenAt({100 + 6, 100 - 7 + 2}), ToPixel({128, 224, 176}));
}

}  // namespace
}  // namespace hextale
