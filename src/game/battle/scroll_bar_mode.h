#pragma once

#include "game/modes/button_mode_base.h"

namespace hextale {

class CUnitListPanelMode;

/// Scrolls the unit list by rows. It is absent while the whole list fits, or without its three
/// layout rows; the base's row is the up arrow.
class CScrollBarMode : public CButtonModeBase {
 public:
  explicit CScrollBarMode(CTacticsGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;
  bool HitTest() override;

 protected:
  bool IsInert() const override { return total_ <= 0 || !layout_; }
  void OnClick() override;

 private:
  enum class Part { kNone, kUpArrow, kThumb, kDownArrow, kTrack };

  CUnitListPanelMode& GetPanel() const;
  Part FindPart(int y) const;
  void Drag();
  void PlaceThumb();
  void DrawArrow(const stButtonCood& arrow, int sourceX, Part part) const;

  const stButtonCood* downArrow_ = nullptr;
  const stPartsCood* thumb_ = nullptr;
  Part part_ = Part::kNone;  ///< Under the mouse.
  int total_ = 0;            ///< The list's largest first row when the screen was entered.
  int trackTop_ = 0;
  int trackLength_ = 0;  ///< How far the thumb can move.
  int thumbOffset_ = 0;
};

}  // namespace hextale
