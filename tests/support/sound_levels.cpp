#include "support/sound_levels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/headless/headless_platform.h"

namespace hextale {

Peaks MeasurePeaks(std::span<const int16_t> stereo) {
  Peaks peaks;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    peaks.left = std::max(peaks.left, std::abs(stereo[i]));
    peaks.right = std::max(peaks.right, std::abs(stereo[i + 1]));
  }
  return peaks;
}

std::vector<int16_t> Listen(HeadlessPlatform& platform, int ms) {
  // Yielding first and last lets the sound's thread finish a step that is due at that very time.
  platform.GetClock().Sleep(0);
  platform.recordedSound.emplace();
  platform.GetClock().Sleep(ms);
  platform.GetClock().Sleep(0);
  return *std::exchange(platform.recordedSound, std::nullopt);
}

double LevelOf(int peak, int full) { return 2000 * std::log10(double(peak) / full); }

}  // namespace hextale
