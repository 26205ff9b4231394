#pragma once

#include "base/color.h"

namespace hextale {

class CMiniGameManager;
class CMouseState;
class CPicture;

/// What a game's step came to. Each event may have a sound.
enum class MiniGameEvent { kNone = -1, kClick, kGood, kBad, kStart, kClear, kGameOver };

/// Stands in for a picture, or a piece of one, that is not there.
inline constexpr Rgb kMiniGamePlainColor{0, 64, 128};

/// The base of the mini games. Its manager steps a game until it is cleared or failed, and has it
/// draw until it is cleared.
class CMiniGame {
 public:
  explicit CMiniGame(CMiniGameManager& manager);
  virtual ~CMiniGame() = default;
  CMiniGame(const CMiniGame&) = delete;
  CMiniGame& operator=(const CMiniGame&) = delete;

  /// Starts the game afresh.
  void Begin();
  virtual void Calc() = 0;
  virtual void Print() = 0;

  bool IsCleared() const { return outcome_ == Outcome::kCleared; }
  bool IsFailed() const { return outcome_ == Outcome::kFailed; }
  bool IsOver() const { return outcome_ != Outcome::kOpen; }
  /// What is shown in place of a cleared game.
  virtual const CPicture& GetFinishedPicture() const { return GetPicture(0); }

 protected:
  virtual void Start() = 0;

  const CPicture& GetPicture(int number) const;
  void Report(MiniGameEvent event);
  // These two also report their event.
  void SetCleared();
  void SetFailed();

  CMiniGameManager& manager_;
  const CMouseState& mouse_;

 private:
  enum class Outcome { kOpen, kCleared, kFailed };

  Outcome outcome_ = Outcome::kOpen;
};

}  // namespace hextale
