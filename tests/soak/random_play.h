// Random input on the sound sample, from each of its screens.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace hextale {

/// A screen, and the replay that leads to it.
struct StartingPoint {
  std::string_view name;
  std::string_view replay;
  int mode;
  int visit = 1;  ///< Which of the replay's visits to the screen.
};

std::span<const StartingPoint> GetStartingPoints();
/// Null when there is none of that name.
const StartingPoint* FindStartingPoint(std::string_view name);

struct PlayReport {
  std::string failure;  ///< Empty when all went well.
  int frames = 0;       ///< Those of the replay do not count.
  int restarts = 0;
  std::map<int, int> framesByMode;
  /// The most that the heap held, in bytes, in each half of the frames.
  int64_t earlyHeap = 0;
  int64_t lateHeap = 0;
};

/// Plays at least that many frames, and starts the game again whenever it quits. It fails on a
/// message box, on a screen that is never left and on memory that grows; a hang aborts.
PlayReport PlayAtRandom(const StartingPoint& start, uint32_t seed, int frames);

}  // namespace hextale
