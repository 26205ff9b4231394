#include "core/app/game_threads.h"

#include "core/app/frame_cadence.h"
#include "core/engine/common_game.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace hextale {
namespace {

/// Thrown to end a game thread from wherever it is in a frame.
struct Unwind {};

}  // namespace

GameThreads::GameThreads(CCommonGame& game, Window& window)
    : game_(game), window_(window), runOn_(GetClock().CreateEvent()) {
  game_.SetNestedLevelHost(this);
  levelZero_ = GetClock().StartThread([this] {
    GameThreadLoop([] {});
    if (leftByGame_) window_.Wake();
  });
  window_.WaitForWake();
}

GameThreads::~GameThreads() {
  stopping_ = true;
  runOn_->Set();
  levelZero_.reset();
  game_.SetNestedLevelHost(nullptr);
}

int64_t GameThreads::GetDueTime() const { return dueTime_; }

void GameThreads::RunFrame() {
  runOn_->Set();
  window_.WaitForWake();
  window_.NextFrame();
}

void GameThreads::GameThreadLoop(const std::function<void()>& enter) {
  Clock& clock = GetClock();
  try {
    enter();
    FrameCadence cadence(clock.Now(), game_.GetFrameTime());
    while (true) {
      FrameHandshake(cadence);
      game_.RunFrame(cadence.BeginFrame(clock.Now()));
      cadence.EndFrame(clock.Now(), game_.GetFrameTime());
    }
  } catch (const Unwind&) {
  }
}

void GameThreads::FrameHandshake(const FrameCadence& cadence) {
  dueTime_ = cadence.GetDueTime();
  window_.Wake();
  runOn_->Wait();
  if (stopping_) LeaveLevel();
}

void GameThreads::RunLevel(const std::function<void()>& enter) {
  auto thread = GetClock().StartThread([&] { GameThreadLoop(enter); });
  thread.reset();  // Waits for the level's end.
  if (stopping_) LeaveLevel();
}

void GameThreads::LeaveLevel() { throw Unwind{}; }

void GameThreads::LeaveAllLevels() {
  // Each level below leaves as it wakes, as when the threads are stopped.
  stopping_ = true;
  leftByGame_ = true;
  throw Unwind{};
}

}  // namespace hextale
