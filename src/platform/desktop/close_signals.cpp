#include "platform/desktop/close_signals.h"

#include <signal.h>

#include <atomic>

namespace hextale {
namespace {

constexpr int kCloseSignals[] = {SIGTERM, SIGINT};

// A signal handler may touch nothing else.
std::atomic<bool> signalled = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnCloseSignal(int /*signal*/) { signalled.store(true); }

void SetHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kCloseSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchCloseSignals() {
  signalled = false;
  SetHandler(OnCloseSignal);
}

void StopCatchingCloseSignals() {
  SetHandler(SIG_DFL);
  signalled = false;
}

bool HasCloseSignal() { return signalled.load(); }

bool TakeCloseSignal() { return signalled.exchange(false); }

}  // namespace hextale
