// Loading, searching and control flow. What calls back is in script_vm_commands.cpp.

#include "core/script/script_vm.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "base/text.h"

namespace hextale {
namespace {

using Control = ScriptControlCode;

constexpr std::string_view kNoMoreScript = "これ以上のスクリプトはありません";
constexpr std::string_view kDamaged = "Script is damaged";

std::optional<int> MessageNumberOf(const ScriptRecord& record) {
  const bool isMessage = record.IsYielding(SystemCommandCode::kWindowMessage) ||
                         record.IsYielding(SystemCommandCode::kFullMessage) ||
                         record.IsYielding(SystemCommandCode::kContinueMessage);
  // The message number is the second operand. A record without it matches no search.
  if (!isMessage || record.operands.size() < 2) return std::nullopt;
  return record.operands[1];
}

std::optional<int> ChoiceNumberOf(const ScriptRecord& record) {
  if (!record.IsYielding(SystemCommandCode::kSelect)) return std::nullopt;
  const auto choice = ParseScriptChoice(record.operands);
  if (!choice) return std::nullopt;
  return choice->number;
}

bool LiesIn(const ScriptCode& code, const ScriptPosition& position) {
  // The length itself counts as inside, as the pc stands there once the last record has run.
  const auto isInside = [&](int32_t pc) { return pc >= 0 && pc <= code.GetLength(); };
  const ScriptCallStack& calls = position.calls;
  // The depth is tested first, because the subspan relies on it. Entry 0 is skipped, since the
  // first call fills entry 1.
  return isInside(position.pc) && InRange(calls.depth, ScriptCallStack::kMaxDepth + 1) &&
         std::ranges::all_of(std::span(calls.returnPositions).subspan(1, calls.depth), isInside);
}

}  // namespace

std::string ScriptPath(std::string_view name) { return fmt::format("spt\\{}.spt", name); }

CScriptVM::CScriptVM(CScriptCallback& callback, ScriptKeys keys, int capacity)
    : callback_(callback), keys_(keys), capacity_(capacity) {}

bool CScriptVM::Load(std::string_view path) {
  // Comes before everything else, so the script starts over even when it is loaded already or the
  // new file cannot be read.
  Restart();
  if (IsLoaded(path)) return true;
  if (!code_.Load(path, capacity_, keys_)) {
    errors_.Add("Script File not found:" + Utf8(path));
    return false;
  }
  path_ = path;
  return true;
}

void CScriptVM::Restart() {
  position_.pc = 0;
  position_.calls.depth = 0;
}

void CScriptVM::SetPosition(const ScriptPosition& position) {
  position_ = position;
  // Only the depth is limited, to keep the stack's indices valid. Whether the positions lie in the
  // script is for Contains to tell.
  position_.calls.depth = std::clamp(position.calls.depth, 0, ScriptCallStack::kMaxDepth);
}

bool CScriptVM::IsLoaded(std::string_view path) const {
  return code_.IsLoaded() && EqualsIgnoringCase(path, path_);
}

bool CScriptVM::Contains(const ScriptPosition& position) const { return LiesIn(code_, position); }

bool CScriptVM::CouldLoad(std::string_view path, const ScriptPosition& position) const {
  if (IsLoaded(path)) return Contains(position);
  // Another script is read into a local object, so the running one and its position stay as they
  // are.
  ScriptCode code;
  return code.Load(path, capacity_, keys_) && LiesIn(code, position);
}

bool CScriptVM::JumpToScene(int scene) {
  const auto start = code_.GetSceneStart(scene);
  if (start) position_.pc = *start;
  return start.has_value();
}

bool CScriptVM::SeekMessage(int number) { return SeekPast(MessageNumberOf, number); }

bool CScriptVM::SeekSelect(int number) { return SeekPast(ChoiceNumberOf, number); }

bool CScriptVM::SeekPast(std::optional<int> (*numberOf)(const ScriptRecord&), int number) {
  // Searches from the start of the script and not from the pc, and takes the first match. The walk
  // ends at the end marker or a damaged record.
  for (auto record = code_.GetRecord(0); record; record = code_.GetRecord(record->next)) {
    if (numberOf(*record) == number) {
      // Past the record found, so the next Run does not execute it again. Without a match the pc
      // stays.
      position_.pc = record->next;
      return true;
    }
  }
  return false;
}

// Gives the position of the matching case's body, or -1, without moving the pc. A start of -1
// searches from the pc.
int CScriptVM::FindCase(int start, int value) {
  const auto fail = [this](std::string_view error) {
    errors_.Add(error);
    return -1;
  };
  int position = start == -1 ? position_.pc : start;
  if (!InRange(position, code_.GetLength())) return -1;
  // The cases may stand in a block; its opening record is stepped over to reach the first.
  if (const auto open = code_.GetRecord(position); open && open->Is(Control::kOpenBlock)) {
    position = open->next;
  }
  while (position < code_.GetLength()) {
    if (code_.IsEndMarker(position)) return fail(kNoMoreScript);
    const auto record = code_.GetRecord(position);
    if (!record) return fail(kDamaged);
    if (!record->Is(Control::kCase)) {
      errors_.Add("case以外発見");
      // Anything but a case ends the search and is itself the result, although an error is
      // recorded.
      return position;
    }
    if (record->operands.empty()) return fail(kDamaged);
    // The low half is read unsigned, so a negative value matches no case.
    if (static_cast<uint16_t>(record->operands[0]) == value) return record->next;
    if (code_.IsEndMarker(record->next)) return fail("case発見できずA");
    // Skips this case's body to reach the next case. If its end cannot be found, the length ends
    // the loop and the search fails.
    position = FindEndOfBody(record->next).value_or(code_.GetLength());
  }
  return fail("case発見できずB");
}

ScriptYieldCode CScriptVM::Run(int start) {
  if (!code_.IsLoaded()) return ScriptYieldCode::kFailed;
  // Returns before the pc is set, so a start past the end leaves the position alone.
  if (start >= code_.GetLength()) return ScriptYieldCode::kEndOfCode;
  if (start != -1) position_.pc = start;

  while (position_.pc < code_.GetLength()) {
    if (code_.IsEndMarker(position_.pc)) {
      errors_.Add(kNoMoreScript);
      break;
    }
    // The counter is a member and runs on from one Run to the next, so yielding does not restart
    // it.
    if (--recordsUntilCheck_ == 0) {
      recordsUntilCheck_ = kRecordsPerLongRunCheck;
      callback_.OnLongRun();
    }
    const auto record = code_.GetRecord(position_.pc);
    if (!record) return FailAsDamaged();
    // An empty outcome means that the script goes on; a code ends this Run.
    if (const Outcome yield = Execute(*record)) return *yield;
  }
  return ScriptYieldCode::kEndOfCode;
}

CScriptVM::Outcome CScriptVM::Execute(const ScriptRecord& record) {
  // Stepping comes first, so that a callback which moves the script has the last word.
  position_.pc = record.next;
  switch (record.kind) {
    case ScriptRecordKind::kControl:
      return ExecuteControl(record);
    case ScriptRecordKind::kCommand:
    case ScriptRecordKind::kFunction:
      return ExecuteCommandOrFunction(record);
    case ScriptRecordKind::kExpression:
      if (!Evaluate(record)) return FailAsDamaged();
      return {};
    case ScriptRecordKind::kYieldingSystemCommand:
      return ExecuteYieldingSystemCommand(record);
    case ScriptRecordKind::kSystemCommand:
      return ExecuteSystemCommand(record);
    // Labels and unknown kinds need nothing more, as the pc is past them already.
    default:
      return {};
  }
}

CScriptVM::Outcome CScriptVM::ExecuteControl(const ScriptRecord& record) {
  switch (static_cast<Control>(record.code)) {
    case Control::kIf:
      return ExecuteIf(record);
    case Control::kElseIf:
    case Control::kElse:
    case Control::kCase:
      // The flow gets here only from the end of the branch before.
      return GoTo(FindEndOfBody(record.next));
    case Control::kWhile:
      return ExecuteWhile(record);
    case Control::kJump:
      return GoTo(ArgumentOr(record.operands, 0, -1));
    case Control::kCall:
      return ExecuteCall(record);
    case Control::kReturn:
      return ExecuteReturn(record);
    case Control::kEndOfScript:
    case Control::kEndOfSubScript:
    case Control::kEndOfGame:
      // Stays on the end record, so each further Run gives the same code again. The yield points
      // below leave the pc behind them, and the next Run goes on from there.
      position_.pc = record.position;
      return static_cast<ScriptYieldCode>(record.code);
    case Control::kEndOfReplayPart:
    case Control::kYieldPoint:
    case Control::kYieldPoint2:
      return static_cast<ScriptYieldCode>(record.code);
    case Control::kCallScript:
    case Control::kCallScript2:
    case Control::kJumpToScript:
      return ExecuteScriptChange(record);
    // Block markers land here too, so the flow enters and leaves a block by simply running over
    // them.
    default:
      return {};
  }
}

// Walks along the chain until a condition holds, an else comes or the chain ends. A branch that
// was taken later runs into the next elseif or else, which ExecuteControl skips one after another.
CScriptVM::Outcome CScriptVM::ExecuteIf(ScriptRecord branch) {
  while (true) {
    const auto condition = Evaluate(branch);
    if (!condition) return FailAsDamaged();
    // Only values above 0 are true; a negative one counts as false.
    if (*condition > 0) return GoTo(branch.next);

    const auto afterBody = FindEndOfBody(branch.next);
    const auto following = code_.GetRecord(afterBody.value_or(-1));
    if (following && following->Is(Control::kElse)) return GoTo(following->next);
    // The chain may end where the script does. The missing record is then no error, because GoTo
    // accepts the length as a position.
    if (!following || !following->Is(Control::kElseIf)) return GoTo(afterBody);
    branch = *following;
  }
}

CScriptVM::Outcome CScriptVM::ExecuteWhile(const ScriptRecord& record) {
  const auto condition = Evaluate(record);
  if (!condition) return FailAsDamaged();
  // The loop itself comes from the jump at the end of the body, which leads back to this record
  // and its condition.
  return GoTo(*condition > 0 ? record.next : FindEndOfBody(record.next));
}

CScriptVM::Outcome CScriptVM::ExecuteCall(const ScriptRecord& record) {
  ScriptCallStack& calls = position_.calls;
  if (calls.depth >= ScriptCallStack::kMaxDepth) {
    // Back onto the call, so the position shows where it failed.
    position_.pc = record.position;
    return Fail("サブルーチンコールが255段を超えました");
  }
  const auto target = code_.GetJumpTarget(ArgumentOr(record.operands, 0, -1));
  // Pushed only for a valid target, so a damaged call leaves the stack unchanged. From depth 0
  // this fills entry 1, which the return reads before the depth goes back to 0.
  if (target) calls.returnPositions[++calls.depth] = record.next;
  return GoTo(target);
}

CScriptVM::Outcome CScriptVM::ExecuteReturn(const ScriptRecord& record) {
  ScriptCallStack& calls = position_.calls;
  if (calls.depth < 1) {
    position_.pc = record.position;
    return Fail("return without subエラー");
  }
  // Return positions can come in through SetPosition, which does not check them, so GoTo has to.
  return GoTo(calls.returnPositions[calls.depth--]);
}

std::optional<int32_t> CScriptVM::Evaluate(const ScriptRecord& record) {
  // Calculate takes words off the front of its argument, so it gets a copy and the record keeps
  // its operands.
  ScriptArguments words = record.operands;
  return evaluator_.Calculate(words);
}

std::optional<int> CScriptVM::FindEndOfBody(int position) const {
  const auto first = code_.GetRecord(position);
  if (!first) return std::nullopt;
  // A body without a block is a single record: at 100 with length 5 it ends at 105.
  if (!first->Is(Control::kOpenBlock)) return first->next;

  const int distance = ArgumentOr(first->operands, 0);
  // A block has to close after it opens; a distance of 0 or less could send a search back over the
  // same records.
  if (distance <= 0) return std::nullopt;
  // Added in 64 bits, as a damaged distance could overflow an int. A block at 100 with distance 40
  // has its close marker at 140; if that is 3 words long, the body ends at 143.
  const auto close = code_.GetRecord(Saturate(int64_t{position} + distance));
  if (!close) return std::nullopt;
  return close->next;
}

CScriptVM::Outcome CScriptVM::GoTo(std::optional<int> position) {
  // The length is allowed and makes Run end with kEndOfCode; anything beyond it is damage.
  if (!position || *position < 0 || *position > code_.GetLength()) return FailAsDamaged();
  position_.pc = *position;
  return {};
}

ScriptYieldCode CScriptVM::Fail(std::string_view error) {
  errors_.Add(error);
  return ScriptYieldCode::kFailed;
}

ScriptYieldCode CScriptVM::FailAsDamaged() { return Fail(kDamaged); }

}  // namespace hextale
