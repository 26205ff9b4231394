// Keys are numbered as settings files number them. A letter or digit is its upper-case character.
#pragma once

namespace hextale {

inline constexpr int kKeyCount = 256;

enum Key : int {
  kKeyLeftButton = 1,
  kKeyRightButton = 2,
  kKeyMiddleButton = 4,
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyShift = 16,
  kKeyCtrl = 17,
  kKeyAlt = 18,
  kKeyPause = 19,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyInsert = 45,
  kKeyDelete = 46,
  kKeyPad0 = 96,
  kKeyPad2 = 98,
  kKeyPad4 = 100,
  kKeyPad6 = 102,
  kKeyPad8 = 104,
  kKeyPadMultiply = 106,
  kKeyPadPlus = 107,
  kKeyPadMinus = 109,
  kKeyPadPeriod = 110,
  kKeyPadDivide = 111,
  kKeyF1 = 112,
  kKeyF4 = 115,
  kKeyF5 = 116,
  kKeyF9 = 120,
  kKeyF12 = 123,
};

}  // namespace hextale
