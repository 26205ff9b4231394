// The records of a script that call its owner back.

#include <array>

#include "core/script/script_vm.h"

namespace hextale {
namespace {

using Code = SystemCommandCode;

// Checks a record's operands, hands them to the callback and answers with an outcome: a yield
// code, or an empty one to let the script go on. System commands and script changes pass through
// Send, where an absent operand list or text becomes a failure before the owner hears of the
// record. Commands and functions have their argument expressions calculated first, and a function
// may also move the script while it is called.
constexpr int kMaxArguments = 256;

/// A system command's first operand is a count, a text or a layer; its values follow.
std::optional<ScriptArguments> Values(const ScriptRecord& record, int count) {
  // The first operand is not among the values, so count + 1 operands must be there: of four
  // operands, a count of 3 gives the last three and a count of 4 gives nothing. An empty record
  // fails even for 0.
  if (count < 0 || count >= std::ssize(record.operands)) return std::nullopt;
  return record.operands.subspan(1, count);
}

/// As many values as the first operand says.
std::optional<ScriptArguments> CountedValues(const ScriptRecord& record) {
  return Values(record, ArgumentOr(record.operands, 0, -1));
}

/// An operand that is an index into a text table; -1, which names no text, when it is missing.
int TextIndex(const ScriptRecord& record, size_t operand) {
  return ArgumentOr(record.operands, operand, -1);
}

}  // namespace

CScriptVM::Outcome CScriptVM::ExecuteScriptChange(const ScriptRecord& record) {
  return Send(record, ScriptArguments(), code_.GetString(TextIndex(record, 0)),
              static_cast<ScriptYieldCode>(record.code));
}

CScriptVM::Outcome CScriptVM::ExecuteCommandOrFunction(const ScriptRecord& record) {
  const int count = ArgumentOr(record.operands, 0, -1);
  // Bounds the writes to the array below. A record without operands gets -1 and leaves here too,
  // so subspan(1) has an operand to skip.
  if (count < 0 || count > kMaxArguments) return FailAsDamaged();

  std::array<int32_t, kMaxArguments> values;
  ScriptArguments expressions = record.operands.subspan(1);
  for (int i = 0; i < count; ++i) {
    const auto value = evaluator_.Calculate(expressions);
    if (!value) return FailAsDamaged();
    values[i] = *value;
  }
  // Views the local array, so the arguments are gone once this method returns.
  const ScriptArguments arguments(values.data(), count);
  const auto number = static_cast<int>(record.code);
  if (record.kind == ScriptRecordKind::kCommand) {
    callback_.Command(number, arguments);
    return ScriptYieldCode::kCommand;
  }

  // A function sees the script standing on it, and the script steps on from wherever it is left.
  position_.pc = record.position;
  callback_.Function(number, arguments);
  // Looked up only after the call, since the function may have set another position: left at 40,
  // the script goes on after the record at 40; moved to 100, after the one at 100.
  const auto current = code_.GetRecord(position_.pc);
  if (!current) return FailAsDamaged();
  return GoTo(current->next);
}

CScriptVM::Outcome CScriptVM::ExecuteYieldingSystemCommand(const ScriptRecord& record) {
  switch (static_cast<Code>(record.code)) {
    case Code::kWindowMessage:
    case Code::kFullMessage:
    case Code::kContinueMessage:
      return Send(record, Values(record, 1), code_.GetMessageText(TextIndex(record, 0)),
                  ScriptYieldCode::kMessage);
    case Code::kWait: {
      // The owner is called either way; a value of 0 only keeps the script from yielding.
      const bool waits = ArgumentOr(record.operands, 1) != 0;
      return Send(record, Values(record, 1), "", waits ? ScriptYieldCode::kWait : Outcome());
    }
    case Code::kTransition:
      return Send(record, CountedValues(record), "", ScriptYieldCode::kTransition);
    case Code::kSelect:
      return ExecuteSelect(record);
    default:
      return {};
  }
}

CScriptVM::Outcome CScriptVM::ExecuteSelect(const ScriptRecord& record) {
  const auto choice = ParseScriptChoice(record.operands);
  if (!choice) return FailAsDamaged();
  for (const ScriptArguments texts : {choice->questionRows, choice->choices}) {
    // The indices are tried before the call, so CmdSelect gets no row without a text.
    for (const int index : texts) {
      if (!code_.GetString(index)) return FailAsDamaged();
    }
  }
  callback_.CmdSelect(*choice);
  return ScriptYieldCode::kSelect;
}

CScriptVM::Outcome CScriptVM::ExecuteSystemCommand(const ScriptRecord& record) {
  // Cases are grouped by the layout of their operands, which decides what Send is given. An
  // unlisted code is passed over without a call.
  switch (static_cast<Code>(record.code)) {
    case Code::kMusic:
    case Code::kSound:
    case Code::kStartEffect:
    case Code::kSetLayerRects:
    case Code::kSetMessageNumber:
    case Code::kSetMessageNumberEx:
      return Send(record, CountedValues(record));
    case Code::kVoice:
      return ExecuteVoice(record);
    case Code::kPrepareTransition:
    case Code::kResetLayers:
    case Code::kShowMessageWindow:
    case Code::kResetFrameTime:
      return Send(record, ScriptArguments());
    case Code::kResetLayer:
    case Code::kNoEffect:
    case Code::kSetFilmFlag:
    case Code::kSetFrameTime:
    case Code::kSetAutoMode:
    case Code::kIgnore:
    case Code::kSetConfigMask:
    case Code::kSetWindowNumber:
    case Code::kSetMouseNumber:
    case Code::kSetCursorNumber:
    case Code::kSetMessageSpeed:
    case Code::kSetClickLock:
    case Code::kSetSkipLock:
    case Code::kSetKeyLock:
      return Send(record, Values(record, 1));
    case Code::kSetCgFlag:
      return Send(record, Values(record, 2));
    case Code::kLoadLayerPicture:
      // first(1) needs an operand to be there; a missing text index is left for Send to refuse.
      if (record.operands.empty()) return FailAsDamaged();
      return Send(record, record.operands.first(1), code_.GetString(TextIndex(record, 1)));
    case Code::kDebugText:
      return Send(record, ScriptArguments(), code_.GetMessageText(TextIndex(record, 0)));
    case Code::kSetDebugTitle1:
    case Code::kSetDebugTitle2:
      return Send(record, ScriptArguments(), code_.GetString(TextIndex(record, 1)));
    default:
      return {};
  }
}

CScriptVM::Outcome CScriptVM::ExecuteVoice(const ScriptRecord& record) {
  // The voice's number is the string of its file name, except for the -1 that stops a voice.
  const auto values = CountedValues(record);
  const int voice = TextIndex(record, 1);
  const auto name = voice == -1 ? "" : code_.GetString(voice);
  // Both are checked before either call, so a damaged record does not set a file name.
  if (!values || !name) return FailAsDamaged();
  callback_.SetVoiceFileName(*name);
  return Send(record, values);
}

CScriptVM::Outcome CScriptVM::Send(const ScriptRecord& record,
                                   std::optional<ScriptArguments> operands,
                                   std::optional<std::string_view> text, Outcome then) {
  // An empty text is a value and passes; only an absent one fails.
  if (!operands || !text) return FailAsDamaged();
  callback_.SystemCommand(static_cast<Code>(record.code), *operands, *text);
  return then;
}

}  // namespace hextale
