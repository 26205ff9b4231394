/*
 * Turns chained calls into script records by way of a ScriptAssembler. Bodies are functions that
 * run at once, while the script is being built, and whatever they emit lands between the records
 * of the construct around them. Block does the nesting for conditions, loops, cases, subroutines
 * and scenes. Messages and choices are numbered in the order of the calls, so adding one shifts
 * the numbers of those after it.
 */
#include "authoring/script_builder.h"

#include <fmt/core.h>

namespace hextale {
namespace {

using Code = SystemCommandCode;
using Values = ScriptBuilder::Values;

// Stands in place of the music, sound or voice in a command that stops it.
constexpr int kStop = -1;
// Sets the rows of a question apart from the options, which lie in the same operand list.
constexpr char kQuestionMarker = '*';

Values operator+(Values a, const Values& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Values ValuesOf(Rect rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// In the order in which the sound and voice commands take them, after the sound or voice itself.
Values ValuesOf(ScriptBuilder::SoundOptions options) {
  return {options.channel, options.volumeOffset, options.loop};
}

}  // namespace

ScriptBuilder& ScriptBuilder::Say(std::string_view name, std::string_view text,
                                  std::string_view voice) {
  // The speaker's name is the first line of the message; the line end becomes CR LF in
  // AddMessageText.
  return Message(Code::kWindowMessage, fmt::format("{}\n{}", name, text), voice);
}

ScriptBuilder& ScriptBuilder::Narrate(std::string_view text) {
  return Message(Code::kWindowMessage, text, {});
}

ScriptBuilder& ScriptBuilder::FullPage(std::string_view text, std::string_view voice) {
  return Message(Code::kFullMessage, text, voice);
}

ScriptBuilder& ScriptBuilder::Continue(std::string_view text, std::string_view voice) {
  return Message(Code::kContinueMessage, text, voice);
}

ScriptBuilder& ScriptBuilder::Message(Code code, std::string_view text, std::string_view voice) {
  // Each message gets a number of its own, even when its text repeats and shares a table entry.
  // The number goes into the record before the message and into the message itself.
  const int number = messageCount_++;
  System(Code::kSetMessageNumber, {number});
  if (!voice.empty()) PlayVoice(voice, {});
  assembler_.Emit(code, {assembler_.AddMessageText(text), number});
  return *this;
}

ScriptBuilder& ScriptBuilder::Choose(const Choice& choice) {
  const int count = static_cast<int>(choice.options.size());
  const int rowCount = static_cast<int>(choice.question.size());
  // The operands are the option count, the question's rows, the options and the choice's number.
  // Two options under one row without a time limit give 2, row, option, option, number,
  // timeOutOption, 0, 1.
  Values operands{count};
  for (const std::string& row : choice.question) {
    operands.push_back(assembler_.AddString(kQuestionMarker + row));
  }
  for (const Option& option : choice.options) operands.push_back(assembler_.AddString(option.text));
  operands.push_back(choiceCount_++);
  // The row count is among these last three, so a question needs them even without a time limit. A
  // plain choice leaves them out.
  if (rowCount > 0 || choice.timeLimit != 0) {
    operands = operands + Values{choice.timeOutOption, choice.timeLimit, rowCount};
  }
  assembler_.Emit(Code::kSelect, operands);
  return Block([&] {
    // Cases count from 1, and running out of time comes after the last option: with three options
    // it is case 4.
    for (int i = 0; i < count; ++i) Case(i + 1, choice.options[i].body);
    if (choice.onTimeOut) Case(count + 1, choice.onTimeOut);
  });
}

ScriptBuilder& ScriptBuilder::Wait(int frames) { return System(Code::kWait, {frames}); }

ScriptBuilder& ScriptBuilder::LoadPicture(int layer, std::string_view name) {
  assembler_.Emit(Code::kLoadLayerPicture, {layer, assembler_.AddString(name)});
  return *this;
}

ScriptBuilder& ScriptBuilder::ShowPicture(int layer, std::string_view name) {
  // The reset has to come first, or it would undo the loading.
  return ResetLayer(layer).LoadPicture(layer, name);
}

ScriptBuilder& ScriptBuilder::ShowPicture(int layer, std::string_view name, Rect place) {
  // Both rectangles are the same, so the layer starts and ends in one place.
  return ShowPicture(layer, name).SetLayerRects(layer, place, place);
}

ScriptBuilder& ScriptBuilder::SetLayerRects(int layer, Rect from, Rect to) {
  return System(Code::kSetLayerRects, Values{layer} + ValuesOf(from) + ValuesOf(to));
}

ScriptBuilder& ScriptBuilder::StartEffect(int layer, int effect, const Values& parameters) {
  return System(Code::kStartEffect, Values{layer, effect} + parameters);
}

ScriptBuilder& ScriptBuilder::Transition(int pattern, int frames, const Body& change) {
  System(Code::kPrepareTransition);
  // What the body emits falls between the two commands. It may be empty.
  if (change) change();
  return System(Code::kTransition, {pattern, frames});
}

ScriptBuilder& ScriptBuilder::MarkCg(int list, int item) {
  return System(Code::kSetCgFlag, {list, item});
}

ScriptBuilder& ScriptBuilder::PlayMusic(int music, MusicOptions options) {
  return System(Code::kMusic,
                {music, options.loops, options.volumeOffset, options.fadeIn, options.fadeOut});
}

ScriptBuilder& ScriptBuilder::StopMusic(int fadeOut) {
  // Uses the same command as PlayMusic, with two values in place of five; the count that System
  // writes tells how many follow.
  return System(Code::kMusic, {kStop, fadeOut});
}

ScriptBuilder& ScriptBuilder::PlaySound(int sound, SoundOptions options) {
  return System(Code::kSound, Values{sound} + ValuesOf(options));
}

ScriptBuilder& ScriptBuilder::StopSound(int channel) {
  return System(Code::kSound, {kStop, channel});
}

ScriptBuilder& ScriptBuilder::PlayVoice(std::string_view name, SoundOptions options) {
  return System(Code::kVoice, Values{assembler_.AddString(name)} + ValuesOf(options));
}

ScriptBuilder& ScriptBuilder::StopVoice(int channel) {
  return System(Code::kVoice, {kStop, channel});
}

ScriptBuilder& ScriptBuilder::System(Code code, const Values& values) {
  // The values are preceded by their count, so Wait(30) has the operands 1 and 30. Message, Choose
  // and LoadPicture go straight to the assembler because their records have no such count.
  assembler_.Emit(code, Values{static_cast<int32_t>(values.size())} + values);
  return *this;
}

ScriptBuilder& ScriptBuilder::DebugText(Code code, std::string_view text) {
  // Other codes take their text from the string table and have a count; kDebugText takes a message
  // text and has none.
  if (code != Code::kDebugText) return System(code, {assembler_.AddString(text)});
  assembler_.Emit(code, {assembler_.AddMessageText(text)});
  return *this;
}

ScriptBuilder& ScriptBuilder::Command(int number, const std::vector<ScriptExpr>& arguments) {
  return Invoke(ScriptRecordKind::kCommand, number, arguments);
}

ScriptBuilder& ScriptBuilder::Function(int number, const std::vector<ScriptExpr>& arguments) {
  return Invoke(ScriptRecordKind::kFunction, number, arguments);
}

ScriptBuilder& ScriptBuilder::Invoke(ScriptRecordKind kind, int number,
                                     const std::vector<ScriptExpr>& arguments) {
  // Counts arguments, not words, as an encoded argument may take several. One of a single element
  // and one of three give a count of 2 followed by 1 + 5 words.
  Values operands{static_cast<int32_t>(arguments.size())};
  for (const ScriptExpr& argument : arguments) operands = operands + assembler_.Encode(argument);
  assembler_.Emit(kind, number, operands);
  return *this;
}

ScriptBuilder& ScriptBuilder::Evaluate(const ScriptExpr& expression) {
  assembler_.Emit(ScriptRecordKind::kExpression, 0, assembler_.Encode(expression));
  return *this;
}

ScriptBuilder& ScriptBuilder::Set(const ScriptVar& variable, const ScriptExpr& value) {
  return Evaluate({variable, ScriptOperatorGroup::kPlain, '=', value});
}

ScriptBuilder& ScriptBuilder::Add(const ScriptVar& variable, const ScriptExpr& value) {
  // The '+' of the assigning group changes the variable itself.
  return Evaluate({variable, ScriptOperatorGroup::kAssigning, '+', value});
}

ScriptBuilder& ScriptBuilder::If(const ScriptExpr& condition, const Body& body) {
  return Control(ScriptControlCode::kIf, assembler_.Encode(condition)).Block(body);
}

ScriptBuilder& ScriptBuilder::ElseIf(const ScriptExpr& condition, const Body& body) {
  // Emits only its own record and block, so the caller has to place it right after the If or
  // ElseIf that it continues.
  return Control(ScriptControlCode::kElseIf, assembler_.Encode(condition)).Block(body);
}

ScriptBuilder& ScriptBuilder::Else(const Body& body) {
  return Control(ScriptControlCode::kElse).Block(body);
}

ScriptBuilder& ScriptBuilder::While(const ScriptExpr& condition, const Body& body) {
  // The loop returns to the While record itself, so that the condition is evaluated again. Its
  // position is already known, and the jump needs no label.
  const int top = assembler_.GetPosition();
  return Control(ScriptControlCode::kWhile, assembler_.Encode(condition)).Block([&] {
    if (body) body();
    // Has to be the last record inside the block, where it is reached only after the body has run.
    Control(ScriptControlCode::kJump, {top});
  });
}

ScriptBuilder& ScriptBuilder::Label(std::string_view name) {
  assembler_.DefineLabel(name);
  return *this;
}

ScriptBuilder& ScriptBuilder::Jump(std::string_view label) {
  assembler_.EmitJump(label);
  return *this;
}

ScriptBuilder& ScriptBuilder::Subroutine(std::string_view name, const Body& body) {
  const std::string end = fmt::format("end of {}", name);
  // The jump keeps the script from running into the subroutine where it is defined. The name also
  // makes the end label, so using it twice ends the program.
  return Jump(end).Label(name).Block(body).Control(ScriptControlCode::kReturn).Label(end);
}

ScriptBuilder& ScriptBuilder::Call(std::string_view subroutine) {
  // The operand is an index in the jump table, not a position, so a subroutine may be called
  // before it is defined.
  return Control(ScriptControlCode::kCall, {assembler_.AddSubroutine(subroutine), 0});
}

int ScriptBuilder::Scene(const Body& body) {
  // Counted from 1, as a 0 could not be negated in the scene table. The scene's position is that
  // of the block opened next, so nothing may be emitted in between.
  const int label = assembler_.AddSceneHere() + 1;
  Block(body).System(Code::kSetFilmFlag, {label}).Control(ScriptControlCode::kEndOfReplayPart);
  return label;
}

ScriptBuilder& ScriptBuilder::CallScript(std::string_view name) {
  return Control(ScriptControlCode::kCallScript, {assembler_.AddString(name)});
}

ScriptBuilder& ScriptBuilder::JumpToScript(std::string_view name) {
  return Control(ScriptControlCode::kJumpToScript, {assembler_.AddString(name)});
}

ScriptBuilder& ScriptBuilder::Control(ScriptControlCode code, const Values& operands) {
  // Unlike System, this puts no count before the operands.
  assembler_.Emit(code, operands);
  return *this;
}

ScriptBuilder& ScriptBuilder::Block(const Body& body) {
  const int open = assembler_.GetPosition();
  Control(ScriptControlCode::kOpenBlock, {0});
  if (body) body();
  // The distance in words from the opening record to the closing one. If the opening record's 4
  // words stand at 100 and the body takes 6, the closing record is at 110 and the operand is 10.
  // Nested blocks each keep their own `open`.
  assembler_.Patch(open, assembler_.GetPosition() - open);
  return Control(ScriptControlCode::kCloseBlock);
}

void ScriptBuilder::Case(int value, const Body& body) {
  // The value is encoded as an expression, so the number itself goes to the table of constants.
  Control(ScriptControlCode::kCase, assembler_.Encode(value)).Block(body);
}

}  // namespace hextale
