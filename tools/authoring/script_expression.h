#pragma once

#include <cstdint>
#include <vector>

#include "core/script/script_format.h"

namespace hextale {

/// A script expression, written as in C++: `gold + 2 * bonus >= 100`. Plain ints convert to it.
class ScriptExpr {
 public:
  using Group = ScriptOperatorGroup;

  /// A finished word, or a number that does not fit one and needs a place among the constants.
  struct Element {
    uint32_t word;
    bool isConstant = false;
  };

  ScriptExpr(int32_t value);
  /// Any operator of the script language.
  ScriptExpr(ScriptExpr a, Group group, char character, const ScriptExpr& b);
  /// The language's own `!`, which stores its result when it is given a variable.
  static ScriptExpr NotInPlace(ScriptExpr a);

  /// In reverse Polish order.
  const std::vector<Element>& GetElements() const { return elements_; }

  using Arg = const ScriptExpr&;
  friend ScriptExpr operator+(Arg a, Arg b) { return {a, Group::kPlain, '+', b}; }
  friend ScriptExpr operator-(Arg a, Arg b) { return {a, Group::kPlain, '-', b}; }
  friend ScriptExpr operator*(Arg a, Arg b) { return {a, Group::kPlain, '*', b}; }
  friend ScriptExpr operator/(Arg a, Arg b) { return {a, Group::kPlain, '/', b}; }
  friend ScriptExpr operator%(Arg a, Arg b) { return {a, Group::kPlain, '%', b}; }
  friend ScriptExpr operator&(Arg a, Arg b) { return {a, Group::kPlain, '&', b}; }
  friend ScriptExpr operator^(Arg a, Arg b) { return {a, Group::kPlain, '^', b}; }
  friend ScriptExpr operator|(Arg a, Arg b) { return {a, Group::kPlain, '|', b}; }
  friend ScriptExpr operator&&(Arg a, Arg b) { return {a, Group::kDoubled, '&', b}; }
  friend ScriptExpr operator||(Arg a, Arg b) { return {a, Group::kDoubled, '|', b}; }
  friend ScriptExpr operator<(Arg a, Arg b) { return {a, Group::kStrict, '<', b}; }
  friend ScriptExpr operator>(Arg a, Arg b) { return {a, Group::kStrict, '>', b}; }
  friend ScriptExpr operator<=(Arg a, Arg b) { return {a, Group::kOrEqual, '<', b}; }
  friend ScriptExpr operator>=(Arg a, Arg b) { return {a, Group::kOrEqual, '>', b}; }
  friend ScriptExpr operator==(Arg a, Arg b) { return {a, Group::kOrEqual, '=', b}; }
  friend ScriptExpr operator!=(Arg a, Arg b) { return {a, Group::kOrEqual, '!', b}; }
  friend ScriptExpr operator!(Arg a) { return a == 0; }

 protected:
  explicit ScriptExpr(Element element) : elements_{element} {}

 private:
  std::vector<Element> elements_;
};

/// A script variable, by its number.
class ScriptVar : public ScriptExpr {
 public:
  explicit ScriptVar(int number)
      : ScriptExpr(Element{ScriptWord(ScriptOperand::kVariable, number)}), number_(number) {}

  int GetNumber() const { return number_; }

 private:
  int number_;
};

}  // namespace hextale
