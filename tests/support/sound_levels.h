// Measures what the headless platform has recorded.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hextale {

class HeadlessPlatform;

/// The loudest sample of each side.
struct Peaks {
  int left = 0;
  int right = 0;
};

Peaks MeasurePeaks(std::span<const int16_t> stereo);

/// Lets that much time pass, a multiple of 100 ms, and gives what was played in it.
std::vector<int16_t> Listen(HeadlessPlatform& platform, int ms);

/// The level, in hundredths of a decibel, that turns a peak of `full` into `peak`.
double LevelOf(int peak, int full);

}  // namespace hextale
