#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/script/script_format.h"

namespace hextale {

/// The operands of a system command, or the arguments of a command or function.
using ScriptArguments = std::span<const int32_t>;

/// The argument, or `fallback` when the script gave fewer.
constexpr int32_t ArgumentOr(ScriptArguments arguments, size_t index, int32_t fallback = 0) {
  return index < arguments.size() ? arguments[index] : fallback;
}

/// A choice that a script offers. Its texts are indices for CScriptVM::GetString.
struct ScriptChoice {
  ScriptArguments questionRows;  ///< Each of these texts starts with a marker byte.
  ScriptArguments choices;
  int32_t number = 0;
  int32_t timeLimit = 0;      ///< Milliseconds; 0 is none, and below 0 names a variable.
  int32_t timeOutChoice = 0;  ///< From 1; 0 when the script names none.
};

/// Everything that a script does beyond control flow and arithmetic. Operands and texts point into
/// the script, so they last until its VM loads another.
class CScriptCallback {
 public:
  virtual ~CScriptCallback() = default;

  virtual void SystemCommand(SystemCommandCode code, ScriptArguments operands,
                             std::string_view text) = 0;
  virtual void CmdSelect(const ScriptChoice& choice) = 0;
  /// Comes right before each SystemCommandCode::kVoice.
  virtual void SetVoiceFileName(std::string_view name) = 0;

  /// The script yields after a command, and goes on after a function.
  virtual void Command(int number, ScriptArguments arguments) = 0;
  virtual void Function(int number, ScriptArguments arguments) = 0;

  virtual int32_t GetVar(int number) const = 0;
  /// Like GetVar, but the named system variables answer with their computed values.
  virtual int32_t GetSystemVar(int number) = 0;
  virtual void SetVar(int number, int32_t value) = 0;

  /// Comes every few thousand records that run, yields or not, so that a script that never yields
  /// cannot keep the program from closing. It may unwind the running thread.
  virtual void OnLongRun() {}
};

}  // namespace hextale
