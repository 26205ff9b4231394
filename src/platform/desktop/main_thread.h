#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace hextale {

/// Lets a game thread have work done on the main thread, the only one that may use SDL's video.
class MainThread {
 public:
  /// Runs `work` on the main thread and waits for it.
  void Run(const std::function<void()>& work);

  /// On the main thread: does the work that is handed to Run until Wake is called, and `meanwhile`
  /// whenever that many milliseconds pass without either.
  void ServeUntilWoken(int intervalMs, const std::function<void()>& meanwhile);
  void Wake();

 private:
  const std::thread::id id_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable changed_;
  const std::function<void()>* work_ = nullptr;
  bool woken_ = false;
};

}  // namespace hextale
