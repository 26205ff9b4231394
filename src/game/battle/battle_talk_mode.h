#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/modes/game_mode_base.h"
#include "game/rules/battle_talk.h"

namespace hextale {

/// An exchange of one or two lines between units, run as a nested level over the battle map.
class CBattleTalkMode : public CPopupModeBase {
 public:
  explicit CBattleTalkMode(CTacticsGame& game) : CPopupModeBase(game, kModeBattleTalk) {}

  /// Chooses what is said and puts the speakers on the unit panels; false when nobody speaks.
  bool Prepare(EventTrigger trigger, const TalkCast& cast);

  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;

 private:
  enum class Step { kBeginFirst, kFirst, kBeginSecond, kSecond, kDone };

  struct Line {
    const stUnit* speaker = nullptr;
    std::string text;
    std::string voice;
    int durationMs = 0;

    bool IsSpoken() const { return speaker && !text.empty(); }
  };

  Personalities GetPersonalities() const;
  Line MakeLine(const stUnit* speaker, std::string_view text, std::string_view voice) const;
  void SetupTalk(const Talk& talk);
  void ShowSpeakers() const;
  /// False when the line is left out.
  bool BeginLine(const Line& line);
  bool IsOver(const Line& line) const;
  void DrawLine(const Line& line) const;

  const BattleEventRecord* event_ = nullptr;
  const BattleEventRecord* lastShown_ = nullptr;
  std::array<Line, 2> lines_;
  Step step_ = Step::kBeginFirst;
  int64_t lineStartMs_ = 0;
};

}  // namespace hextale
