#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "screens/minigames/mini_game.h"

namespace hextale {

enum class MiniGameType : int {
  kCatch,
  kSwapPuzzle,
  kScratch,
  kTogglePuzzle,
  kRotatePuzzle,
  kCardPairs,
  kPyramid,
  kGolf,
};

/// The sheets of playing pieces that settings may name.
enum MiniGamePictureKind : int {
  kKindTrump,
  kKindMahjon,
  kKindPanel,
  kKindNumber,
  kKindArrow,
  kKindShogi,
  kKindGo,
  kPictureKindCount,
};

/// A picture made of equal cells.
struct MiniGameSheet {
  const CPicture* picture = nullptr;
  Size cell{16, 16};
};

/// Holds the games and what they are played with, and runs one of them.
class CMiniGameManager {
 public:
  static constexpr size_t kCapacity = 32;

  /// The games are played on the two pictures, which must cover the screen from Start on. They may
  /// paint over `backPicture`.
  CMiniGameManager(const CMouseState& mouse, const CPicture& first, const CPicture& second,
                   CPicture& backPicture);

  // As settings spell them.
  static std::string_view GetKindName(MiniGamePictureKind kind);
  static std::string_view GetEventName(MiniGameEvent event);

  /// A game takes its sheet when it is made.
  void SetKind(MiniGamePictureKind kind, MiniGameSheet sheet) { kinds_[kind] = sheet; }
  MiniGameSheet GetKind(MiniGamePictureKind kind) const { return kinds_[kind]; }

  /// Appends a game; false when the list is full or there is no such type.
  bool CreateGame(MiniGameType type);

  /// Starts the game that was added as that number, from 0. Any other number runs no game.
  void Start(int number);
  void Calc();
  void Print();
  /// Null when none runs.
  const CMiniGame* GetCurrentGame() const { return current_; }
  bool IsCleared() const { return current_ && current_->IsCleared(); }
  bool IsFailed() const { return current_ && current_->IsFailed(); }
  /// Of the last step.
  MiniGameEvent GetEvent() const { return event_; }

  // For the games.
  const CMouseState& GetMouse() const { return mouse_; }
  const CPicture& GetPicture(int number) const { return number == 1 ? second_ : first_; }
  CPicture& GetBackPicture() { return backPicture_; }
  void SetEvent(MiniGameEvent event) { event_ = event; }

 private:
  const CMouseState& mouse_;
  const CPicture& first_;
  const CPicture& second_;
  CPicture& backPicture_;
  std::array<MiniGameSheet, kPictureKindCount> kinds_;
  std::vector<std::unique_ptr<CMiniGame>> games_;
  CMiniGame* current_ = nullptr;
  MiniGameEvent event_ = MiniGameEvent::kNone;
};

}  // namespace hextale
