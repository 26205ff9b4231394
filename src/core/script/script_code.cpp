/*
 * Loads a scrambled script file into one array of 32-bit words and answers lookups from it. The
 * header's tables hold word positions, so a text, constant or jump target is found by reading a
 * table entry and then, for texts and jumps, checking where it points. Each position passes
 * through GetWord, GetWordsFrom or a range check of its own, so a damaged one yields nothing.
 * Records and texts are views into the array and end with it.
 */
#include "core/script/script_code.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "base/arithmetic.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {

bool ScriptCode::Load(std::string_view path, int capacity, ScriptKeys keys) {
  const auto file = OpenFile(path);
  if (!file) return false;
  // Only whole words count, so a file of 103 bytes gives at most 25.
  std::vector<int32_t> words(std::min<int64_t>(file->GetSize() / sizeof(int32_t), capacity));
  const std::span buffer(reinterpret_cast<uint8_t*>(words.data()), words.size() * sizeof(int32_t));
  // Everything that can fail comes before the members are touched, so a failed load keeps the
  // script before it.
  if (words.size() < kScriptHeaderWords || file->ReadAt(0, buffer) != buffer.size()) return false;

  for (uint32_t i = 0; i < words.size(); ++i) words[i] = keys.Descramble(words[i], i);
  std::memcpy(&header_, words.data(), sizeof(header_));
  if (header_.length != kScriptHeaderWords) {
    DebugLine(
        fmt::format("{}: its first word reads as {:#x}, where a script has {}: the script "
                    "keys in init\\game.xtx are not the ones that it was scrambled with",
                    path, static_cast<uint32_t>(header_.length), kScriptHeaderWords));
  }
  // Frees the old words, so records, operands and texts taken from them must no longer be used.
  words_ = std::move(words);
  return true;
}

ScriptArguments ScriptCode::GetWordsFrom(int position) const {
  return InRange(position, GetLength()) ? ScriptArguments(words_).subspan(position)
                                        : ScriptArguments();
}

std::optional<ScriptRecord> ScriptCode::GetRecord(int position) const {
  constexpr int kShortestRecord = 2;  // One that is passed over needs no code.
  const ScriptArguments rest = GetWordsFrom(position);
  const int length = ArgumentOr(rest, 0);
  // Also refuses the end marker, whose length is 0. The minimum of 2 makes words[1] readable and
  // puts next beyond position, so a walk over the records always advances.
  if (length < kShortestRecord || length > std::ssize(rest)) return std::nullopt;

  const ScriptArguments words = rest.first(length);
  // A record of length 5 at 100 has next 105 and the words 103 and 104 as operands. One of length
  // 2 gets code 0 and no operands.
  return ScriptRecord{.position = position,
                      .next = position + length,
                      .kind = static_cast<ScriptRecordKind>(words[1]),
                      .code = static_cast<uint32_t>(ArgumentOr(words, 2)),
                      .operands = words.subspan(std::min(length, kScriptRecordHeadWords))};
}

std::optional<std::string_view> ScriptCode::GetMessageText(int index) const {
  return GetText(header_.messageTable, index);
}

std::optional<std::string_view> ScriptCode::GetString(int index) const {
  return GetText(header_.stringTable, index);
}

std::optional<int32_t> ScriptCode::GetIntConstant(int index) const {
  return GetTableEntry(header_.constantTable, index);
}

std::optional<int> ScriptCode::GetJumpTarget(int64_t entry) const {
  if (entry >= header_.jumpCount) return std::nullopt;
  const auto target = GetTableEntry(header_.jumpTable, entry);
  return target && InRange(*target, GetLength()) ? target : std::nullopt;
}

std::optional<int> ScriptCode::GetSceneStart(int scene) const {
  if (scene < 0) return std::nullopt;
  // Added in 64 bits, since a damaged firstScene could overflow an int. With firstScene 12, scene
  // 3 is entry 15.
  return GetJumpTarget(int64_t{header_.firstScene} + scene);
}

std::optional<int32_t> ScriptCode::GetWord(int64_t position) const {
  if (!InRange(position, GetLength())) return std::nullopt;
  return words_[position];
}

std::optional<int32_t> ScriptCode::GetTableEntry(int table, int64_t index) const {
  if (table < 0 || index < 0) return std::nullopt;
  return GetWord(table + index);
}

std::optional<std::string_view> ScriptCode::GetText(int table, int index) const {
  // A missing entry becomes -1, which gives no words and so no text.
  const ScriptArguments words = GetWordsFrom(GetTableEntry(table, index).value_or(-1));
  const std::string_view rest(reinterpret_cast<const char*>(words.data()), words.size_bytes());
  const size_t length = rest.find('\0');
  // A text has to end inside the script; without a zero byte it counts as missing.
  if (length == std::string_view::npos) return std::nullopt;
  return rest.substr(0, length);
}

// The operands are the choice count, the texts and the choice's number. The long form adds the
// time-out choice, the time limit and the count of question rows.
std::optional<ScriptChoice> ParseScriptChoice(ScriptArguments operands) {
  constexpr int kShortFormExtras = 2;
  constexpr int kLongFormTail = 3;
  const int64_t size = std::ssize(operands);
  const int64_t choiceCount = ArgumentOr(operands, 0, -1);
  if (choiceCount < 0 || size < choiceCount + kShortFormExtras) return std::nullopt;

  ScriptChoice choice;
  int64_t rowCount = 0;
  // The short form 2, A, B, N leaves no room. The long form 2, Q, A, B, N, T, L, 1 leaves 4 words:
  // one row and the tail of three.
  if (const int64_t room = size - choiceCount - kShortFormExtras; room > 0) {
    const ScriptArguments tail = operands.last(kLongFormTail);
    choice.timeOutChoice = tail[0];
    choice.timeLimit = tail[1];
    rowCount = tail[2];
    // Also refuses a room of 1 or 2 words, where the tail would overlap the number or the texts.
    if (rowCount < 0 || rowCount + kLongFormTail > room) return std::nullopt;
  }
  choice.questionRows = operands.subspan(1, rowCount);
  choice.choices = operands.subspan(1 + rowCount, choiceCount);
  choice.number = operands[1 + rowCount + choiceCount];
  return choice;
}

}  // namespace hextale
