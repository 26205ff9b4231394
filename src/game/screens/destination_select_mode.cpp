/*
 * Offers destination buttons built from script variables and hands the player's pick back to the
 * script through two other variables. Init builds the buttons, Calc turns a click or a back
 * request into ResumeScript, and Print draws. The back button is a mode of its own that only
 * raises a flag on this screen, and the next Calc acts on it.
 */
#include "game/screens/destination_select_mode.h"

#include "game/app/tactics_game.h"
#include "game/data/headquarters_layout.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr int kBackSound = 6;

}  // namespace

CDestinationSelectMode::CDestinationSelectMode(CTacticsGame& game)
    : CButtonScreenModeBase(game, kModeDestinationSelect) {}

void CDestinationSelectMode::Init() {
  CButtonScreenModeBase::Init();
  StartMusic(GameVar::kDestinationMusic);
  for (int i = 0; i < kDestinationCount; ++i) {
    auto& [character, button] = destinations_[i];
    character = GetVar(GameVar::kDestination + i);
    // Cleared before the test, so a slot whose variable is no longer positive does not keep the
    // button of an earlier Init.
    button = {};
    if (character <= 0) continue;
    ButtonCell& cell = GetCell(kCellDestination + i);
    // With cells 60 high, character 3 starts at y 120. The product is taken in 64 bits and
    // saturated, so a huge script value cannot overflow it.
    cell.source.y = Saturate(int64_t{cell.rect.h} * (character - 1));
    SetupButton(button, pictures_.Get("hero_pa01"), kCellDestination + i);
  }
  game_.ResetOptionButton();
  backRequested_ = false;
}

int CDestinationSelectMode::Calc() {
  TrackMouse();
  if (const std::optional<int> result = CheckSystemScreens()) return *result;
  for (int i = 0; i < kDestinationCount; ++i) {
    if (!IsButtonClicked(destinations_[i].button)) continue;
    PlayDecideSound();
    ResumeScript(i + 1, destinations_[i].character);
    return kNoMode;
  }
  // Zero stands for no choice, which is why real destinations are passed as i + 1.
  if (backRequested_) ResumeScript(0, 0);
  return kNoMode;
}

void CDestinationSelectMode::Print() {
  pictures_.Get("hero_bace").PutWhole({}, /*transparent=*/false);
  AddUpdateRect(kScreenRect);
  for (Destination& destination : destinations_) destination.button.Draw();
  game_.RequestOptionButton();
}

// Both variables are written before the script runs again, so its next command already finds the
// choice.
void CDestinationSelectMode::ResumeScript(int destination, int character) {
  SetVar(GameVar::kChosenDestination, destination);
  SetVar(GameVar::kChosenCharacter, character);
  game_.SetScriptRunning(true);
}

CDestinationBackButtonMode::CDestinationBackButtonMode(CTacticsGame& game)
    : CButtonModeBase(game, kModeDestinationBackButton, kDestinationBackButtonRow) {}

void CDestinationBackButtonMode::OnClick() {
  game_.PlaySystemSound(kBackSound);
  game_.GetModeAs<CDestinationSelectMode>(kModeDestinationSelect)->RequestBack();
}

}  // namespace hextale
