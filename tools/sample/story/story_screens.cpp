/*
 * Draws the pictures of the message, choice and backlog screens into the sys folder and enters
 * their names, places and sizes in the engine's settings. Each of the three main writers fills one
 * list, and the choice cursor and the choice timer add to the list of the choice screen. Pictures
 * are drawn in their own coordinates, while most places in the settings are on the screen, so a
 * panel's origin is added wherever the two meet.
 */
#include "sample/story/story_screens.h"

#include "media/graphics/screen.h"
#include "sample/art/buttons.h"
#include "sample/art/fonts.h"
#include "sample/art/ornaments.h"
#include "sample/sample.h"
#include "sample/sound/sounds.h"
#include "sample/widgets/engine_widgets.h"

namespace hextale {
namespace {

using namespace art;

// Ends at y = 588. The timer panel above it covers 304 to 340, which leaves 4 pixels between the
// two.
constexpr Rect kChoicePanel{90, 344, 620, 244};
// The question and five options. Rows start at y = 368 and are 35 apart, so the sixth starts at
// 543 and still fits the panel.
constexpr int kChoiceRows = 6;
constexpr Size kChoiceBar{540, 33};
constexpr Rect kTimerPanel{90, 304, 620, 36};

void WriteMessageScreen(Sample& sample) {
  constexpr int kNameCells = 12;
  // The window counts five lines, one more than the four of text that WrapForWindow lets through.
  // The name is placed by centring a field of twelve cells on the plate, so the place does not
  // depend on the length of a name.
  sample.Settings("PrintMessage")
      .Set("fontSize", kStoryFontSize)
      .Set("space", kStoryFontSpacing)
      .Set("print*", kMessageWindowArea.Origin() + Point{26, 19})
      .Set("nextY", 30)
      .Set("windowMessageNumber", 1 + kWindowTextLines)
      .Set("LPrint*", Point{52, 80})
      .Set("LNextY", 34)
      .Set("autoNameWindowFlag", 1)
      .Set("nameFontSize", kStoryFontSize)
      .Set("nameSpace", kStoryFontSpacing)
      .Set("nameLengthMax", kNameCells)
      .Set("name*", kNamePlateArea.Origin() +
                        Point{(kNamePlateArea.w - kNameCells * kStoryFontAdvance) / 2, 9})
      .Set("wheelDownIsClick", 1)
      .Set("backlogSound", SoundSetting(kSoundOpen));
}

/// A gold bar that breathes.
void WriteChoiceCursor(Sample& sample) {
  constexpr int kPatterns = 4;
  Canvas sheet({kChoiceBar.w, kPatterns * kChoiceBar.h});
  for (int i = 0; i < kPatterns; ++i) {
    // The patterns lie below one another in one sheet. Drawing 1 pixel inside the cell keeps the
    // outline, 0.75 pixels to each side of the edge, from spilling into the next pattern.
    const Rect bar = Inset(Rect::At({0, i * kChoiceBar.h}, kChoiceBar), 1);
    sheet.Draw(CutBox(bar, 10), kGold.Faded(0.22 + 0.05 * i), kGold, 1.5);
  }
  sheet.SaveMasked(sample, "sys\\choice_cursor");
  sample.Settings("SelectMessage")
      .Set("cursorFileName", "choice_cursor")
      .Set("cursorSize*", kChoiceBar)
      .Set("cursorDelta*", Point{-12, -8})
      .Set("animePatternNumber", kPatterns)
      .Set("animeFrame", 8)
      .Set("animeReverse", 1);
}

/// A timed choice has a second panel on top of its own, with a bar and the seconds.
void WriteChoiceTimer(Sample& sample) {
  constexpr Size kDigit{16, 26};
  // One picture covers both panels: it starts at the timer's corner and is 344 + 244 - 304 = 284
  // high. The choice panel is drawn again at y = 40 within it, exactly where the untimed one lies
  // on the screen.
  const Rect both{kTimerPanel.x, kTimerPanel.y, kChoicePanel.w,
                  kChoicePanel.y + kChoicePanel.h - kTimerPanel.y};
  // Relative to the picture, so the setting adds the picture's origin: 90 + 104 = 194 and 304 + 12
  // = 316. The bar ends at 560, and the two digits take 566 to 598 of the 620 pixels.
  const Rect bar{104, 12, 456, 12};
  Canvas canvas(both.GetSize());
  DrawPanel(canvas, kChoicePanel.Moved(Point{} - both.Origin()), PanelStyle::kGlass);
  canvas.Draw(CutBox(Inset(Rect::At({}, kTimerPanel.GetSize()), 1), 10), kNight, kGold, 1.5);
  canvas.Label({56, kTimerPanel.h / 2}, "Quick!", {.color = kGold});
  canvas.Fill(Box(Inset(bar, -2)), kBlack);
  canvas.SaveMasked(sample, "sys\\choice_timed_panel");
  MakeDigitStrip(kDigit).SaveMasked(sample, "sys\\choice_digits");
  sample.Settings("SelectMessage")
      .Set("timeLimitWindowFileName", "choice_timed_panel")
      .Set("timeLimitWindowPrint*", both.Origin())
      .Set("timeLimitWindowSize*", both.GetSize())
      .Set("timerPrint*", both.Origin() + bar.Origin())
      .Set("timerPicSize*", bar.GetSize())
      .Set("timerColor*1", kGold.AsRgb())
      .Set("timerColor*2", kCrimson.AsRgb())
      .Set("timerTimePrintFlag", 2)
      .Set("fileNameTimerTime", "choice_digits")
      .Set("timerTimeFontSize*", kDigit)
      .Set("timerTimeKeta", 2)
      .Set("timerTimePrint*", both.Origin() + Point{566, 5});
}

void WriteChoiceScreen(Sample& sample) {
  Canvas panel = MakePanel(kChoicePanel.GetSize(), PanelStyle::kGlass);
  panel.SaveMasked(sample, "sys\\choice_panel");
  sample.Settings("SelectMessage")
      .Set("backPrintMode", 2)
      .Set("optionOk", 1)
      .Set("windowFileName", "choice_panel")
      .Set("windowPrint*", kChoicePanel.Origin())
      .Set("windowSize*", kChoicePanel.GetSize())
      .Set("fontSize", kStoryFontSize)
      .Set("space", kStoryFontSpacing)
      .Set("messagePrint*", kChoicePanel.Origin() + Point{30, 24})
      .Set("messageNextY", 35)
      .Set("messagePrintGyo", kChoiceRows)
      .Set("selectSound", SoundSetting(kSoundSelect))
      .Set("backlogSound", SoundSetting(kSoundOpen))
      .Set("backlogMessage", "#足　Choice")
      .Set("useScrollFlag", 1);
  // Unlike the panel's own drawing, the arrows are placed on the screen. The cursor bar runs from
  // 120 - 12 = 108 to 648, so it ends 8 pixels before them; a wider bar would run under the
  // arrows.
  AddButton(sample, "SelectMessage", "up", {656, 394, 40, 34}, "▲");
  AddButton(sample, "SelectMessage", "down", {656, 534, 40, 34}, "▼");
  WriteChoiceCursor(sample);
  WriteChoiceTimer(sample);
}

void WriteBackLogScreen(Sample& sample) {
  Canvas frame(kScreenSize);
  // The heading and the help line are part of the frame, which the engine gets as the title
  // picture while its own title is switched off. The scroll arrows, 24 pixels high at 66 and 538,
  // stay within the outline from 60 to 564.
  DrawHeading(frame, {100, 8, 600, 48}, "The story so far");
  frame.Stroke(CutBox({14, 60, 772, 504}, 14), kGold.Faded(0.7), 1.5);
  frame.Label({400, 582}, "Wheel: scroll      ♪: hear it again      Right click: back",
              {.size = 15, .color = kParchment});
  frame.SaveMasked(sample, "sys\\backlog_frame");
  sample.Settings("BackLog")
      .Set("bgMode", 2)
      .Set("backMulti*", Rgb{20, 22, 34})
      .Set("fontSize", kStoryFontSize)
      .Set("space", kStoryFontSpacing)
      .Set("print*", Point{62, 8})
      .Set("nextY", 28)
      .Set("printLines", 16)
      .Set("upArrowPrintY", 66)
      .Set("downArrowPrintY", 538)
      .Set("upArrowMessage", "#枯▲")
      .Set("downArrowMessage", "#枯▼")
      .Set("voiceMessage", "#枯♪")
      .Set("voicePrintX", -28)
      .Set("voiceSize*", Size{24, 24})
      .Set("updownArrowSize*", Size{24, 24})
      .Set("titlePrintFlag", 0)
      .Set("titlePicPrintFlag", 1)
      .Set("titlePicFileName", "backlog_frame")
      .Set("firstMessageNumber", 1)
      .Set("firstMessage1", "#枯Here　the　tale　begins.")
      .Set("barMessage", "　")
      .Set("returnSoundNumber", SoundSetting(kSoundCancel));
}

}  // namespace

void WriteStoryScreens(Sample& sample) {
  WriteMessageScreen(sample);
  WriteChoiceScreen(sample);
  WriteBackLogScreen(sample);
}

}  // namespace hextale
