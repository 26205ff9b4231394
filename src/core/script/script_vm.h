#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/script/script_callback.h"
#include "core/script/script_code.h"
#include "core/script/script_error_ring.h"
#include "core/script/script_evaluator.h"
#include "core/script/script_position.h"

namespace hextale {

/// Why a script stopped running.
enum class ScriptYieldCode : int32_t {
  kFailed = -1,  ///< Nothing is loaded, a call or return failed, or the script is damaged.
  kEndOfCode = 10,
  kCommand = 0x11110001,
  kMessage = 0x22220001,
  kWait = 0x22220004,
  kTransition = 0x22220005,
  kSelect = 0x22220006,
  // The rest have the values of their control codes.
  kEndOfScript = 0x55560005,
  kEndOfSubScript = 0x55560006,
  kCallScript = 0x5556000A,
  kEndOfGame = 0x5556000B,
  kEndOfReplayPart = 0x5556000C,
  kYieldPoint = 0x5556000E,
  kYieldPoint2 = 0x55560013,
  kJumpToScript = 0x55560015,
  kCallScript2 = 0x55560016,
};

/// `spt\NAME.spt`.
std::string ScriptPath(std::string_view name);

/// Holds one compiled script and runs it until something has to happen on screen. Errors never stop
/// the program: they go into a ring, and no script makes it read outside the script's own words.
class CScriptVM {
 public:
  static constexpr int kDefaultCapacity = 0x40000;
  /// How many records run between two calls of CScriptCallback::OnLongRun.
  static constexpr int kRecordsPerLongRunCheck = 4096;

  /// `capacity` is the number of words at which a file is cut.
  explicit CScriptVM(CScriptCallback& callback, ScriptKeys keys = {},
                     int capacity = kDefaultCapacity);
  CScriptVM(const CScriptVM&) = delete;
  CScriptVM& operator=(const CScriptVM&) = delete;

  /// Stands at the start of that script, which is not read again if it is the loaded one. After a
  /// failure the VM keeps the script that it held, and stands at its start.
  bool Load(std::string_view path);
  /// Back to the start, outside any subroutine.
  void Restart();

  /// Runs from `start`, or from where it stands, until the script yields. Allocates nothing.
  ScriptYieldCode Run(int start = -1);

  int GetPC() const { return position_.pc; }
  void SetPC(int pc) { position_.pc = pc; }
  const ScriptPosition& GetPosition() const { return position_; }
  /// Takes any values, such as those of a damaged save.
  void SetPosition(const ScriptPosition& position);
  /// Whether the position, and all that it returns to, lies in the loaded script.
  bool Contains(const ScriptPosition& position) const;
  /// Whether Load would succeed, with a script that contains the position. Only another script
  /// than the loaded one is read.
  bool CouldLoad(std::string_view path, const ScriptPosition& position) const;

  // These leave the position alone when they give false.
  bool JumpToScene(int scene);
  /// Goes to the record after the message, or the choice, with that number.
  bool SeekMessage(int number);
  bool SeekSelect(int number);

  /// In the select block at `start` (-1: where the script stands), the position of the body of the
  /// case with that value; without such a case, that of the block's end. -1 on an error.
  int FindCase(int start, int value);

  /// Empty for an index outside the script.
  std::string_view GetString(int index) const { return code_.GetString(index).value_or(""); }

  const ScriptErrorRing& GetErrors() const { return errors_; }

 private:
  /// What a record leads to: a yield, or nothing to go on with the next one.
  using Outcome = std::optional<ScriptYieldCode>;

  /// Whether Load would take the script from memory.
  bool IsLoaded(std::string_view path) const;

  Outcome Execute(const ScriptRecord& record);
  Outcome ExecuteControl(const ScriptRecord& record);
  Outcome ExecuteIf(ScriptRecord branch);
  Outcome ExecuteWhile(const ScriptRecord& record);
  Outcome ExecuteCall(const ScriptRecord& record);
  Outcome ExecuteReturn(const ScriptRecord& record);
  Outcome ExecuteScriptChange(const ScriptRecord& record);
  Outcome ExecuteCommandOrFunction(const ScriptRecord& record);
  Outcome ExecuteYieldingSystemCommand(const ScriptRecord& record);
  Outcome ExecuteSelect(const ScriptRecord& record);
  Outcome ExecuteSystemCommand(const ScriptRecord& record);
  Outcome ExecuteVoice(const ScriptRecord& record);

  /// Calls back with what a record holds; `then` is the outcome unless one of the two is missing.
  Outcome Send(const ScriptRecord& record, std::optional<ScriptArguments> operands,
               std::optional<std::string_view> text = "", Outcome then = {});
  std::optional<int32_t> Evaluate(const ScriptRecord& record);
  /// The position after the record at `position`, or after the block that this record opens.
  std::optional<int> FindEndOfBody(int position) const;
  Outcome GoTo(std::optional<int> position);
  bool SeekPast(std::optional<int> (*numberOf)(const ScriptRecord&), int number);
  ScriptYieldCode Fail(std::string_view error);
  ScriptYieldCode FailAsDamaged();

  CScriptCallback& callback_;
  ScriptKeys keys_;
  int capacity_;
  std::string path_;
  ScriptCode code_;
  ScriptPosition position_;
  ScriptErrorRing errors_;
  ScriptEvaluator evaluator_{callback_, code_, errors_};
  /// Counts across runs too: a script may also spin by yielding and being run again at once.
  int recordsUntilCheck_ = kRecordsPerLongRunCheck;
};

}  // namespace hextale
