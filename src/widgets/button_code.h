// What a widget's step tells its screen: the kind of event, perhaps a sound to play, and perhaps a
// value that says which button or page is meant.
#pragma once

#include <cstdint>

namespace hextale {

enum class ButtonCodeKind : uint8_t {
  kDecided = 0xF0,    ///< The push animation is over: the screen acts now.
  kClicked = 0xF8,    ///< A click was accepted and the push animation starts.
  kPushing = 0xF9,    ///< The push animation runs.
  kRefused = 0xFA,    ///< A click was not accepted.
  kCursorIn = 0xFB,   ///< The mouse came onto the button.
  kCursorOut = 0xFC,  ///< The mouse left the button.
  kSoundOnly = 0xFD,  ///< Nothing but the sound.
  kNone = 0xFF,
};

/// The kind, volume type, sound and value, packed into one word.
enum class ButtonCode : int32_t { kNone = -1 };

/// Sounds count from 1. Without one the volume type is dropped; a negative value is none.
ButtonCode MakeButtonCode(ButtonCodeKind kind, int sound = 0, int value = -1, int volumeType = 0);
/// The same code with another value, of which seven bits are kept.
[[nodiscard]] ButtonCode SetButtonCodeValue(ButtonCode code, int value);

ButtonCodeKind GetButtonCodeKind(ButtonCode code);
/// The system sound's number + 1, or 0 for none.
int GetButtonCodeSound(ButtonCode code);
int GetButtonCodeVolumeType(ButtonCode code);
/// -1 for none.
int GetButtonCodeValue(ButtonCode code);

inline bool HasButtonCodeSound(ButtonCode code) { return GetButtonCodeSound(code) > 0; }
inline bool HasButtonCodeValue(ButtonCode code) { return GetButtonCodeValue(code) != -1; }

inline bool IsDecided(ButtonCode code) {
  return GetButtonCodeKind(code) == ButtonCodeKind::kDecided;
}

inline bool IsClickAccepted(ButtonCode code) {
  return GetButtonCodeKind(code) == ButtonCodeKind::kClicked;
}

/// Whether a button is between its click and its decision, when nothing else should take input.
inline bool IsBeingPushed(ButtonCode code) {
  return IsClickAccepted(code) || GetButtonCodeKind(code) == ButtonCodeKind::kPushing;
}

}  // namespace hextale
