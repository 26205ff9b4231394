/*
 * Draws the window of a choice: its panel, and rows of text with an animated cursor. Open picks
 * the panel and restarts the animation, StepCursorAnime moves it on, and the print methods only
 * read that state. While IsAppearing() holds, rows are clipped to the part uncovered so far.
 */
#include "screens/story/choice_window.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "media/graphics/picture_caches.h"
#include "settings/settings_view.h"
#include "widgets/drawing.h"

namespace hextale {

// framesPerPattern_ is used to set up cursorAnime_, so the class has to declare it first. It is
// also a divisor, hence the minimum of 1.
ChoiceWindow::ChoiceWindow(const CSettingsView& settings, const CTextPrinter& printer)
    : printer_(printer),
      style_{.size = settings.GetInt("fontSize", 24),
             .spacing = settings.GetInt("space", 1),
             .lineFeed = 40},
      origin_(settings.GetPoint("messagePrint*", {66, 383})),
      rowHeight_(settings.GetInt("messageNextY", 30)),
      rowCount_(settings.GetInt("messagePrintGyo", 4, 0, INT16_MAX)),
      appearType_(settings.GetInt("firstAppearType", kAtOnce)),
      appearFrames_(settings.GetInt("firstAppearTime", 10)),
      cursorSheet_(GetSystemPicture(settings.GetString("cursorFileName", "ta_select01"))),
      cursorArea_(Rect::At(settings.GetPoint("cursorDelta*", {-8, -2}),
                           settings.GetSize("cursorSize*", {469, 27}))),
      cursorFades_(settings.GetFlag("animePrintType")),
      framesPerPattern_(settings.GetInt("animeFrame", 1, 1, INT32_MAX)),
      cursorAnime_({.patterns = settings.GetInt("animePatternNumber", 8),
                    .speed = framesPerPattern_,
                    .type = settings.GetFlag("animeReverse") ? kAnimePingPong : kAnimeLoop}) {
  const auto readPanel = [&](const std::string& prefix, const Panel& fallback) {
    return Panel{settings.GetString(prefix + "FileName", fallback.file),
                 Rect::At(settings.GetPoint(prefix + "Print*", fallback.area.Origin()),
                          settings.GetSize(prefix + "Size*", fallback.area.GetSize()))};
  };
  const Panel standard{"ta_win_select", {0, 400, 800, 200}};
  if (settings.GetFlag("windowPrintFlag", true)) plainPanel_ = readPanel("window", standard);
  // A timed choice's panel takes each value that is not set from the plain panel, or from the
  // standard one if there is no plain panel.
  if (settings.GetFlag("timeLimitWindowPrintFlag", plainPanel_.has_value())) {
    timedPanel_ = readPanel("timeLimitWindow", plainPanel_.value_or(standard));
  }
}

// The cursor's area is relative to the row's text: the default offset starts it 8 pixels to the
// left and 2 above.
Rect ChoiceWindow::GetRowArea(int row) const { return cursorArea_.Moved(GetTextPosition(row)); }

void ChoiceWindow::Open(bool isTimed) {
  openPanel_ = isTimed && timedPanel_ ? timedPanel_ : plainPanel_;
  // After a failed load, the release keeps the panel of an earlier choice from showing.
  if (openPanel_ && !LoadSysPicture(panelPicture_, openPanel_->file)) panelPicture_.Release();
  cursorAnime_.SetCount(0);
  frameOfPattern_ = 0;
}

void ChoiceWindow::StepCursorAnime() {
  cursorAnime_.Advance();
  // Runs from 0 to framesPerPattern_ - 1 in step with cursorAnime_, and so tells how far the
  // current pattern has faded.
  frameOfPattern_ = (frameOfPattern_ + 1) % framesPerPattern_;
}

void ChoiceWindow::PrintPanel() const {
  if (!openPanel_) return;
  const Rect& area = openPanel_->area;
  panelPicture_.Put(area.Origin(), Rect::At({}, area.GetSize()), /*transparent=*/true);
}

void ChoiceWindow::PrintRow(int row, std::string_view text, bool withCursor) const {
  // Printed first so that the text lies over the cursor.
  if (withCursor) PrintCursor(GetRowArea(row).Origin());
  if (IsAppearing()) {
    PrintAppearingText(GetTextPosition(row), text);
  } else {
    printer_.Print(GetTextPosition(row), text, style_);
  }
}

void ChoiceWindow::PrintCursor(Point at) const {
  const auto cellOf = [&](int pattern) { return Point{0, pattern * cursorArea_.h}; };
  // With 4 frames to a pattern, this goes 100, 75, 50, 25 and starts again with the next pattern.
  const int percent = cursorFades_ ? 100 - MulDiv(frameOfPattern_, 100, framesPerPattern_) : 100;
  PutFadingPatterns(cursorSheet_, at,
                    Rect::At(cellOf(cursorAnime_.GetPattern()), cursorArea_.GetSize()),
                    cellOf(cursorAnime_.GetNextPattern()), percent);
}

void ChoiceWindow::PrintAppearingText(Point at, std::string_view text) const {
  const int height = style_.size;
  if (appearType_ == kFromMiddle) {
    const int middle = height / 2;
    // The strip grows both ways. For a height of 24 at frame 5 of 10, the reach is 6, so rows 5 to
    // 18 show, 14 in all; at the end the limits keep it to rows 0 to 23.
    const int reach = MulDiv(appearFrame_, middle, appearFrames_);
    const int top = std::max(0, middle - reach - 1);
    const int bottom = std::min(middle + reach, height - 1);
    printer_.PrintClipped(top, bottom - top + 1, at, text, style_);
  } else {
    const int shown = MulDiv(height, appearFrame_, appearFrames_);
    // Halfway through a height of 24, kFromBottom shows rows 12 to 23, and the other types show
    // rows 0 to 11.
    printer_.PrintClipped(appearType_ == kFromBottom ? height - shown : 0, shown, at, text, style_);
  }
}

}  // namespace hextale
