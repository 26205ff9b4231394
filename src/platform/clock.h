#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace hextale {

/// The calendar time, laid out as saves and the system file store it.
struct LocalTime {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t dayOfWeek = 0;  ///< 0 is Sunday.
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  int32_t millisecond = 0;
};
static_assert(sizeof(LocalTime) == 32);

inline constexpr int kForever = -1;

/// Wakes the one thread that waits on it, and tells it why by a word of flags.
class Event {
 public:
  virtual ~Event() = default;

  /// Raises the flags. They stay raised until a Wait takes them.
  virtual void Set(uint32_t flags = 1) = 0;

  /// Takes all raised flags, blocking until there is one; 0 when the time ran out.
  virtual uint32_t Wait(int timeoutMs = kForever) = 0;
};

/// A running thread. Destroying it waits for its end.
class Thread {
 public:
  virtual ~Thread() = default;
};

/// Time, and all that waits for it. Nothing sleeps, blocks or starts a thread any other way, which
/// lets the headless platform run on virtual time. A mutex is fine if never held across a wait.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Milliseconds since some fixed moment.
  virtual int64_t Now() = 0;
  virtual LocalTime GetLocalTime() = 0;
  virtual void Sleep(int ms) = 0;
  virtual std::unique_ptr<Event> CreateEvent() = 0;
  virtual std::unique_ptr<Thread> StartThread(std::function<void()> body) = 0;
};

}  // namespace hextale
