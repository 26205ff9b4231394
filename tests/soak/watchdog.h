#pragma once

namespace hextale {

/// Aborts the program when it goes unfed for long, by the real clock. One exists at a time.
class Watchdog {
 public:
  Watchdog();
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Feed() const;
};

}  // namespace hextale
