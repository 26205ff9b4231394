// The animated marks on the battle map. They are no overlays of it: the map starts, ends and draws
// them itself, each in its place among the other things on it.
#pragma once

#include "game/modes/game_mode_base.h"

namespace hextale {

struct MarkAnimation {
  int frame = 0;
  int ticks = 0;

  /// Goes on to the next frame once the ticks exceed the wait.
  void Advance(int newTicks, int frameWait);
};

/// The base of the marks that go round and round.
class CMarkOverlayModeBase : public CGameModeBase {
 public:
  using CGameModeBase::CGameModeBase;

  void Init() override;

 protected:
  void Loop(int ticks, int frameWait, int frameCount);
  /// Two ticks by that row's timing, if there is a row.
  void LoopFast(const stMarkCood* timing);
  /// The current frame at the mark's offset from `origin`. The picture is that of `pictureRow`.
  void DrawFrame(int row, int pictureRow, Point origin) const;

  MarkAnimation animation_;
};

/// Shows which units are slowed or weakened.
class CStatusMarkMode : public CMarkOverlayModeBase {
 public:
  explicit CStatusMarkMode(CTacticsGame& game);

  void Advance();
  /// For the units on the map, where they were last drawn.
  void DrawStatusMarks() const;
};

/// Marks bases and supply points; while a unit is selected, only those that it has a use for.
class CObjectMarkMode : public CMarkOverlayModeBase {
 public:
  explicit CObjectMarkMode(CTacticsGame& game);

  void Print() override;
};

/// Marks the selected cell during a turn that is played by hand.
class CCursorMarkerMode : public CMarkOverlayModeBase {
 public:
  explicit CCursorMarkerMode(CTacticsGame& game);

  void Print() override;
};

}  // namespace hextale
