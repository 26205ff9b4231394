#pragma once

#include <optional>

#include "core/engine/mode_base.h"
#include "core/engine/saved_screens.h"
#include "core/engine/story_screens.h"
#include "screens/story/message_setup.h"
#include "screens/story/typed_page.h"

namespace hextale {

/// The screen on which the story is read. It shows the page, wait or transition that the script
/// handed it last, and lets the script run on when the player, auto mode or skipping is done with
/// it.
class PrintMessage : public CModeBase, public MessageScreen, public SavedScreen<SavedPage> {
 public:
  explicit PrintMessage(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;
  void ResetAfterLoad() override;

  void StartMessage(SystemCommandCode command, int32_t id, std::string_view text) override;
  void StartWait(int frames) override;
  void StartTransition(int pattern, int frames) override;
  void SetWindowVisible(bool visible) override;
  void PrepareExitScreen() override;
  SavedPage GetSavedState() const override;
  void RestoreSavedState(const SavedPage& state) override;

 private:
  PrintMessage(CCommonGame& game, const CSettingsView& settings);

  /// Whether it shows a page, and not a wait or a transition.
  bool IsMessage() const;
  bool IsWindowPage() const { return command_ == SystemCommandCode::kWindowMessage; }
  bool IsSpeedForced() const;
  bool AreKeysFree() const;
  bool AreClicksLocked() const;
  bool IsAdvanceInput() const;
  bool MaySkipPage() const;

  void BeginTyping(int32_t id);
  void AppendLines(std::string_view text);
  void StartPause(SystemCommandCode command, int frames);

  void TakeFrames();
  void UpdateTextBudget();
  void UpdateSkipAndAuto();
  int CalcSystemScript();
  void CalcPause();
  int CalcMessage();
  ButtonCode CheckOptionButton();
  void CalcWhilePrinting();
  void CalcWhileHidden();
  int CalcCompletePage(bool takesShortcuts);
  bool IsPageOver();
  bool UpdateAutoWait();
  int OpenBacklog();
  int CheckShortcutKeys();
  void SwitchAutoMode(bool on);
  void ResumeScript();

  void PrintText();
  void PrintName();
  void PrintWait();
  void RequestCursor();

  const MessageSetup setup_;
  SystemCommandCode command_ = SystemCommandCode::kWindowMessage;
  int framesTaken_ = 0;  ///< By this step; more than one when the game lags.

  // The page.
  TypedPage page_;
  std::optional<int> messageNumber_;
  bool typing_ = false;
  bool nameShown_ = false;
  bool hidden_ = false;
  int speedIndex_ = 0;
  int budget_ = 0;           ///< The characters to reveal in this frame.
  int budgetRemainder_ = 0;  ///< In thousandths of a character.
  int autoCountdown_ = 0;
  int timeAtForcedSpeed_ = 0;

  // A wait or a transition, in frames.
  int pauseLength_ = 0;
  int pauseElapsed_ = 0;

  bool skipping_ = false;
  bool wasSkipping_ = false;
  bool skipsUnread_ = false;
};

}  // namespace hextale
