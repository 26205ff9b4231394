#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/script/script_callback.h"

namespace hextale {

class ScriptCode;
class ScriptErrorRing;

/// Evaluates a script's expressions. A malformed formula is recorded as an error and has the value
/// 0; one that points outside its script has no value at all.
class ScriptEvaluator {
 public:
  ScriptEvaluator(CScriptCallback& callback, const ScriptCode& code, ScriptErrorRing& errors)
      : callback_(callback), code_(code), errors_(errors) {}

  /// Evaluates the expression with which `words` begins, and takes it off their front.
  std::optional<int32_t> Calculate(ScriptArguments& words);

 private:
  static constexpr int kStackSize = 256;

  int32_t CalculateSingle(uint32_t operand);
  int32_t CalculateFormula(ScriptArguments elements);
  int32_t GetOperandValue(uint32_t operand);

  // These give false after recording an error.
  bool Push(uint32_t operand);
  bool Apply(uint32_t element);
  bool ApplyNot();
  bool ApplyAssignment(ScriptOperatorGroup group, char character);
  bool ApplyBinary(ScriptOperatorGroup group, char character);
  bool Fail(std::string_view error);

  void ReplaceTop(int32_t value);

  CScriptCallback& callback_;
  const ScriptCode& code_;
  ScriptErrorRing& errors_;
  /// Holds operands and not values: a variable is read only when an operator needs it.
  std::array<uint32_t, kStackSize> stack_{};
  std::array<int32_t, kStackSize> wideTemporaries_{};
  int depth_ = 0;
  bool lacksConstant_ = false;
};

}  // namespace hextale
