/*
 * Collects script records as 32-bit words behind room reserved for the header, and keeps texts,
 * labels, scenes and constants in tables beside them. Positions are word indices from the start of
 * the file, header included. Build fills in the label positions, appends the tables, lays the
 * header over the reserved words and scrambles the result.
 */
#include "authoring/script_assembler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/text.h"

namespace hextale {
namespace {

using Words = ScriptAssembler::Words;

constexpr uint32_t kHeaderKind = 0x66660001;

[[noreturn]] void RefuseLabel(std::string_view name, std::string_view problem) {
  fmt::print(stderr, "script label {} is {}\n", name, problem);
  std::exit(EXIT_FAILURE);
}

template <typename T>
int Intern(std::vector<T>& table, const T& item) {
  // Equal items share one entry, and entries never move, so an index that was given out stays
  // valid.
  const size_t index = std::ranges::find(table, item) - table.begin();
  if (index == table.size()) table.push_back(item);
  return static_cast<int>(index);
}

/// Gives the position at which `more` begins.
int Append(Words& words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return static_cast<int>(words.size() - more.size());
}

/// Zero-terminated CP932, padded to whole words.
Words TextWords(std::string_view utf8) {
  const std::string text = Cp932(utf8);
  // The extra word guarantees a zero byte at the end: 3 bytes take one word, 4 bytes take two.
  Words words(text.size() / sizeof(int32_t) + 1);
  std::memcpy(words.data(), text.data(), text.size());
  return words;
}

/// Gives the position of the table that lists the texts.
int AppendTexts(Words& words, const std::vector<std::string>& texts) {
  Words table;
  // The texts go in first, since the table that follows them holds their positions.
  for (const std::string& text : texts) table.push_back(Append(words, TextWords(text)));
  return Append(words, table);
}

}  // namespace

void ScriptAssembler::Emit(ScriptRecordKind kind, uint32_t code, const Words& operands) {
  // The length counts the whole record, head included.
  const int length = kScriptRecordHeadWords + static_cast<int>(operands.size());
  Append(words_, {length, static_cast<int32_t>(kind), static_cast<int32_t>(code)});
  Append(words_, operands);
}

void ScriptAssembler::Emit(ScriptControlCode code, const Words& operands) {
  Emit(ScriptRecordKind::kControl, static_cast<uint32_t>(code), operands);
}

void ScriptAssembler::Emit(SystemCommandCode code, const Words& operands) {
  // Relies on the order of the enumerators: the codes up to kSelect are the yielding ones.
  const bool yields = code <= SystemCommandCode::kSelect;
  Emit(yields ? ScriptRecordKind::kYieldingSystemCommand : ScriptRecordKind::kSystemCommand,
       static_cast<uint32_t>(code), operands);
}

void ScriptAssembler::Patch(int position, int32_t operand) {
  // The record must have an operand, or this would overwrite the next record.
  words_[position + kScriptRecordHeadWords] = operand;
}

void ScriptAssembler::DefineLabel(std::string_view name) {
  // The label stands for the position of its own record, so it is noted before that is emitted.
  if (!labels_.emplace(name, GetPosition()).second) RefuseLabel(name, "defined twice");
  const Words text = TextWords(name);
  // The name's first word takes the place of the code and the rest become operands. Even an empty
  // name has one word.
  Emit(ScriptRecordKind::kLabel, text[0], Words(text.begin() + 1, text.end()));
}

void ScriptAssembler::EmitJump(std::string_view label) {
  // The operand stays 0 until Build, when all labels are known. The position has to be taken
  // before the record is emitted.
  jumps_.emplace(GetPosition(), label);
  Emit(ScriptControlCode::kJump, {0});
}

int ScriptAssembler::AddMessageText(std::string_view text) {
  std::string stored;
  for (const char c : text) {
    if (c == '\n') stored += '\r';
    stored += c;
  }
  return Intern(messageTexts_, stored);
}

int ScriptAssembler::AddString(std::string_view text) {
  return Intern(strings_, std::string(text));
}

int ScriptAssembler::AddSubroutine(std::string_view label) {
  return Intern(subroutines_, std::string(label));
}

int ScriptAssembler::AddSceneHere() { return Append(scenes_, {GetPosition()}); }

Words ScriptAssembler::Encode(const ScriptExpr& expression) {
  const auto& elements = expression.GetElements();
  Words words;
  // A single element stands bare; a longer expression is led by a marker and its element count, so
  // three elements take five words.
  if (elements.size() > 1) {
    words = {static_cast<int32_t>(kScriptExpressionMarker), static_cast<int32_t>(elements.size())};
  }
  for (const auto& [word, isConstant] : elements) {
    // Constants are replaced by references to their table, where equal values share an entry.
    words.push_back(isConstant
                        ? ScriptWord(ScriptOperand::kConstant, Intern<int32_t>(constants_, word))
                        : word);
  }
  return words;
}

int ScriptAssembler::FindLabel(const std::string& name) const {
  const auto found = labels_.find(name);
  if (found == labels_.end()) RefuseLabel(name, "not defined");
  return found->second;
}

Bytes ScriptAssembler::Build(ScriptKeys keys) const {
  Words words = words_;
  for (const auto& [position, label] : jumps_) {
    words[position + kScriptRecordHeadWords] = FindLabel(label);
  }
  // A zero where the next record's length would be.
  words.push_back(0);  // No more records.

  Words jumpTable;
  for (const std::string& label : subroutines_) jumpTable.push_back(FindLabel(label));
  // Scenes follow the subroutines in one table, so subroutine indices hold however many are added
  // later. With 2 subroutines and 3 scenes the first scene is entry 2 of 5.
  const int firstScene = Append(jumpTable, scenes_);
  // Braced initializers run in the order written, and the Append calls here rely on it: each grows
  // `words` and so settles where the next table lands.
  const ScriptFileHeader header{.length = kScriptHeaderWords,
                                .kind = kHeaderKind,
                                .messageCount = static_cast<int32_t>(messageTexts_.size()),
                                .messageTable = AppendTexts(words, messageTexts_),
                                .stringCount = static_cast<int32_t>(strings_.size()),
                                .stringTable = AppendTexts(words, strings_),
                                .jumpCount = static_cast<int32_t>(jumpTable.size()),
                                .jumpTable = Append(words, jumpTable),
                                .firstScene = firstScene,
                                .constantTable = Append(words, constants_)};
  std::memcpy(words.data(), &header, sizeof(header));

  ByteWriter file;
  // Scrambling depends on a word's index, so it comes last, when nothing moves any more.
  for (uint32_t i = 0; i < words.size(); ++i) file.Write(keys.Scramble(words[i], i));
  return file.GetBytes();
}

}  // namespace hextale
