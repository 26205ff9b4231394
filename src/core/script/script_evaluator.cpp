/*
 * Evaluates one expression at a time, either a lone operand or a formula in reverse Polish order.
 * A formula pushes its operands unread; each operator then reads what it needs, and either writes
 * a variable through the callback or puts its result back on the stack as another operand. Errors
 * go to the ring and make the formula 0, while a missing constant sets lacksConstant_, which
 * leaves the expression without a value. The stack and that flag are shared state, so a callback
 * must not start another evaluation on the same object.
 */
#include "core/script/script_evaluator.h"

#include "base/arithmetic.h"
#include "core/script/script_code.h"
#include "core/script/script_error_ring.h"
#include "core/script/script_variables.h"

namespace hextale {
namespace {

using Group = ScriptOperatorGroup;

constexpr int32_t kLargestNarrowValue = 0x7FFF;

/// What the highest four bits of a word make of it.
enum class WordClass { kVariable = 0x8, kValue = 0x9, kOperator = 0xA, kRaw = 0xC, kRaw2 = 0xD };

WordClass ClassOf(uint32_t word) { return static_cast<WordClass>(word >> 28); }
ScriptOperand KindOf(uint32_t operand) { return static_cast<ScriptOperand>(operand >> 16); }
int NumberOf(uint32_t operand) { return static_cast<uint16_t>(operand); }

/// -1 for an operand that is no variable.
int GetVariableIndex(uint32_t operand) {
  // Numbers, constants and temporaries give -1, which is how the operators tell what can be
  // assigned to.
  return KindOf(operand) == ScriptOperand::kVariable ? NumberOf(operand) : -1;
}

struct GroupRules {
  Group group;
  std::string_view characters;
  std::string_view tooFewOperands;
  std::string_view unknownCharacter;
};

// The characters that each group accepts. Plain '!' is not among them, because Apply handles it
// before as the one operator with a single operand.
constexpr GroupRules kGroups[] = {
    {Group::kPlain, "=+-*/%&^|", "代入演算エラー(パラメータ不足)", "不当な演算子エラー1"},
    {Group::kAssigning, "=!+-*/%&^|", "代入演算エラー(パラメータ不足)", "不当な演算子エラー2"},
    {Group::kDoubled, "&|^=", "演算エラー(パラメータ不足)4", "不当な演算子エラー3"},
    {Group::kStrict, "<>", "演算エラー(パラメータ不足)5", "不当な演算子エラー4"},
    {Group::kOrEqual, "<>=!", "演算エラー(パラメータ不足)6", "不当な演算子エラー5"},
};

const GroupRules* FindRules(Group group) {
  for (const GroupRules& rules : kGroups) {
    if (rules.group == group) return &rules;
  }
  return nullptr;
}

int32_t Arithmetic(char character, int32_t a, int32_t b) {
  switch (character) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    case '/':
      return Divide(a, b);
    case '%':
      return Remainder(a, b);
    case '&':
      return a & b;
    case '^':
      return a ^ b;
    // Apply has checked the character already, so only '|' is left.
    default:
      return a | b;
  }
}

int32_t Combine(Group group, char character, int32_t a, int32_t b) {
  if (group == Group::kPlain) return Arithmetic(character, a, b);
  switch (character) {
    case '=':
      return a == b;
    case '!':
      return a != b;
    case '<':
      return group == Group::kStrict ? a < b : a <= b;
    case '>':
      return group == Group::kStrict ? a > b : a >= b;
    default:
      // Doubled operators work on truth values: 2 && 4 gives 1, where 2 & 4 gives 0.
      return Arithmetic(character, a != 0, b != 0);
  }
}

}  // namespace

std::optional<int32_t> ScriptEvaluator::Calculate(ScriptArguments& words) {
  if (words.empty()) return std::nullopt;
  lacksConstant_ = false;
  int32_t value = 0;
  if (static_cast<uint32_t>(words[0]) == kScriptExpressionMarker) {
    constexpr int kHeadWords = 2;
    const int count = ArgumentOr(words, 1, -1);
    // A count that runs past the words is refused before anything is evaluated, and `words` stays
    // where it was.
    if (count < 0 || count > std::ssize(words) - kHeadWords) return std::nullopt;
    value = CalculateFormula(words.subspan(kHeadWords, count));
    words = words.subspan(kHeadWords + count);
  } else {
    value = CalculateSingle(words[0]);
    words = words.subspan(1);
  }
  // Tested last, so `words` has moved past the expression even when it has no value.
  if (lacksConstant_) return std::nullopt;
  return value;
}

int32_t ScriptEvaluator::CalculateSingle(uint32_t operand) {
  switch (ClassOf(operand)) {
    case WordClass::kVariable:
      return callback_.GetSystemVar(NumberOf(operand));
    case WordClass::kRaw:
    case WordClass::kRaw2:
      // The whole word is the value, with its class bits: 0xC0000001 is -1073741823.
      return static_cast<int32_t>(operand);
    default:
      return GetOperandValue(operand);
  }
}

int32_t ScriptEvaluator::CalculateFormula(ScriptArguments elements) {
  depth_ = 0;
  for (const uint32_t element : elements) {
    const WordClass wordClass = ClassOf(element);
    const bool isOperand = wordClass == WordClass::kVariable || wordClass == WordClass::kValue;
    // The first failure ends the formula, but assignments made before it stay.
    if (!(isOperand ? Push(element) : Apply(element))) return 0;
  }
  if (depth_ > 1) errors_.Add("ポーランド演算スタックがへんです");
  // For 2 3 4 + * the stack goes from 2, 3, 4 to 2, 7 and then to 14. An empty formula is 0
  // without an error.
  return depth_ == 1 ? GetOperandValue(stack_[0]) : 0;
}

int32_t ScriptEvaluator::GetOperandValue(uint32_t operand) {
  const int number = NumberOf(operand);
  switch (KindOf(operand)) {
    case ScriptOperand::kVariable:
      // Number 0x8005 is the value 5, and no variable is read.
      if (number & kImmediateVariableBit) return number & ~kImmediateVariableBit;
      return kSystemVariables.Contains(number) ? callback_.GetSystemVar(number)
                                               : callback_.GetVar(number);
    case ScriptOperand::kNumber:
      return static_cast<int16_t>(number);
    case ScriptOperand::kConstant: {
      const auto constant = code_.GetIntConstant(number);
      // The flag is needed because the 0 returned below could also be a real constant.
      if (!constant) lacksConstant_ = true;
      return constant.value_or(0);
    }
    case ScriptOperand::kWideTemporary:
      // The remainder keeps the index inside the array even when the script itself contains such a
      // word.
      return wideTemporaries_[number % kStackSize];
  }
  errors_.Add("変数でも数値でもにゃいのに・・・");
  return 0;
}

bool ScriptEvaluator::Push(uint32_t operand) {
  stack_[depth_++] = operand;
  // Filling the last slot already fails, so the next push can never write past the array.
  if (depth_ == kStackSize) return Fail("計算式が複雑すぎますにゃ");
  return true;
}

bool ScriptEvaluator::Apply(uint32_t element) {
  if (ClassOf(element) != WordClass::kOperator) return Fail("計算式につかえないものがあります");
  const auto group = static_cast<Group>(element >> 16);
  const auto character = static_cast<char>(element);
  if (group == Group::kPlain && character == '!') return ApplyNot();

  const GroupRules* rules = FindRules(group);
  if (!rules) return Fail("存在しにゃいかつかえない演算子です");
  if (depth_ < 2) return Fail(rules->tooFewOperands);
  if (rules->characters.find(character) == std::string_view::npos) {
    return Fail(rules->unknownCharacter);
  }
  // '=' assigns only in the plain group and compares in the others. The other characters assign
  // only in the assigning group, as in +=.
  const bool assigns = character == '=' ? group == Group::kPlain : group == Group::kAssigning;
  return assigns ? ApplyAssignment(group, character) : ApplyBinary(group, character);
}

bool ScriptEvaluator::ApplyNot() {
  if (depth_ < 1) return Fail("単項演算エラー(パラメータ不足)");
  const uint32_t operand = stack_[depth_ - 1];
  const int32_t value = GetOperandValue(operand) == 0;
  if (const int variable = GetVariableIndex(operand); variable >= 0) {
    // Negating a variable changes the variable itself and leaves it on the stack; any other
    // operand is replaced by the result.
    callback_.SetVar(variable, value);
  } else {
    ReplaceTop(value);
  }
  return true;
}

bool ScriptEvaluator::ApplyAssignment(Group group, char character) {
  const uint32_t source = stack_[--depth_];
  // The target stays on the stack as the result, so assignments chain: in a b 5 = = first b
  // becomes 5, then a takes the value of b.
  const uint32_t target = stack_[depth_ - 1];
  const int variable = GetVariableIndex(target);
  if (variable < 0) return Fail("代入演算エラー(変数以外に代入しています)");

  int32_t value = 0;
  if (group == Group::kPlain) {
    value = GetOperandValue(source);
  } else if (character == '!') {
    value = GetOperandValue(source) == 0;
  } else {
    const int32_t old = GetOperandValue(target);
    value = Arithmetic(character, old, GetOperandValue(source));
  }
  // Keeps a missing constant from being stored as 0. No error is recorded here; Calculate gives no
  // value.
  if (lacksConstant_) return false;
  callback_.SetVar(variable, value);
  return true;
}

bool ScriptEvaluator::ApplyBinary(Group group, char character) {
  const int32_t a = GetOperandValue(stack_[depth_ - 2]);
  const int32_t b = GetOperandValue(stack_[depth_ - 1]);
  // Both operands are read by now, so the result can take the slot of `a`, along with that slot's
  // wide temporary.
  --depth_;
  ReplaceTop(Combine(group, character, a, b));
  return true;
}

bool ScriptEvaluator::Fail(std::string_view error) {
  errors_.Add(error);
  return false;
}

void ScriptEvaluator::ReplaceTop(int32_t value) {
  const int top = depth_ - 1;
  if (value >= -kLargestNarrowValue && value <= kLargestNarrowValue) {
    stack_[top] = ScriptWord(ScriptOperand::kNumber, value);
  } else {
    // A value such as 40000 does not fit an operand's low half. Each stack slot has its own
    // temporary, so two values on the stack never share one.
    wideTemporaries_[top] = value;
    stack_[top] = ScriptWord(ScriptOperand::kWideTemporary, top);
  }
}

}  // namespace hextale
