/*
 * Real threads run one at a time by handing on a turn. A thread that waits puts a Waiter in the
 * list, passes the turn to the one due soonest, moving the time there, and sleeps until the turn
 * comes back. Events are plain flags without a lock, because they are touched only by the thread
 * that has the turn.
 */
#include "platform/headless/virtual_clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/calendar.h"

namespace hextale {
namespace {

constexpr int64_t kNever = INT64_MAX;
constexpr int64_t kStartOfTimeMs = 1'711'972'800'000;  // Monday 1 April 2024, at noon.

}  // namespace

class VirtualClock::VirtualEvent : public Event {
 public:
  explicit VirtualEvent(VirtualClock& clock) : clock_(clock) {}

  void Set(uint32_t flags) override { flags_ |= flags; }

  // Gives the collected flags and clears them, or 0 after a timeout: Set(1) and Set(4) before a
  // wait give 5 at once, without passing the turn.
  uint32_t Wait(int timeoutMs) override {
    if (flags_ == 0) clock_.Block(&flags_, timeoutMs);
    return std::exchange(flags_, 0);
  }

 private:
  VirtualClock& clock_;
  uint32_t flags_ = 0;
};

class VirtualClock::VirtualThread : public Thread {
 public:
  VirtualThread(VirtualClock& clock, std::function<void()> body) : ended_(clock) {
    start_.deadline = clock.now_;
    // The new thread is queued as due now, but its body starts only once the creator waits.
    clock.waiters_.push_back(&start_);
    thread_ = std::thread([this, &clock, body = std::move(body)] {
      clock.AwaitTurn(start_);
      body();
      // Must come before the turn is passed, since flags may be changed only during one's own
      // turn.
      ended_.Set(1);
      clock.PassTurn();
    });
  }

  ~VirtualThread() override {
    // This wait gives up the turn so that the body can finish. Joining straight away would keep
    // the turn and hang.
    ended_.Wait(kForever);
    thread_.join();
  }

 private:
  Waiter start_;
  VirtualEvent ended_;
  std::thread thread_;
};

LocalTime VirtualClock::GetLocalTime() { return ToCalendar(kStartOfTimeMs + now_, TimeZone::kUtc); }

// Even a sleep of 0 lets others that are due now go first, as the sleeper joins the end of the
// list.
void VirtualClock::Sleep(int ms) { Block(nullptr, std::max(ms, 0)); }

std::unique_ptr<Event> VirtualClock::CreateEvent() { return std::make_unique<VirtualEvent>(*this); }

std::unique_ptr<Thread> VirtualClock::StartThread(std::function<void()> body) {
  return std::make_unique<VirtualThread>(*this, std::move(body));
}

void VirtualClock::Block(const uint32_t* flags, int timeoutMs) {
  Waiter self{flags, timeoutMs == kForever ? kNever : now_ + timeoutMs};
  waiters_.push_back(&self);
  PassTurn();
  AwaitTurn(self);
}

void VirtualClock::PassTurn() {
  const auto dueTime = [this](const Waiter* waiter) {
    // A waiter whose flag is set is due now, and an overdue one too, so time never runs backwards.
    return waiter->flags && *waiter->flags ? now_ : std::max(waiter->deadline, now_);
  };
  // Among equals the first in the list wins, which is the one that has waited longest.
  const auto first = std::ranges::min_element(waiters_, {}, dueTime);
  Waiter* next = *first;
  if (dueTime(next) == kNever) {
    std::fputs("deadlock: every thread waits for another\n", stderr);
    std::abort();
  }
  now_ = dueTime(next);
  waiters_.erase(first);

  // Notifying under the lock matters: the waiter lives on its own thread's stack and could be gone
  // as soon as that thread sees `hasTurn`.
  const std::lock_guard lock(mutex_);
  next->hasTurn = true;
  next->wake.notify_one();
}

void VirtualClock::AwaitTurn(Waiter& waiter) {
  std::unique_lock lock(mutex_);
  // The turn may have been given before this wait begins, even by this same thread; the flag keeps
  // it from being lost.
  waiter.wake.wait(lock, [&] { return waiter.hasTurn; });
}

}  // namespace hextale
