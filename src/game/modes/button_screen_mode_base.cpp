/*
 * Shares one mouse sample and one table of cells among the image buttons of a screen. TrackMouse
 * takes the sample, the button methods hand it to CImageButton along with this frame's click, and
 * the remaining methods cover shortcuts, music and sounds.
 */
#include "game/modes/button_screen_mode_base.h"

#include "core/engine/common_game.h"

namespace hextale {
namespace {

enum ScreenSound { kDecideSound, kCancelSound, kPageSound };

}  // namespace

CButtonScreenModeBase::CButtonScreenModeBase(CTacticsGame& game, GameModeNumber number)
    : CGameModeBase(game, number), cells_(MakeButtonCellTable()) {}

void CButtonScreenModeBase::Init() {
  CGameModeBase::Init();
  // Makes the first TrackMouse count as a move, so a button already under a resting mouse can
  // begin to hover.
  mousePosition_ = kNoPosition;
}

void CButtonScreenModeBase::TrackMouse() {
  mouseMoved_ = mouse_.GetPosition() != mousePosition_;
  mousePosition_ = mouse_.GetPosition();
}

void CButtonScreenModeBase::SetupButton(CImageButton& button, const CPicture& picture, int cell,
                                        int panel) const {
  const ButtonCell* panelCell = panel == kNoButtonCell ? nullptr : &cells_[panel];
  button = CImageButton(picture, cells_[cell], panelCell, game_.GetTextPrinter());
}

bool CButtonScreenModeBase::UpdateButton(CImageButton& button) const {
  return button.Update(mousePosition_, mouseMoved_, IsLeftClicked());
}

bool CButtonScreenModeBase::IsButtonClicked(CImageButton& button) const {
  // Hovering begins with a move, so a second click from a resting mouse finds the button idle:
  // this method still gives true, but IsButtonPressed gives false.
  button.Unpress();
  return UpdateButton(button) && IsLeftClicked();
}

bool CButtonScreenModeBase::IsButtonPressed(CImageButton& button) const {
  return IsButtonClicked(button) && button.IsPressed();
}

std::optional<int> CButtonScreenModeBase::CheckSystemScreens() {
  // The option button goes first; when it gives a result, the shortcut keys are not asked.
  if (const auto result = CalcOptionButton()) return result;
  const int screen = game_.CheckShortcutKeys(GetModeNumber());
  return screen == kNoMode ? std::nullopt : std::optional(screen);
}

void CButtonScreenModeBase::StartMusic(GameVar variable) {
  const int music = GetVar(variable);
  if (music != game_.GetCurrentBgm()) game_.PlayBgm(music);
}

void CButtonScreenModeBase::PlayDecideSound() const { game_.PlaySystemSound(kDecideSound); }

void CButtonScreenModeBase::PlayCancelSound() const { game_.PlaySystemSound(kCancelSound); }

void CButtonScreenModeBase::PlayPageSound() const { game_.PlaySystemSound(kPageSound); }

}  // namespace hextale
