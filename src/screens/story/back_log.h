#pragma once

#include <optional>

#include "core/engine/mode_base.h"
#include "core/engine/story_screens.h"
#include "media/graphics/picture.h"
#include "screens/story/back_log_ring.h"
#include "screens/story/back_log_sign.h"

namespace hextale {

/// Keeps the story's history for the whole run, and lets the player scroll through it and hear its
/// voices again.
class BackLog : public CModeBase, public BackLogScreen {
 public:
  explicit BackLog(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

  void AddLine(std::string_view text, Rgb color) override { history_.AddLine(text, color); }
  void SetLineVoice(std::string_view fileName) override { history_.SetLineVoice(fileName); }
  void SetLineColor(int back, Rgb color) override { history_.SetLineColor(back, color); }

  const BackLogRing& GetHistory() const { return history_; }
  /// The line of the history that is shown first.
  int GetTopLine() const { return topLine_; }

 private:
  enum Background { kColor, kPicture, kFilteredStory, kBackScript };
  enum TitlePictureLevel { kUnderTitle, kOverArrows, kOverLines };

  void OnFinished() override;

  BackLogSign ReadArrow(const std::string& direction, int row, std::string_view defaultText) const;
  BackLogSign ReadVoiceIcon() const;
  std::string ReadFirstMessage() const;
  void CaptureFilteredStory();

  int GetShownLineCount() const;
  int GetLastTopLine() const { return history_.GetCount() - GetShownLineCount(); }
  /// Of one of the lines that are shown.
  Point GetLinePosition(int line) const;
  /// False when it is at that end already.
  bool Scroll(int lines);
  void CalcPointing();
  std::optional<int> FindVoiceIcon(Point point) const;
  int Leave();

  void PrintTitlePicture(TitlePictureLevel level) const;
  void PrintLines() const;

  const CTextPrinter& printer_;
  int background_ = kColor;
  TextStyle style_;
  Point origin_;
  int lineHeight_ = 0;
  int pageLines_ = 0;
  BackLogSign upArrow_;
  BackLogSign downArrow_;
  BackLogSign voiceIcon_;  ///< Its area is measured from the start of a line.
  CPicture titlePicture_;

  BackLogRing history_;
  int topLine_ = 0;
  int inputDelay_ = 0;
  std::optional<int> pointedLine_;
  const BackLogSign* pressedArrow_ = nullptr;
};

}  // namespace hextale
