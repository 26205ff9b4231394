/*
 * Checks the widgets that are made of several buttons or print from a sheet: arrays, pagers,
 * switches, radio groups, dialogs, sliders, numbers and menus. Decide plays one input and the rest
 * frames after it, and returns the value decided on or -1. A widget keeps its pushed button
 * between calls, so some tests call Calc once to leave a push open and others call Reset to drop
 * it. Printed results are read back from the screen, where a sheet's colours tell which of its
 * pixels was used.
 */
#include "media/graphics/picture.h"
#include "widgets/confirm_dialog.h"
#include "widgets/menu_grid.h"
#include "widgets/page_printer.h"
#include "widgets/slider.h"
#include "widgets/toggle_button.h"
#include "widgets/up_down_buttons.h"
#include "widgets/widget_test.h"

namespace hextale {
namespace {

using Groups = WidgetTest;

TEST_F(Groups, OnlyThePushedButtonOfAnArrayTakesInput) {
  CButtonArray buttons(CSettingsView::Parse("button1PrintMode 0"), 3);
  // Leaves button 1 pushed. The next click lies on button 0, yet 1 is decided, because the others
  // get no input until the push ends or Reset drops it.
  EXPECT_TRUE(IsClickAccepted(buttons.Calc(ClickAt({20, 20}))));
  EXPECT_EQ(Decide(buttons, ClickAt({0, 0})), 1);
  buttons.Reset();
  buttons[0].SetExist(false);
  EXPECT_EQ(Decide(buttons, ClickAt({0, 0})), -1);
  EXPECT_EQ(Decide(buttons, ClickAt({40, 40})), 2);
}

TEST_F(Groups, ArrowsTurnWithinThePagesAndLockOutTheBackButton) {
  WriteSheet("arrow", {16, 16});
  const auto settings = CSettingsView::Parse("upPrintMode 0 upFilename arrow");
  CBackButton back(settings, "back");
  CUpDownButtons pager(settings);
  CBackUpDownButtons group(&back, &pager);
  group.SetPageMax(3);
  EXPECT_EQ(Decide(group, Wheel(1)), -1);
  EXPECT_EQ(Decide(pager, Wheel(-1)), 1);
  // Leaves the down arrow pushed, so the right click cannot reach the back button. The page goes
  // from 1 to 2, which the group reports as 3, one more than GetPage.
  group.Calc(Wheel(-1));
  EXPECT_EQ(Decide(group, ClickAt(kFarAway, kRightButton)), 3);
  EXPECT_EQ(Decide(group, Wheel(-1)), -1);

  // The lock works the other way too: while the back button is pushed, the wheel turns no page.
  group.Calc(ClickAt(kFarAway, kRightButton));
  EXPECT_EQ(Decide(group, Wheel(1)), CBackUpDownButtons::kBack);
  EXPECT_EQ(group.GetPage(), 2);
  group.SetPageMax(0);
  EXPECT_EQ(group.GetPage(), 0);

  // With a single page neither arrow shows or turns.
  pager.LoadPictures();
  group.SetPageMax(1);
  group.Reset();
  EXPECT_EQ(Decide(group, Wheel(-1)), -1);
  EXPECT_EQ(Decide(group, Wheel(1)), -1);
  StartFrame();
  // The arrows' picture is loaded, so an empty list means that they were held back, not that there
  // was nothing to draw.
  pager.Print();
  EXPECT_TRUE(UpdateRects().empty());

  CBackUpDownButtons empty(nullptr, nullptr);
  EXPECT_EQ(Decide(empty, Wheel(1)), -1);
}

TEST_F(Groups, ASwitchReportsItsStateAndKeepsItsFacesOnOneSpot) {
  CCheckButton check(CSettingsView::Parse("c1PrintMode 0 c1PrintY 7"), nullptr, "c", Point{50, 60});
  // X 50 comes from the fallback point and Y 7 from the settings. State 1 has no place of its own
  // and must answer at the same spot.
  EXPECT_EQ(Decide(check, ClickAt({50, 7})), 0);
  check.SetState(1);
  EXPECT_EQ(Decide(check, ClickAt({50, 7})), 1);
  // Disabled while state 1 shows, the switch must stay disabled after it changes to state 0.
  check.SetEnable(false);
  check.SetState(0);
  EXPECT_EQ(Decide(check, ClickAt({50, 7})), -1);
}

TEST_F(Groups, ARadioGroupIgnoresItsSelectedItem) {
  CRadioGroup group(CSettingsView::Parse("tab1Button1PrintMode 0 tab1Button1SizeX 10"), "tab",
                    nullptr, 4);
  group.SetSelect(0);
  EXPECT_EQ(Decide(group, ClickAt({0, 0})), -1);
  EXPECT_EQ(Decide(group, ClickAt({30, 0})), 2);
  // Deciding on an item does not select it; that is left to the caller's SetSelect.
  EXPECT_EQ(group.GetItem(2).GetState(), 0);
  group.SetSelect(2);
  EXPECT_EQ(group.GetItem(2).GetState(), 1);
  EXPECT_EQ(group.GetItem(0).GetState(), 0);
  EXPECT_EQ(Decide(group, ClickAt({60, 0})), 3);
}

TEST_F(Groups, TheDialogsButtonsStandOnItsPanelAndARightClickCancels) {
  ConfirmDialog dialog(CSettingsView::Parse("dialogOkPrintMode 0 dialogOkPrintX 10"), "panel");
  // PrintX 10 counts from the panel's edge, not the screen's, so OK is hit at x 246.
  EXPECT_EQ(Decide(dialog, ClickAt({246, 160})), ConfirmDialog::kOk);
  dialog.Reset();
  EXPECT_EQ(Decide(dialog, ClickAt({246, 160}, kRightButton)), ConfirmDialog::kCancel);
}

TEST_F(Groups, ASliderFollowsADragToTheNearestStep) {
  WriteSheet("bar", {200, 10});
  const CPicture bar("sys\\bar");
  CSlider slider({.bar = &bar, .maximum = 10, .area = {100, 50, 200, 10}});
  EXPECT_EQ(slider.Calc(ClickAt({99, 50}).mouse), std::nullopt);
  EXPECT_EQ(slider.Calc(ClickAt({300, 60}).mouse), 10);
  // A step is 200 / 10 = 20 pixels wide, so x 109 is 0.45 steps and gives 0, while 110 is 0.5 and
  // gives 1. Once dragging, the pointer may leave the bar, and values stay within 0 to 10.
  for (const auto& [x, value] : {std::pair{109, 0}, {110, 1}, {700, 10}, {0, 0}}) {
    EXPECT_EQ(slider.Calc(ClickAt({x, 300}).mouse), value) << x;
  }
  // The release still sets a value from its position, (200 - 100) / 20 = 5, and then ends the
  // drag.
  EXPECT_EQ(slider.Calc(MouseAt({200, 300}).mouse), 5);
  EXPECT_FALSE(slider.IsDragging());

  StartFrame();
  slider.Print();
  EXPECT_EQ(ScreenAt({199, 50}), SheetPixel({99, 0}));
  EXPECT_EQ(ScreenAt({200, 50}), 0u);
}

/// Reads back a row of cells that were printed from a sheet of one-pixel digits.
std::string ReadDigits(int count) {
  std::string text;
  for (int x = 0; x < count; ++x) {
    // SheetPixel keeps x in green, so a cell from column 7 reads as '7' and one from column 11 as
    // '/'. Its red of 200 keeps digit 0 apart from the black of an empty cell.
    const Pixel pixel = ScreenAt({x, 0});
    text += pixel == 0 ? ' ' : "0123456789:/"[ToRgb(pixel).g];
  }
  return text;
}

TEST_F(Groups, NumbersFitTheirField) {
  WriteSheet("font", {12, 1});
  const CPicture font("sys\\font");
  // The field has three cells; the fourth is read to show that nothing spills over. 1004 loses its
  // top digit but keeps its inner zeros, and a negative number prints nothing, even with zero
  // fill.
  const struct {
    int number;
    bool zeroFill, leftAlign;
    std::string printed;
  } cases[] = {{7, false, false, "  7 "}, {0, false, false, "  0 "}, {1004, false, false, "004 "},
               {7, true, false, "007 "},  {70, false, true, "70  "}, {1234, false, true, "234 "},
               {-1, true, false, "    "}};
  for (const auto& c : cases) {
    ClearScreen();
    CNumberPrinter({&font, {1, 1}, 3, {}, c.zeroFill, true, c.leftAlign}).Print({}, c.number);
    EXPECT_EQ(ReadDigits(4), c.printed);
  }
}

TEST_F(Groups, ThePageDisplayErasesWhatItPrintedBefore) {
  WriteSheet("ta_font_sl3", {12, 1});
  const CPicture black(kScreenSize);
  const CPagePrinter printer(
      CSettingsView::Parse("pagePrintFlag 1 pageFontSizeX 1 pageFontSizeY 1 pageMaxPrintFlag 1 "
                           "slashPrintFlag 1 pageMaxLeftAlign 1"),
      &black);
  printer.Print(10, 12);
  EXPECT_EQ(ReadDigits(6), "10/12 ");
  printer.Print(3, 9);
  // Without erasing, the 1 and the 2 of "10/12" would remain and read "13/92".
  EXPECT_EQ(ReadDigits(6), " 3/9  ");
}

TEST_F(Groups, ExtendedMenusInheritFromTheMenuBefore) {
  const CMenuLayout layout(
      CSettingsView::Parse(
          "extModeNumber 2 menu1Button1PrintMode 0 menu1Button1SizeY 20 "
          "menu1Button2EnableFlag 0 menu2Button1ExistFlag 0 menu2button3PrintX 50"),
      2);
  std::string cells;
  for (int row = 0; row < 4; ++row, cells += ' ') {
    for (int column = 0; column < 3; ++column) {
      const bool enabled = layout.IsButtonEnable(column, row);
      cells += !layout.IsButtonExist(column, row) ? '.' : enabled ? 'E' : 'd';
    }
  }
  // One group per menu. Menu 2 drops button 1, takes over the disabled button 2 and adds button 3.
  // Menu 3 has no keys and repeats menu 2; there is no fourth menu.
  EXPECT_EQ(cells, "Ed. .dE .dE ... ");
  EXPECT_EQ(layout.GetExtButtonSpecialMode(0), -1);

  CMenuGrid grid(layout);
  grid.SetEnable(1, true);
  // Button 2 is disabled in the layout, and SetEnable cannot overrule that.
  EXPECT_EQ(Decide(grid, ClickAt({0, 20})), -1);
  grid.SetRow(7);
  // Row 7 is past the last menu, yet button 3 answers, at x 50 and y 2 * 20 = 40.
  EXPECT_EQ(Decide(grid, ClickAt({50, 40})), 2);
  grid.SetExist(2, false);
  grid.Reset();
  EXPECT_EQ(Decide(grid, ClickAt({50, 40})), -1);
}

TEST_F(Groups, AMenusAnimationsRestartTogetherOnlyWhenItsSettingsSaySo) {
  WriteSheet("sheet", {64, 48});
  for (const int inStep : {0, 1}) {
    const auto settings = CSettingsView::Parse(
        "menu1button1Filename sheet menu1button1AnimePattern1 3 menuAnimeAdjustFlag " +
        std::to_string(inStep));
    CMenuGrid grid(CMenuLayout(settings, 2));
    grid.LoadPictures();
    grid.Print();
    grid.Calc(MouseAt({0, 16}));
    grid.Print();
    // The pointer entered the second button, 16 pixels down. The first one goes on to its next
    // pattern at y 16, or starts again at 0 when the menu keeps its buttons in step.
    EXPECT_EQ(ScreenAt({0, 0}), SheetPixel({0, inStep ? 0 : 16}));
  }
}

TEST_F(Groups, AMenuAppearsInEachWayAndEndsInPlace) {
  WriteSheet("sheet", {80, 100});
  CMenuGrid grid(CMenuLayout(
      CSettingsView::Parse("menu1button1Filename sheet menu1button1SizeX 20 menu1button1SizeY 100 "
                           "menu1button1PrintX 100 menu1button1PrintY 100"),
      4));
  grid.LoadPictures();
  const auto appear = [&](int time, int type) {
    StartFrame();
    grid.PrintAppear(time, 90, type, {80, 0});
    return UpdateRects();
  };
  const std::vector<Rect> inPlace = appear(90, 0);
  EXPECT_EQ(inPlace.at(3), (Rect{100, 400, 20, 100}));
  for (int type = 0; type < 24; ++type) EXPECT_EQ(appear(90, type), inPlace) << type;
  EXPECT_TRUE(appear(90, 24).empty());
  EXPECT_TRUE(appear(0, 7).empty());

  // Halfway, at 45 of 90, half of the 80 pixel offset is left: 100 + 40 = 140 across, or 200 + 40
  // = 240 down for type 2. Type 8 opens from the middle, 50 of 100 rows from y 125. In type 12
  // each button lags behind the one above.
  EXPECT_EQ(appear(45, 0).at(1).Origin(), (Point{140, 200}));
  EXPECT_EQ(appear(45, 2).at(1).Origin(), (Point{100, 240}));
  EXPECT_EQ(appear(45, 4).at(1).Origin(), (Point{100, 161}));
  EXPECT_EQ(appear(45, 8).at(0), (Rect{100, 125, 20, 50}));
  std::vector<int> heights;
  for (const Rect& area : appear(45, 12)) heights.push_back(area.h);
  EXPECT_EQ(heights, (std::vector{89, 69, 50, 30}));
  // Type 1 fades while it slides, so the sheet's red of 200 is at 100 over black.
  appear(45, 1);
  EXPECT_TRUE(Shows({140, 100}, ToPixel({100, 0, 0})));
}

}  // namespace
}  // namespace hextale
