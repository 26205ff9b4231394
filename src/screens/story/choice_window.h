#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "media/graphics/picture.h"
#include "media/text/text_printer.h"
#include "widgets/anime_counter.h"

namespace hextale {

class CSettingsView;

/// The look of a choice: its panel, its rows of text, and the bar under the mouse. Rows count from
/// the top of the panel.
class ChoiceWindow {
 public:
  ChoiceWindow(const CSettingsView& settings, const CTextPrinter& printer);

  /// How many rows it has room for.
  int GetRowCount() const { return rowCount_; }
  /// What the cursor bar covers there, which is also what can be clicked.
  Rect GetRowArea(int row) const;

  /// Loads the panel, which may be another one for a timed choice, and resets the cursor.
  void Open(bool isTimed);

  // New texts may be revealed over some frames.
  void RestartAppearing() { appearFrame_ = 0; }
  bool IsAppearing() const { return appearType_ != kAtOnce && appearFrame_ < appearFrames_; }
  void StepAppearing() { ++appearFrame_; }

  void StepCursorAnime();

  void PrintPanel() const;
  void PrintRow(int row, std::string_view text, bool withCursor) const;

 private:
  enum AppearType { kAtOnce, kFromMiddle, kFromTop, kFromBottom };

  struct Panel {
    std::string file;
    Rect area;
  };

  Point GetTextPosition(int row) const { return origin_ + Point{0, row * rowHeight_}; }
  void PrintCursor(Point at) const;
  void PrintAppearingText(Point at, std::string_view text) const;

  const CTextPrinter& printer_;
  TextStyle style_;
  Point origin_;
  int rowHeight_;
  int rowCount_;

  std::optional<Panel> plainPanel_;
  std::optional<Panel> timedPanel_;
  std::optional<Panel> openPanel_;
  CPicture panelPicture_;

  int appearType_;
  int appearFrames_;
  int appearFrame_ = 0;

  const CPicture& cursorSheet_;
  Rect cursorArea_;  ///< From the position of a row's text.
  bool cursorFades_;
  int framesPerPattern_;
  int frameOfPattern_ = 0;
  CAnimeCounter cursorAnime_;
};

}  // namespace hextale
