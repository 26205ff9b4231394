#pragma once

#include <functional>

namespace hextale {

/// Whoever runs the game's frames, as the game needs it for its nested levels.
class NestedLevelHost {
 public:
  /// Runs `enter` and then frames on a new thread, and returns when that thread has left.
  virtual void RunLevel(const std::function<void()>& enter) = 0;

  /// Unwinds the calling game thread.
  [[noreturn]] virtual void LeaveLevel() = 0;

  /// Unwinds the calling game thread and those of all the levels below, once the game quits in the
  /// middle of a frame. The main thread then finds the game quitting.
  [[noreturn]] virtual void LeaveAllLevels() = 0;

 protected:
  ~NestedLevelHost() = default;
};

}  // namespace hextale
