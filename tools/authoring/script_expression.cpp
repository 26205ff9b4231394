/*
 * Keeps expressions as flat lists in reverse Polish order, with the operands before their
 * operator: `gold + 2` becomes gold, 2, +.
 */
#include "authoring/script_expression.h"

namespace hextale {

// A value outside -32768 to 32767, such as 40000, is kept whole and marked as a constant.
ScriptExpr::ScriptExpr(int32_t value)
    : ScriptExpr(value == static_cast<int16_t>(value)
                     ? Element{ScriptWord(ScriptOperand::kNumber, value)}
                     : Element{static_cast<uint32_t>(value), true}) {}

ScriptExpr::ScriptExpr(ScriptExpr a, Group group, char character, const ScriptExpr& b)
    : elements_(std::move(a.elements_)) {
  elements_.insert(elements_.end(), b.elements_.begin(), b.elements_.end());
  elements_.push_back({ScriptWord(group, character)});
}

ScriptExpr ScriptExpr::NotInPlace(ScriptExpr a) {
  a.elements_.push_back({ScriptWord(Group::kPlain, '!')});
  return a;
}

}  // namespace hextale
