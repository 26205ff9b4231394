/*
 * Checks what a key reads as for a game that looks at it once a frame, so that a tap between two
 * frames is not missed. Play injects a gap's events, drains the queue, reads the key and then
 * closes the frame. Its string of 1s and 0s is compared with the one that Expected builds from the
 * same table. The cases of a test share the fixture's window, so each has to leave the key up for
 * the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_window.h"
#include "platform/headless/virtual_clock.h"
#include "platform/keys.h"

namespace hextale {
namespace {

constexpr int kKey = 'S';

/// The events that came between two frames, and whether the frame after them reads the key held.
struct Gap {
  std::vector<WindowEvent> events;
  bool held;
};

class TrackedKeys : public testing::Test {
 protected:
  /// Delivers each gap's events as the main thread does before a frame, and tells what each
  /// frame read, as 1 or 0.
  std::string Play(const std::vector<Gap>& gaps) {
    std::string read;
    for (const Gap& gap : gaps) {
      for (const WindowEvent& event : gap.events) window.Inject(event);
      // The queue is emptied before the key is read, so that the whole gap counts for this frame.
      while (window.PollEvent()) {
      }
      read += window.IsKeyDown(kKey) ? '1' : '0';
      // This comes after the read: a down and an up in one gap read 1 now, and 0 once this frame
      // is over.
      window.NextFrame();
    }
    return read;
  }

  static std::string Expected(const std::vector<Gap>& gaps) {
    std::string held;
    for (const Gap& gap : gaps) held += gap.held ? '1' : '0';
    return held;
  }

  VirtualClock clock;
  // Its initializer uses the clock, which therefore has to be declared above it.
  HeadlessWindow window{clock, {.screenSize = {8, 8}}};
};

TEST_F(TrackedKeys, AKeyThatWentDownSinceTheLastFrameIsHeldForOneFrame) {
  const WindowEvent down{WindowEvent::kKeyDown, kKey};
  const WindowEvent up{WindowEvent::kKeyUp, kKey};
  const WindowEvent repeat{.type = WindowEvent::kKeyDown, .code = kKey, .repeat = true};
  const WindowEvent other{WindowEvent::kKeyDown, 'L'};
  const struct {
    const char* what;
    std::vector<Gap> gaps;
  } cases[] = {
      {"a tap between two frames", {{{down, up}, true}, {{}, false}}},
      {"a press over frames", {{{down}, true}, {{}, true}, {{up}, false}, {{}, false}}},
      // A frame reads the release first, so that the new press is one too.
      {"a release and a tap", {{{down}, true}, {{up, down, up}, false}, {{}, true}, {{}, false}}},
      {"a release and a press", {{{down}, true}, {{up, down}, false}, {{}, true}, {{up}, false}}},
      {"two taps between two frames",
       {{{down, up, down, up}, true}, {{}, false}, {{}, true}, {{}, false}}},
      {"a tap before each of two frames",
       {{{down, up}, true}, {{down, up}, false}, {{}, true}, {{}, false}}},
      {"three taps",
       {{{down, up, down, up, down, up}, true},
        {{}, false},
        {{}, true},
        {{}, false},
        {{}, true},
        {{}, false}}},
      {"a repeat is no new press", {{{down}, true}, {{repeat, up}, false}}},
      {"another key's tap", {{{other, up}, false}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Play(c.gaps), Expected(c.gaps)) << c.what;
    // A tap still waiting for its frame would show here, and would spoil the next case.
    EXPECT_FALSE(window.IsKeyDown(kKey)) << c.what;
  }
}

TEST_F(TrackedKeys, AQuickClickIsAHeldKeyButNoHeldButton) {
  window.Inject({WindowEvent::kButtonDown, 1});
  window.Inject({WindowEvent::kButtonUp, 1});
  while (window.PollEvent()) {
  }
  EXPECT_TRUE(window.IsKeyDown(kKeyRightButton));
  EXPECT_FALSE(window.IsButtonDown(1));
  window.NextFrame();
  EXPECT_FALSE(window.IsKeyDown(kKeyRightButton));
}

}  // namespace
}  // namespace hextale
