#pragma once

#include "platform/clock.h"

namespace hextale {

/// The machine's own time and threads.
class SystemClock : public Clock {
 public:
  int64_t Now() override;
  LocalTime GetLocalTime() override;
  void Sleep(int ms) override;
  std::unique_ptr<Event> CreateEvent() override;
  std::unique_ptr<Thread> StartThread(std::function<void()> body) override;
};

}  // namespace hextale
