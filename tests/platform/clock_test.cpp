/*
 * Checks waiting between threads, on virtual and on real time. The virtual clock is judged by a
 * log of who ran when. For `MainThread`, a worker hands over work with `Run` and ends the wait
 * with `Wake`, while the main thread sits in `ServeUntilWoken`.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/main_thread.h"
#include "platform/desktop/system_clock.h"
#include "platform/headless/virtual_clock.h"

namespace hextale {
namespace {

TEST(VirtualClock, JumpsOnlyWhenAllThreadsWait) {
  VirtualClock clock;
  std::string log;
  const auto note = [&](const char* what) { log += fmt::format("{}@{} ", what, clock.Now()); };
  const auto event = clock.CreateEvent();
  auto worker = clock.StartThread([&] {
    EXPECT_EQ(event->Wait(30), 0u);
    note("timeout");
    // The values set before the worker gets to run are joined: 1 | 4 = 5. A wait that times out
    // gives 0.
    EXPECT_EQ(event->Wait(), 5u);
    note("woken");
    clock.Sleep(3'600'000);
  });
  clock.Sleep(100);
  event->Set(1);
  event->Set(4);
  note("set");
  // This waits for the worker's sleep of an hour, so the clock jumps from 100 to 3600100.
  worker.reset();
  note("joined");
  EXPECT_EQ(log, "timeout@30 set@100 woken@100 joined@3600100 ");
}

TEST(MainThread, DoesTheWorkOfAnotherThreadWhileItWaits) {
  SystemClock clock;
  MainThread mainThread;
  const auto runOn = clock.CreateEvent();
  int rounds = 0;
  // `mainId` is taken here, on the main thread, not when the worker starts.
  const auto worker = clock.StartThread([&, mainId = std::this_thread::get_id()] {
    while (runOn->Wait() == 1) {
      mainThread.Run([&] { rounds += std::this_thread::get_id() == mainId; });
      mainThread.Wake();
    }
  });
  for (int i = 1; i <= 200; ++i) {
    runOn->Set(1);
    mainThread.ServeUntilWoken(1000, [] { FAIL() << "there was no pause"; });
    EXPECT_EQ(rounds, i);
  }
  // A value other than 1 ends the worker's loop; without it, joining the worker at the end of the
  // test would hang.
  runOn->Set(2);
}

TEST(MainThread, TurnsToItsOwnWorkWhileTheOtherThreadIsBusy) {
  SystemClock clock;
  MainThread mainThread;
  bool served = false;
  const auto worker = clock.StartThread([&] {
    clock.Sleep(50);
    mainThread.Run([&] { served = true; });
    clock.Sleep(50);
    mainThread.Wake();
  });
  std::vector<bool> servedAtPauses;
  mainThread.ServeUntilWoken(5, [&] { servedAtPauses.push_back(served); });
  EXPECT_TRUE(served);
  // There were pauses before the work and after it.
  ASSERT_GE(servedAtPauses.size(), 2);
  EXPECT_FALSE(servedAtPauses.front());
  EXPECT_TRUE(servedAtPauses.back());
}

}  // namespace
}  // namespace hextale
