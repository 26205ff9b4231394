/*
 * Creates the mini games, owns them and forwards each step and drawing to the one that was
 * started. Games report back through SetEvent, and the event is kept until the next Calc or Start.
 * A game that is over gets no more steps, but a failed one still draws itself.
 */
#include "screens/minigames/mini_game_manager.h"

#include "base/arithmetic.h"
#include "media/graphics/picture.h"
#include "screens/minigames/card_pairs.h"
#include "screens/minigames/catch_game.h"
#include "screens/minigames/golf.h"
#include "screens/minigames/pyramid.h"
#include "screens/minigames/rotate_puzzle.h"
#include "screens/minigames/scratch_game.h"
#include "screens/minigames/swap_puzzle.h"
#include "screens/minigames/toggle_puzzle.h"

namespace hextale {
namespace {

std::unique_ptr<CMiniGame> MakeGame(MiniGameType type, CMiniGameManager& manager) {
  switch (type) {
    case MiniGameType::kCatch:
      return std::make_unique<CMiniGameCatch>(manager);
    case MiniGameType::kSwapPuzzle:
      return std::make_unique<CMiniGameSwapPuzzle>(manager);
    case MiniGameType::kScratch:
      return std::make_unique<CMiniGameScratch>(manager);
    case MiniGameType::kTogglePuzzle:
      return std::make_unique<CMiniGameTogglePuzzle>(manager);
    case MiniGameType::kRotatePuzzle:
      return std::make_unique<CMiniGameRotatePuzzle>(manager);
    case MiniGameType::kCardPairs:
      return std::make_unique<CMiniGameCardPairs>(manager);
    case MiniGameType::kPyramid:
      return std::make_unique<CMiniGamePyramid>(manager);
    case MiniGameType::kGolf:
      return std::make_unique<CMiniGameGolf>(manager);
  }
  // Settings are cast to the type unchecked, so a number beyond the list ends up here and makes
  // CreateGame return false.
  return nullptr;
}

}  // namespace

CMiniGameManager::CMiniGameManager(const CMouseState& mouse, const CPicture& first,
                                   const CPicture& second, CPicture& backPicture)
    : mouse_(mouse), first_(first), second_(second), backPicture_(backPicture) {
  // The other kinds keep the 16 by 16 cell of MiniGameSheet unless SetKind replaces it.
  kinds_[kKindTrump].cell = kDefaultCardSize;
}

std::string_view CMiniGameManager::GetKindName(MiniGamePictureKind kind) {
  // The order must match MiniGamePictureKind, whose values index this table.
  constexpr std::string_view kNames[kPictureKindCount] = {"trump", "mahjon", "panel", "number",
                                                          "arrow", "shogi",  "go"};
  return kNames[kind];
}

std::string_view CMiniGameManager::GetEventName(MiniGameEvent event) {
  constexpr std::string_view kNames[] = {"click", "good", "bad", "start", "clear", "gameover"};
  // kNone is -1 and must not reach the table, which starts with kClick at 0.
  return event == MiniGameEvent::kNone ? "" : kNames[static_cast<int>(event)];
}

bool CMiniGameManager::CreateGame(MiniGameType type) {
  if (games_.size() == kCapacity) return false;
  std::unique_ptr<CMiniGame> game = MakeGame(type, *this);
  if (!game) return false;
  games_.push_back(std::move(game));
  return true;
}

void CMiniGameManager::Start(int number) {
  // Cleared before Begin, so that an event reported while the game starts survives until the next
  // step.
  event_ = MiniGameEvent::kNone;
  // The pointer stays good when games_ grows, because only the owning pointers move and not the
  // games.
  current_ = InRange(number, games_.size()) ? games_[number].get() : nullptr;
  if (current_) current_->Begin();
}

void CMiniGameManager::Calc() {
  // An event thus lasts one step, and a finished game does not repeat its last one.
  event_ = MiniGameEvent::kNone;
  if (current_ && !current_->IsOver()) current_->Calc();
}

void CMiniGameManager::Print() {
  if (IsCleared()) {
    current_->GetFinishedPicture().PutWhole({}, /*transparent=*/false);
  } else if (current_) {
    current_->Print();
  }
}

}  // namespace hextale
