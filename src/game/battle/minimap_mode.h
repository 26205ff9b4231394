#pragma once

#include "game/modes/game_mode_base.h"

namespace hextale {

/// A small picture of the whole map. Clicking or dragging on it scrolls the battle map.
class CMinimapMode : public CGameModeBase {
 public:
  /// What is drawn over the picture. Without the view rectangle it ignores the mouse too.
  struct Marks {
    bool viewRect = false;
    bool facilities = false;
    bool units = false;
  };

  explicit CMinimapMode(CTacticsGame& game) : CGameModeBase(game, kModeMinimap) {}

  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;
  bool HitTest() override;

  // The marks and the visibility last from one screen to the next.
  void SetMarks(Marks marks) { marks_ = marks; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  /// With a sound.
  void ToggleVisible();

 private:
  enum class DragState { kIdle, kHovered, kDragging };

  /// Where the map's picture lies on the screen: in the middle of the frame.
  Rect GetPictureRect() const;
  void FollowMouse();
  void JumpTo(Point mouse);
  void UpdateViewRect();
  void Pulse();

  void DrawViewRect() const;
  void DrawFacilities() const;
  void DrawUnits() const;
  const stUnit* GetHighlightedUnit() const;

  const stPartsCood* frame_ = nullptr;
  Marks marks_;
  bool visible_ = true;
  Rect viewRect_;
  int pulse_ = 0;
  bool pulseRising_ = false;
  DragState drag_ = DragState::kIdle;
};

}  // namespace hextale
