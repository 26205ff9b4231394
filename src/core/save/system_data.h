#pragma once

#include <array>
#include <cstddef>

#include "base/geometry.h"
#include "base/text.h"
#include "platform/clock.h"

namespace hextale {

/// The player's settings, as the system file stores them. Values come back from the file as they
/// are. The `kept` words are stored but mean nothing to this program.
struct SystemData {
  LocalTime saveTime;
  Point windowPosition;
  std::array<int32_t, 3> keptScreenMode{800, 600, 16};
  int32_t fullScreen = 0;
  int32_t directSoundVolume = 0;
  int32_t saveCount = 0;
  std::array<int32_t, 10> kept1{30, 70, 60, 80, 60, 80, 70, 80, 1, 1};
  int32_t messageSpeed = 2;
  int32_t skipUnread = 0;
  int32_t kept2 = 0;
  int32_t minchoFont = 0;
  int32_t frameSkipOff = 0;
  int32_t useFontFace = 0;
  int32_t kept3 = 0;
  int32_t autoMode = 0;
  int32_t sound3DOff = 0;
  int32_t movieShowsSystemCursor = 0;
  int32_t bgmVolume = 90;
  int32_t voiceVolume = 90;
  int32_t soundVolume = 90;
  int32_t movieVolume = 90;
  int32_t bgmOn = 1;
  int32_t voiceOn = 1;
  int32_t soundOn = 1;
  int32_t movieSoundOn = 1;
  int32_t titleVisitCount = 0;
  int32_t soundVoiceVolume = 90;
  int32_t soundVoiceOn = 1;
  int32_t kept4 = 0;
  FixedText<16> familyName;
  FixedText<16> givenName;
  FixedText<256> fontFace;
  std::array<int32_t, 256> charaVoiceOff{};
  std::array<int32_t, 64> kept5{};
  std::array<int32_t, 16> extraOptions{};
  std::array<int32_t, 16> extraChecks{};
  int32_t windowDesign = 0;
  int32_t cursorDesign = 0;
  int32_t mouseDesign = 0;
  std::array<int32_t, 29> kept6{0, 2, 2, 2};
};
// In the file, a header of 32 bytes comes first.
static_assert(sizeof(SystemData) == 2048 - 32);
static_assert(offsetof(SystemData, bgmVolume) == 176 - 32);
static_assert(offsetof(SystemData, familyName) == 224 - 32);
static_assert(offsetof(SystemData, extraOptions) == 1792 - 32);

}  // namespace hextale
