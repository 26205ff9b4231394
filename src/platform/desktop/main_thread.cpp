/*
 * Passes one piece of work at a time to the main thread: Run posts a pointer, ServeUntilWoken
 * calls it and clears it, and a shared condition variable announces both.
 */
#include "platform/desktop/main_thread.h"

#include <chrono>

namespace hextale {

void MainThread::Run(const std::function<void()>& work) {
  // On the main thread itself, waiting would never end, so the work runs at once.
  if (std::this_thread::get_id() == id_) return work();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return work_ == nullptr; });
  work_ = &work;
  changed_.notify_all();
  changed_.wait(lock, [&] { return work_ != &work; });
}

void MainThread::ServeUntilWoken(int intervalMs, const std::function<void()>& meanwhile) {
  std::unique_lock lock(mutex_);
  while (true) {
    if (!changed_.wait_for(lock, std::chrono::milliseconds(intervalMs),
                           [this] { return work_ || woken_; })) {
      meanwhile();
      continue;
    }
    if (!work_) break;
    (*work_)();
    work_ = nullptr;
    changed_.notify_all();
  }
  woken_ = false;
}

void MainThread::Wake() {
  const std::lock_guard lock(mutex_);
  woken_ = true;
  changed_.notify_all();
}

}  // namespace hextale
