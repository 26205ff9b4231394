/*
 * Packs an event into one 32-bit word and takes it apart again. Each field is a shift and a mask.
 * Sound and value have a flag bit besides, so that a value of 0 differs from no value.
 */
#include "widgets/button_code.h"

namespace hextale {
namespace {

struct Field {
  int shift;
  uint32_t mask;

  uint32_t Pack(int value) const { return (static_cast<uint32_t>(value) & mask) << shift; }
  int Read(ButtonCode code) const {
    return static_cast<int>(static_cast<uint32_t>(code) >> shift & mask);
  }
  // kNone has all its bits set, so without the first test it would seem to carry a sound and a
  // value.
  bool IsSet(ButtonCode code) const { return code != ButtonCode::kNone && Read(code) != 0; }
};

constexpr Field kValue{0, 0x7F};
constexpr Field kHasValue{7, 1};
constexpr Field kSound{8, 0x7F};
constexpr Field kHasSound{15, 1};
constexpr Field kVolumeType{21, 7};
constexpr Field kKind{24, 0xFF};

}  // namespace

// For example, kClicked with sound 3 and value 2 gives 0xF8008382: the kind on top, then 0x83 for
// the flagged sound and 0x82 for the flagged value.
ButtonCode MakeButtonCode(ButtonCodeKind kind, int sound, int value, int volumeType) {
  uint32_t bits = kKind.Pack(static_cast<int>(kind));
  if (sound > 0) {
    bits |= kHasSound.Pack(1) | kSound.Pack(sound);
    if (volumeType != -1) bits |= kVolumeType.Pack(volumeType);
  }
  const auto code = static_cast<ButtonCode>(bits);
  return value >= 0 ? SetButtonCodeValue(code, value) : code;
}

ButtonCode SetButtonCodeValue(ButtonCode code, int value) {
  const uint32_t rest = static_cast<uint32_t>(code) & ~kValue.mask;
  return static_cast<ButtonCode>(rest | kHasValue.Pack(1) | kValue.Pack(value));
}

ButtonCodeKind GetButtonCodeKind(ButtonCode code) {
  // kNone needs no test here, as its top byte is 0xFF, which is the kind kNone.
  return static_cast<ButtonCodeKind>(kKind.Read(code));
}

int GetButtonCodeSound(ButtonCode code) { return kHasSound.IsSet(code) ? kSound.Read(code) : 0; }

int GetButtonCodeVolumeType(ButtonCode code) {
  return code == ButtonCode::kNone ? 0 : kVolumeType.Read(code);
}

int GetButtonCodeValue(ButtonCode code) { return kHasValue.IsSet(code) ? kValue.Read(code) : -1; }

}  // namespace hextale
