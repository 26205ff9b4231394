// The layout of a compiled script, `spt\NAME.spt`: scrambled 32-bit words that form records. A
// record is its length in words, its kind, its code and then its operands.
#pragma once

#include <cstdint>

namespace hextale {

/// The values with which a game's scripts are scrambled. All zero reads plain files.
struct ScriptKeys {
  uint32_t start = 0;
  uint32_t keyStep = 0;
  uint32_t addStep = 0;

  constexpr uint32_t Descramble(uint32_t word, uint32_t index) const {
    return (word ^ (start + index * keyStep)) + index * addStep;
  }
  constexpr uint32_t Scramble(uint32_t word, uint32_t index) const {
    return (word - index * addStep) ^ (start + index * keyStep);
  }
};

/// Opens the file, shaped like a record that execution passes over. Tables are word indices.
struct ScriptFileHeader {
  int32_t length;
  uint32_t kind;
  int32_t unused2[2];
  int32_t messageCount;  ///< Not relied on.
  int32_t messageTable;  ///< Where each message text starts.
  int32_t stringCount;   ///< Not relied on.
  int32_t stringTable;   ///< Where each string starts.
  int32_t jumpCount;
  int32_t jumpTable;   ///< Where each subroutine starts, and then each scene.
  int32_t firstScene;  ///< An index into the jump table.
  int32_t unused11[7];
  int32_t constantTable;
};
inline constexpr int kScriptHeaderWords = 19;
static_assert(sizeof(ScriptFileHeader) == kScriptHeaderWords * sizeof(int32_t));

/// Length, kind and code.
inline constexpr int kScriptRecordHeadWords = 3;

/// Records of any other kind are passed over.
enum class ScriptRecordKind : uint32_t {
  kLabel = 0x40000000,  ///< Plus a number in the low half. The name takes the place of the code.
  kControl = 0x66660002,
  kCommand = 0x66660003,   ///< Count, argument expressions. The code is the command's number.
  kFunction = 0x66660004,  ///< The same.
  kExpression = 0x66660005,
  kYieldingSystemCommand = 0x66660006,
  kSystemCommand = 0x66660007,
};

/// The body of an if, elseif, else, while or case is the next record, or the block that it opens.
enum class ScriptControlCode : uint32_t {
  kIf = 0x55560002,      ///< Condition.
  kElseIf = 0x55560003,  ///< Condition.
  kElse = 0x55560004,
  kEndOfScript = 0x55560005,
  kEndOfSubScript = 0x55560006,
  kReturn = 0x55560007,
  kCase = 0x55560008,        ///< Value, in the low half.
  kCall = 0x55560009,        ///< Entry of the jump table.
  kCallScript = 0x5556000A,  ///< String.
  kEndOfGame = 0x5556000B,
  kEndOfReplayPart = 0x5556000C,
  kYieldPoint = 0x5556000E,
  kWhile = 0x55560011,  ///< Condition. The body has to end with a jump back.
  kYieldPoint2 = 0x55560013,
  kJumpToScript = 0x55560015,  ///< String.
  kCallScript2 = 0x55560016,   ///< String.
  kJump = 0x55560020,          ///< Position.
  kOpenBlock = 0xA000007B,     ///< Distance to the block's close marker.
  kCloseBlock = 0xA000007D,
};

/// With the operands and the text that CScriptCallback::SystemCommand gets.
enum class SystemCommandCode : uint32_t {
  kWindowMessage = 0x22220001,    ///< Message number; text.
  kFullMessage = 0x22220002,      ///< The same.
  kContinueMessage = 0x22220003,  ///< The same.
  kWait = 0x22220004,             ///< Frames.
  kTransition = 0x22220005,       ///< Pattern, frames.
  kSelect = 0x22220006,           ///< Goes to CScriptCallback::CmdSelect.
  kMusic = 0x33330007,
  kVoice = 0x33330008,
  kSound = 0x33330009,
  kPrepareTransition = 0x33330011,
  kResetLayers = 0x33330012,
  kStartEffect = 0x33330013,       ///< Layer, effect, the effect's parameters.
  kResetLayer = 0x33330014,        ///< Layer.
  kLoadLayerPicture = 0x33330015,  ///< Layer; picture name.
  kSetLayerRects = 0x33330016,     ///< Layer, two rectangles.
  kShowMessageWindow = 0x33330017,
  kSetCgFlag = 0x33330018,  ///< List, item; both from 1.
  kNoEffect = 0x33330019,
  kSetFilmFlag = 0x3333001A,         ///< Scene label, from 1.
  kSetMessageNumber = 0x3333001B,    ///< Message number, window request.
  kSetMessageNumberEx = 0x3333001C,  ///< Message number, mode, pending window state.
  kSetAutoMode = 0x3333001E,
  kSetFrameTime = 0x33330028,  ///< Milliseconds.
  kResetFrameTime = 0x33330029,
  kDebugText = 0x33330042,       ///< Text.
  kSetDebugTitle1 = 0x33330050,  ///< Text.
  kSetDebugTitle2 = 0x33330051,  ///< Text.
  kIgnore = 0x33330052,
  kSetConfigMask = 0x33330053,
  kSetWindowNumber = 0x33330054,
  kSetMouseNumber = 0x33330055,
  kSetCursorNumber = 0x33330056,
  kSetMessageSpeed = 0x33330057,
  kSetClickLock = 0x33330058,
  kSetSkipLock = 0x33330059,
  kSetKeyLock = 0x3333005A,
  // These come from the control records of the same value, with the script's name as text.
  kCallScript = 0x5556000A,
  kJumpToScript = 0x55560015,
  kCallScript2 = 0x55560016,
};

/// An expression is one operand, or this word, a count and that many elements in reverse Polish
/// order.
inline constexpr uint32_t kScriptExpressionMarker = 0xA0000000;

/// The high half of an operand; the low half is its number.
enum class ScriptOperand : uint16_t {
  kVariable = 0x8000,
  kNumber = 0x9000,  ///< Signed.
  kConstant = 0x9100,
  kWideTemporary = 0x9200,
};

/// The high half of an operator; the low byte is its character.
enum class ScriptOperatorGroup : uint16_t {
  kPlain = 0xA000,      ///< = ! + - * / % & ^ |
  kAssigning = 0xA200,  ///< The same followed by '='.
  kDoubled = 0xA300,    ///< && || ^^ ==
  kStrict = 0xA400,     ///< < >
  kOrEqual = 0xA500,    ///< <= >= == !=
};

constexpr uint32_t ScriptWord(ScriptOperand kind, int number) {
  return uint32_t{static_cast<uint16_t>(kind)} << 16 | static_cast<uint16_t>(number);
}

constexpr uint32_t ScriptWord(ScriptOperatorGroup group, char character) {
  return uint32_t{static_cast<uint16_t>(group)} << 16 | static_cast<uint8_t>(character);
}

}  // namespace hextale
