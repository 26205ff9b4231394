#pragma once

#include <array>
#include <string>

#include "game/battle/map_view.h"
#include "game/modes/game_mode_base.h"
#include "game/rules/combat_rules.h"
#include "game/rules/think_routine.h"
#include "game/rules/victory.h"

namespace hextale {

class CHitMarkMode;
class CKeyStateMode;

/// The map on which the two sides fight in turns. Each frame runs the handler of the current
/// BattlePhase; on a side that the computer plays, the think routine takes the place of the mouse.
/// The battle itself is all in Tables(), so the screen can be left and entered again.
class CBattleMapMode : public CGameModeBase {
 public:
  explicit CBattleMapMode(CTacticsGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;

  /// Init without the battle music, for a screen that only shows the map. That also calls End.
  void InitKeepBgm();

  /// Loads that map of the stage that the script names, and looks at its starting cell.
  void LoadMapOfStage(int map);

  /// Selects the unit and shows its moves and targets. It stays selected on entering the screen.
  void SelectUnit(stUnit& unit);

  /// Hands the player's side to the computer, or takes it back.
  void SetAutoBattle(bool on);

  /// Null when there is none.
  const stUnit* GetSelectedUnit() const { return selected_; }

 private:
  /// The selected unit's way across the map.
  struct Move {
    std::array<int, kGridCells> path{};  ///< Nodes, from the destination back to the start.
    int position = -1;                   ///< Of the next node in `path`; -1 on arrival.
    int frame = 0;                       ///< Within the step to that node.
    Cell origin;
    Cell lastFreeCell;

    Cell GetNextCell() const { return CellOfIndex(path[position]); }
  };
  static constexpr int kFramesPerStep = 2;

  /// How far the combat script has been played.
  struct Playback {
    int step = 0;
    bool targetReceives = false;
    // What the fighters will suffer from once the combat is over.
    UnitStatus attackerStatus = UnitStatus::kNormal;
    UnitStatus targetStatus = UnitStatus::kNormal;
    std::string report;  ///< Of the attack being played, for the debug output: one line each.
  };

  // battle_map_mode.cpp
  void OnFocusTaken() override;
  void StartBattleBgm();
  void CheckAutoBattleInput(const CKeyStateMode& keys);
  int RunPhase();
  /// The phases of one unit's action. Their handlers can count on a selected unit.
  void RunUnitPhase(bool thinks);
  void UpdateUnitPanels(const stUnit* hovered);
  CHitMarkMode& GetHitMarks();

  // battle_orders.cpp: the phases in which the player gives orders.
  void PhaseSelect();
  void PhaseUnitSelected();
  void PhaseMovedNoTarget();
  void PhaseMovedWithTarget();
  /// Scrolls, moves the cursor, and gives the unit under it.
  stUnit* FollowMouse();
  bool IsClicked(MouseButton button) const;
  void ClickWithOwnUnit(stUnit* clicked);
  /// Shows what the selected enemy's next armament threatens; false when it has no more.
  bool ShowEnemyRange();
  bool CanAttack(const stUnit* unit) const;
  void OrderAttack(stUnit& target);
  void UndoMove();
  void Deselect();

  // battle_thinking.cpp: the same phases on a side that the computer plays.
  void ThinkDecide();
  void ThinkMoveSelected();
  void ThinkMovedNoTarget();
  void ThinkMovedWithTarget();
  int ThinkEndOfSide();

  // battle_movement.cpp
  bool CanMoveTo(Cell cell) const;
  void BeginMove(Cell destination);
  void PhaseMove();
  void StepAlongPath();
  void Arrive(int spent);
  /// The move points that it took the selected unit to get where it is.
  int GetMoveCost() const;
  /// Ends the selected unit's turn where it stands.
  void Wait();
  void EndAction(BattlePhase next);

  // battle_combat.cpp
  void BeginCombat(stUnit& target);
  void FrameFighters();
  void PhaseCombat();
  void PlayStep(const stRealFight& step);
  void PlaySeries(stUnit& striker, const stUnit& receiver);
  void PlayDamage(stUnit& receiver, int damage, bool critical);
  void PlayDestruction(stUnit& victim, stUnit& killer);
  void EndCombat();
  bool ShowLevelUp(stUnit& unit);

  // battle_turns.cpp: the phases between the units' actions.
  void PhaseBattleStart();
  void PhaseTurnStart();
  void PhaseReinforce();
  /// The current side's next unit on the map; null after the last, and then it starts over.
  stUnit* ScanNextUnit();
  void PhaseSupply();
  int PhaseCapture();
  void Capture(stUnit& unit);
  int PhaseAfterAction();
  int PhaseEndOfSide();
  /// The result screen for a battle that is decided, else kNoMode.
  int LeaveIfDecided(BattleOutcome outcome);

  // battle_events.cpp
  /// Runs a dialogue that fits, if there is one.
  void TriggerEvent(EventTrigger trigger);
  /// If a mission of that kind has been achieved just now: rewards, marks and announces it.
  void RewardSubMission(MissionCondition kind);

  // battle_drawing.cpp
  void DrawMoveRange() const;
  Point GetDrawPosition(const stUnit& unit) const;
  void DrawUnits();
  void DrawHpGauges() const;
  void DrawTargetMarks() const;

  stSystem& system_;
  CMoveMap& moveMap_;
  MapScroller scroller_;
  ThinkRoutine think_;

  stUnit* selected_ = nullptr;
  stUnit* target_ = nullptr;
  stUnit* lastDestroyed_ = nullptr;
  stUnit* lastDamaged_ = nullptr;
  TargetList targets_;  ///< Of the selected unit.
  Move move_;
  Playback playback_;

  int enemyRangeEntry_ = 0;  ///< The attack entry that the next click on the enemy shows.
  int scanPosition_ = 0;     ///< The next battle unit in the supply and capture phases.
  int reinforcementsLeft_ = 0;
  bool influenceMapBuilt_ = false;  ///< In this turn.
};

}  // namespace hextale
