#pragma once

#include <optional>

#include "game/modes/button_cells.h"
#include "game/modes/game_mode_base.h"
#include "game/modes/image_button.h"

namespace hextale {

/// The base of the full screens that are made of image buttons. Their parts may use it too.
class CButtonScreenModeBase : public CGameModeBase {
 public:
  CButtonScreenModeBase(CTacticsGame& game, GameModeNumber number);

  void Init() override;

  /// Makes `button` an idle one without a caption. Both ints are ButtonCellIndexes.
  void SetupButton(CImageButton& button, const CPicture& picture, int cell,
                   int panel = kNoButtonCell) const;
  /// Updates the button with this frame's mouse; gives whether that is on it.
  bool UpdateButton(CImageButton& button) const;
  /// Lets the button come up and updates it; gives whether it was clicked, disabled or not.
  bool IsButtonClicked(CImageButton& button) const;
  /// The same, but only for a click that has pressed it.
  bool IsButtonPressed(CImageButton& button) const;

  /// A screen may move a cell, or change its source, before it sets the cell's button up.
  ButtonCell& GetCell(int cell) { return cells_[cell]; }
  const ButtonCell& GetCell(int cell) const { return cells_[cell]; }

  bool IsLeftClicked() const { return mouse_.IsClicked(kLeftButton); }
  bool IsRightClicked() const { return mouse_.IsClicked(kRightButton); }

  // The system sounds 0, 1 and 2.
  void PlayDecideSound() const;
  void PlayCancelSound() const;
  void PlayPageSound() const;

 protected:
  /// Comes first in every step.
  void TrackMouse();
  /// Serves the option button and the shortcut keys. When they take this step, gives its result.
  std::optional<int> CheckSystemScreens();
  /// Plays the music that the variable names, unless it is playing already.
  void StartMusic(GameVar variable);

 private:
  static constexpr Point kNoPosition{-1, -1};

  ButtonCellTable cells_;
  Point mousePosition_ = kNoPosition;
  bool mouseMoved_ = false;
};

}  // namespace hextale
