/*
 * Builds the clock on the C++ standard library: time, sleep, threads, and events with which one
 * thread wakes another. An event gathers flags under its mutex until a wait takes them all at
 * once.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/calendar.h"

namespace hextale {
namespace {

using std::chrono::milliseconds;

template <typename ChronoClock>
int64_t NowOn() {
  return std::chrono::duration_cast<milliseconds>(ChronoClock::now().time_since_epoch()).count();
}

class SystemEvent : public Event {
 public:
  void Set(uint32_t flags) override {
    const std::lock_guard lock(mutex_);
    // Flags add up while nobody waits: Set(1) and then Set(2) make one later Wait return 3.
    flags_ |= flags;
    raised_.notify_one();
  }

  uint32_t Wait(int timeoutMs) override {
    std::unique_lock lock(mutex_);
    const auto isRaised = [this] { return flags_ != 0; };
    if (timeoutMs == kForever) {
      raised_.wait(lock, isRaised);
    } else {
      raised_.wait_for(lock, milliseconds(timeoutMs), isRaised);
    }
    // Still under the lock, so no flag set meanwhile is lost; 0 means that the time ran out.
    return std::exchange(flags_, 0);
  }

 private:
  std::mutex mutex_;
  std::condition_variable raised_;
  uint32_t flags_ = 0;
};

class SystemThread : public Thread {
 public:
  explicit SystemThread(std::function<void()> body) : thread_(std::move(body)) {}
  // Blocks until the body returns, so the body must be able to end by then.
  ~SystemThread() override { thread_.join(); }

 private:
  std::thread thread_;
};

}  // namespace

// Setting the machine's time does not move this clock, so it suits intervals but gives no date.
int64_t SystemClock::Now() { return NowOn<std::chrono::steady_clock>(); }

LocalTime SystemClock::GetLocalTime() {
  return ToCalendar(NowOn<std::chrono::system_clock>(), TimeZone::kLocal);
}

void SystemClock::Sleep(int ms) { std::this_thread::sleep_for(milliseconds(ms)); }

std::unique_ptr<Event> SystemClock::CreateEvent() { return std::make_unique<SystemEvent>(); }

std::unique_ptr<Thread> SystemClock::StartThread(std::function<void()> body) {
  return std::make_unique<SystemThread>(std::move(body));
}

}  // namespace hextale
