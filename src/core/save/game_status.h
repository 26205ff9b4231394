/*
 * Lays out a block of a save file byte for byte, so the order and size of the fields are the
 * format itself. Adding, dropping or resizing a field moves all that follow, and older saves would
 * then be misread. The assertions at the end pin the total size and three offsets.
 */
#pragma once

#include <array>
#include <cstddef>

#include "base/text.h"
#include "core/engine/sound_memory.h"
#include "core/script/script_position.h"
#include "platform/clock.h"

namespace hextale {

/// Where the story stands: the body of a save file's GAMESTATUS chunk.
struct GameStatus {
  // Fills the first 32 bytes; the fields from here to `effectChannels` add 144 more, which makes
  // the 176 asserted below.
  LocalTime saveTime;
  int32_t gameMonth = 0;
  int32_t gameDay = 0;
  int32_t zero1 = 0;
  int32_t gameDayOfWeek = 0;
  int32_t mode = 0;  ///< The one to resume in.
  int32_t one = 1;
  std::array<int32_t, 2> zero2{};

  int32_t scriptLevel = 0;
  std::array<int32_t, 3> scriptNumbers{};  ///< See ScriptState::ToSavedNumber.

  int32_t messageNumber = 0;
  int32_t messageLines = 0;
  int32_t messageCommand = 0;
  int32_t zero3 = 0;
  int32_t choiceNumber = 0;
  int32_t choiceRows = 0;  ///< Includes the question's.
  int32_t questionRows = 0;
  int32_t zero4 = 0;

  int32_t music = kNoMusic;
  int32_t musicLoops = 0;
  std::array<int32_t, 6> zero5{};
  int32_t messageWindowShown = 0;
  int32_t frameTime = 0;
  int32_t specialNumber = 0;
  int32_t heroineNumber = 0;
  int32_t layerOffMask = 0;
  std::array<int32_t, 3> zero6{};
  // Takes its type from SoundMemory, so a change to the channels there changes this layout too.
  // Eight states of 64 bytes make 512.
  decltype(SoundMemory::effects) effectChannels;
  int32_t windowDesign = 0;
  int32_t cursorDesign = 0;
  int32_t mouseDesign = 0;
  int32_t zero7 = 0;
  decltype(SoundMemory::voices) voiceChannels;
  decltype(SoundMemory::voiceNames) voiceNames;

  FixedText<32> title;
  FixedText<16> familyName;
  FixedText<16> givenName;
  std::array<int32_t, 16> zero8{};

  std::array<int32_t, 3> scriptPcs{};
  int32_t zero9 = 0;
  int32_t configMask = 0;
  std::array<int32_t, 3> zero10{};
  int32_t choiceTimeLimit = 0;
  int32_t timeOutChoice = 0;
  int32_t choiceTimeLeft = 0;
  int32_t zero11 = 0;
  int32_t forcedMessageSpeed = 0;
  int32_t clickLock = 0;
  int32_t skipLock = 0;
  int32_t zero12 = 0;
  // Each stack takes 1024 bytes: 1920 + 3 * 1024 = 4992, the size of the whole.
  std::array<ScriptCallStack, 3> scriptCalls;

  // Joins the two arrays that hold a level's position. `level` must be 0 to 2, as it is not
  // checked.
  ScriptPosition GetScriptPosition(int level) const {
    return {scriptPcs[level], scriptCalls[level]};
  }
};
// In the file, a header of 32 bytes comes first.
static_assert(sizeof(GameStatus) == 5024 - 32);
static_assert(offsetof(GameStatus, effectChannels) == 208 - 32);
static_assert(offsetof(GameStatus, title) == 1760 - 32);
static_assert(offsetof(GameStatus, scriptCalls) == 1952 - 32);

}  // namespace hextale
