#include "platform/desktop/close_signals.h"

#include <signal.h>

#include <atomic>

namespace hextale {
namespace {

constexpr int kCloseSignals[] = {SIGTERM, SIGINT};

// A signal handler may touch nothing else.
std::atomic<bool> signalled = false;
static_assert(std::atomic<bool>::is_always_lock_free);

/// The last take handed a signal out as a close.
std::atomic<bool> closingOnSignal = false;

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
  closingOnSignal = false;
  SetHandler(OnCloseSignal);
}

void StopCatchingCloseSignals() {
  SetHandler(SIG_DFL);
  signalled = false;
  closingOnSignal = false;
}

bool HasCloseSignal() { return signalled.load(); }

// A game asks for events until it closes, so a take after one that handed out a signal shows that
// the game refused that close and goes on.
bool TakeCloseSignal() {
  const bool taken = signalled.exchange(false);
  closingOnSignal = taken;
  return taken;
}

bool IsClosingOnSignal() { return HasCloseSignal() || closingOnSignal.load(); }

}  // namespace hextale
