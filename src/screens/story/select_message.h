#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/engine/mode_base.h"
#include "core/engine/saved_screens.h"
#include "core/engine/story_screens.h"
#include "screens/story/choice_timer_display.h"
#include "screens/story/choice_window.h"

namespace hextale {

/// Lets the player choose, perhaps against the clock, and sends the script to the case chosen.
class SelectMessage : public CModeBase, public ChoiceScreen, public SavedScreen<SavedChoice> {
 public:
  explicit SelectMessage(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

  void AddBacklogHeader() override;
  void SetChoiceText(int row, std::string_view text) override;
  void SetRowCounts(int questionRows, int choices) override;
  void SetTimeLimit(int limit, int timeOutChoice) override;
  void HideWindowOnReturn() override { hidesOnReturn_ = MayLookAway(); }
  SavedChoice GetSavedState() const override;
  void RestoreSavedState(const SavedChoice& state) override;

 private:
  enum Background { kColor, kPicture, kLiveLayers };

  static constexpr int kMaxEntries = 64;

  void OnFinished() override;

  bool IsTimed() const { return timeLimit_ > 0; }
  /// Whether the player may hide the choice or leave it for another screen.
  bool MayLookAway() const { return !IsTimed() || mayLookAwayWhenTimed_; }
  int GetShownChoiceCount() const;
  /// The choice at that point, counted from 0.
  std::optional<int> HitTest(Point point) const;
  void StoreEntry(int row, std::string_view text);
  void PrepareBackground();

  int CalcDecided();
  int CalcChoosing();
  int CalcPointing(bool isPaging);
  int CalcTimeLimit();
  void SetWindowVisible(bool visible);
  /// `choice` counts from 1.
  void Decide(int choice, int delay);
  void EndBacklogEntry();
  int OpenSystemMenu();
  int OpenBacklog();

  void PrintRows();

  std::optional<ChoiceWindow> window_;
  std::optional<ChoiceTimerDisplay> timerDisplay_;
  int background_ = kColor;
  bool hasOptions_ = false;
  bool hasBacklog_ = true;
  bool mayLookAwayWhenTimed_ = false;

  std::array<std::string, kMaxEntries> entries_;  ///< The question's rows, then the choices.
  int questionRows_ = 0;
  int choices_ = 0;
  int timeLimit_ = 0;
  int timeOutChoice_ = 0;
  int remainingTime_ = 0;

  int firstShownChoice_ = 0;
  std::optional<int> pointedChoice_;
  bool hidden_ = false;
  bool hidesOnReturn_ = false;
  std::optional<int> decision_;
  int decisionDelay_ = 0;  ///< The frames until the script gets it.
  bool hasJumped_ = false;
};

}  // namespace hextale
