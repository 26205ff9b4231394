#pragma once

#include <memory>

#include "core/engine/nested_level_host.h"
#include "platform/clock.h"

namespace hextale {

class CCommonGame;
class FrameCadence;
class Window;

/// The threads that run the game's frames, one for each nesting level, in lock-step with the main
/// thread: either the top level's thread runs a frame and the main thread only serves the window,
/// or that thread is parked and the main thread may touch the game. No wait here has a time-out,
/// so there are never two threads in the game.
class GameThreads final : private NestedLevelHost {
 public:
  /// Starts the thread of level 0, parked.
  GameThreads(CCommonGame& game, Window& window);
  /// Unwinds and joins all threads.
  ~GameThreads();

  /// When the top level's next frame should start, by the platform's clock.
  int64_t GetDueTime() const;

  /// Lets the top level run until a thread parks again: at the end of the frame, or because the
  /// frame opened a nested level.
  void RunFrame();

 private:
  void RunLevel(const std::function<void()>& enter) override;
  [[noreturn]] void LeaveLevel() override;
  [[noreturn]] void LeaveAllLevels() override;
  void GameThreadLoop(const std::function<void()>& enter);
  void FrameHandshake(const FrameCadence& cadence);

  CCommonGame& game_;
  Window& window_;
  std::unique_ptr<Event> runOn_;
  int64_t dueTime_ = 0;
  bool stopping_ = false;
  bool leftByGame_ = false;  ///< The game quit in a frame, and the main thread waits for it.
  std::unique_ptr<Thread> levelZero_;
};

}  // namespace hextale
