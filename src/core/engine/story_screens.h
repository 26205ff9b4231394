// What the engine asks of the screens that it calls. A screen inherits its interface beside
// CModeBase; the engine finds it under its mode number, and does without it when it is absent.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/color.h"
#include "core/script/script_format.h"

namespace hextale {

/// kModePrintMessage.
class MessageScreen {
 public:
  virtual ~MessageScreen() = default;

  /// `id` has the script's number in its high half and the message's in the low half.
  virtual void StartMessage(SystemCommandCode command, int32_t id, std::string_view text) = 0;
  virtual void StartWait(int frames) = 0;
  virtual void StartTransition(int pattern, int frames) = 0;
  virtual void SetWindowVisible(bool visible) = 0;
  /// The script is about to leave the screen, which may keep its picture for a fade.
  virtual void PrepareExitScreen() = 0;
};

/// kModeSelectMessage. A choice arrives as these calls, in this order.
class ChoiceScreen {
 public:
  virtual ~ChoiceScreen() = default;

  virtual void AddBacklogHeader() = 0;
  /// The question's rows come first. A script may offer any number of rows.
  virtual void SetChoiceText(int row, std::string_view text) = 0;
  virtual void SetRowCounts(int questionRows, int choices) = 0;
  virtual void SetTimeLimit(int limit, int timeOutChoice) = 0;
  /// The screen shows its window whenever it is entered; this has it come back hidden instead.
  virtual void HideWindowOnReturn() = 0;
};

/// kModeBackLog.
class BackLogScreen {
 public:
  virtual ~BackLogScreen() = default;

  virtual void AddLine(std::string_view text, Rgb color) = 0;
  /// For the line that is added next.
  virtual void SetLineVoice(std::string_view fileName) = 0;
  /// `back` is 1 for the newest line.
  virtual void SetLineColor(int back, Rgb color) = 0;
};

/// kModeConfig.
class ConfigScreen {
 public:
  virtual ~ConfigScreen() = default;

  /// The display has been switched while the screen is current.
  virtual void RefreshScreenButtons() = 0;
};

/// kModeMiniGame.
class MiniGameScreen {
 public:
  virtual ~MiniGameScreen() = default;

  /// The hidden area of that mode that is under the mouse, or -1.
  virtual int FindCheckArea(int mode) = 0;
};

}  // namespace hextale
