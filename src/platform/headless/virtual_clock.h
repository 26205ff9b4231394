#pragma once

#include <condition_variable>
#include <list>
#include <mutex>

#include "platform/clock.h"

namespace hextale {

/// A clock on which work takes no time. Its threads take turns in a fixed order, each running until
/// it waits; when all of them wait, time jumps to the nearest deadline. So every run is the same.
class VirtualClock : public Clock {
 public:
  int64_t Now() override { return now_; }
  LocalTime GetLocalTime() override;
  void Sleep(int ms) override;
  std::unique_ptr<Event> CreateEvent() override;
  std::unique_ptr<Thread> StartThread(std::function<void()> body) override;

 private:
  class VirtualEvent;
  class VirtualThread;

  /// A thread that waits for its turn.
  struct Waiter {
    const uint32_t* flags = nullptr;  ///< Any of these ends the wait early.
    int64_t deadline = 0;
    bool hasTurn = false;
    std::condition_variable wake;
  };

  void Block(const uint32_t* flags, int timeoutMs);
  void PassTurn();
  void AwaitTurn(Waiter& waiter);

  // Only the thread whose turn it is touches these two; the mutex guards the hand-over.
  int64_t now_ = 0;
  std::list<Waiter*> waiters_;
  std::mutex mutex_;
};

}  // namespace hextale
