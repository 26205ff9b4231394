// The panels that show all about one unit.
#pragma once

#include "game/modes/game_mode_base.h"

namespace hextale {

struct UnitSheet;

/// A panel borrows what it shows until it is given something else, or ends.
class CUnitPanelModeBase : public CGameModeBase {
 public:
  /// Shows the unit without a target; nothing for null or for a side that is not the panel's.
  void SetUnit(const stUnit* unit) { Show(unit, showsPlayer_); }
  /// The defender against which hit and damage are estimated; it may be null.
  void SetTarget(const stUnit* target) { target_ = target; }
  const stUnit* GetUnit() const { return unit_; }

  void End() override;

 protected:
  /// Rows of the parts layout.
  struct FrameRows {
    int status;
    int attacks;
  };

  CUnitPanelModeBase(CTacticsGame& game, GameModeNumber number, FrameRows frames, bool showsPlayer);

  void Show(const stUnit* unit, bool ofPlayer);
  void DrawFrames(const UnitSheet& sheet) const;
  /// Draws what lies over the status frame, but under the attack frame and the contents of both.
  virtual void DrawOverStatusFrame() const {}

  const FrameRows frames_;
  const stUnit* unit_ = nullptr;
  const stUnit* target_ = nullptr;

 private:
  const bool showsPlayer_;
};

/// A panel with a portrait that lies over the map, and so gives way to the mouse except during a
/// combat or a dialogue.
class BattleUnitPanelMode : public CUnitPanelModeBase {
 public:
  void Print() override;
  /// Only notes whether the panel is visible: it never takes the focus.
  bool HitTest() override;

 protected:
  BattleUnitPanelMode(CTacticsGame& game, GameModeNumber number, FrameRows frames, int backdropRow,
                      bool showsPlayer);

 private:
  bool IsMouseOverFrame(int row) const;
  /// The portrait, and a commander's emblem.
  void DrawOverStatusFrame() const override;

  const int backdropRow_;
  bool visible_ = true;
};

class CPlayerUnitPanelMode : public BattleUnitPanelMode {
 public:
  explicit CPlayerUnitPanelMode(CTacticsGame& game);

  /// Like SetUnit, but for the units that are not the player's.
  void SetOtherSideUnit(const stUnit* unit) { Show(unit, /*ofPlayer=*/false); }
};

class CEnemyUnitPanelMode : public BattleUnitPanelMode {
 public:
  explicit CEnemyUnitPanelMode(CTacticsGame& game);
};

/// The headquarters' panel. That screen calls its Init, Print and End itself.
class CUnitInfoPanelMode : public CUnitPanelModeBase {
 public:
  explicit CUnitInfoPanelMode(CTacticsGame& game);

  /// An entry of the roster or of the stock, or null. It takes precedence over a battle unit.
  void SetRosterEntry(const stCharactorBase* entry) { entry_ = entry; }

  void Print() override;
  void End() override;

 private:
  const stCharactorBase* entry_ = nullptr;
};

}  // namespace hextale
