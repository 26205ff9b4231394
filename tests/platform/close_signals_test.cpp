#include "platform/desktop/close_signals.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>

#include "platform/desktop/message_box.h"
#include "platform/desktop/system_clock.h"

namespace hextale {
namespace {

/// Boxes in windows that nobody sees, on a process that turns SIGTERM into a close request.
class CloseSignalBox : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    CatchCloseSignals();
  }
  void TearDown() override {
    StopCatchingCloseSignals();
    SDL_Quit();
  }

  /// Shows a box that only a signal can answer, and sends one after `patienceMs` should the box
  /// still wait. Tells whether it waited for that.
  bool WaitsForAnotherSignal(int patienceMs) {
    SystemClock clock;
    const auto answered = clock.CreateEvent();
    bool waited = false;
    auto rescue = clock.StartThread([&] {
      if (answered->Wait(patienceMs)) return;
      waited = true;
      raise(SIGTERM);
    });
    EXPECT_TRUE(RunMessageBox("The system file could not be saved.", "Error", BoxButtons::kYesNo));
    answered->Set(1);
    rescue.reset();
    return waited;
  }
};

// A signal closes the game by way of the window, which takes it before the game saves at its end.
// A box that the save raises then still belongs to the close, unless the game asked the window for
// more, which shows that it refused that close and plays on.
TEST_F(CloseSignalBox, AnswersAtOnceWhileTheGameClosesOnASignal) {
  const struct {
    const char* what;
    int takes;
    bool waits;
  } cases[] = {
      {"the signal is not yet taken", 0, false},
      {"the game took it as a close", 1, false},
      {"the game took it, and then asked for more", 2, true},
  };
  for (const auto& c : cases) {
    CatchCloseSignals();
    raise(SIGTERM);
    EXPECT_TRUE(HasCloseSignal()) << c.what;
    bool handedOut = false;
    for (int take = 0; take < c.takes; ++take) handedOut = TakeCloseSignal();
    EXPECT_EQ(handedOut, c.takes == 1) << c.what;
    EXPECT_EQ(IsClosingOnSignal(), !c.waits) << c.what;
    EXPECT_EQ(WaitsForAnotherSignal(c.waits ? 100 : 5000), c.waits) << c.what;
  }
}

}  // namespace
}  // namespace hextale
