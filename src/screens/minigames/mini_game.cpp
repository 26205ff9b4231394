/*
 * Keeps a game's outcome and passes its events to the manager. Begin opens the outcome again
 * before Start, so a finished game can be replayed, and the two setters close it, which stops the
 * manager's stepping.
 */
#include "screens/minigames/mini_game.h"

#include "media/graphics/screen.h"
#include "screens/minigames/mini_game_manager.h"

namespace hextale {

CMiniGame::CMiniGame(CMiniGameManager& manager) : manager_(manager), mouse_(manager.GetMouse()) {}

void CMiniGame::Begin() {
  outcome_ = Outcome::kOpen;
  Start();
  RequestFullRedraw();
}

const CPicture& CMiniGame::GetPicture(int number) const { return manager_.GetPicture(number); }

void CMiniGame::Report(MiniGameEvent event) { manager_.SetEvent(event); }

void CMiniGame::SetCleared() {
  outcome_ = Outcome::kCleared;
  Report(MiniGameEvent::kClear);
}

void CMiniGame::SetFailed() {
  outcome_ = Outcome::kFailed;
  Report(MiniGameEvent::kGameOver);
}

}  // namespace hextale
