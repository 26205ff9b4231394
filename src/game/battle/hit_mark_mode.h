#pragma once

#include <array>

#include "game/battle/battle_sounds.h"
#include "game/battle/mark_modes.h"
#include "game/data/battle_layout.h"

namespace hextale {

/// The marks that play once, with a sound, over a cell where something happens. One for which there
/// is no room is dropped in silence.
class CHitMarkMode : public CGameModeBase {
 public:
  struct Cue {
    BattleMarkRow row;
    BattleSound sound;
  };

  explicit CHitMarkMode(CTacticsGame& game);

  void Init() override;
  void Print() override;
  void End() override;

  /// Once per frame. Every mark ends in time, even one that has no layout row.
  void Advance();
  bool IsShowingMarks() const;

  void ShowAttackMark(const stUnit& striker, const stUnit& receiver);
  /// For a hit by the last striker, or for the unit's destruction.
  void ShowHitMark(const stUnit& unit, bool critical);
  void ShowMissMark(const stUnit& unit);
  void ShowLevelUpMark(const stUnit& unit);
  void ShowSupplyMark(const stUnit& unit);
  void ShowCaptureMark(const stMapObject& object);

 private:
  enum class Kind { kFree, kAttack, kHit, kEvent };

  struct Mark {
    Kind kind = Kind::kFree;
    BattleMarkRow row{};
    Cell cell;
    Point offset;
    int frameRow = 0;
    MarkAnimation animation;
  };

  /// Null without room.
  Mark* Show(Kind kind, Cue cue, Cell cell);
  Point Scatter();
  const CPicture& GetPicture(Kind kind) const;

  std::array<Mark, 16> marks_;
  int scatter_ = 0;
  const stUnit* lastStriker_ = nullptr;
};

}  // namespace hextale
