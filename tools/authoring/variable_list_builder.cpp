/*
 * Gives script variables their numbers by keeping one name per number, where an empty string marks
 * a free one. The constructor places the engine's names first, and later additions work around
 * them. Add looks for the name and then for a free number of the scope, while AddAt claims a given
 * number. Either ends the program if it cannot give the name a number. Build lists the names in
 * number order, so a name's position is its number.
 */
#include "authoring/variable_list_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "core/script/script_variables.h"

namespace hextale {
namespace {

// The order matters, as the names get consecutive numbers: "rnd" is 60, "date" 61 and
// "listenbgmnumber" 97. More than 40 names would run past the work variables, which end at 99.
constexpr std::string_view kEngineNames[] = {"rnd",
                                             "date",
                                             "year",
                                             "week",
                                             "holiday",
                                             "systemyear",
                                             "systemmonth",
                                             "systemday",
                                             "systemhour",
                                             "systemminute",
                                             "systemsecond",
                                             "systemweek",
                                             "systemmillisecond",
                                             "mode",
                                             "direct3d",
                                             "pixelshader",
                                             "vertexshader",
                                             "mousex",
                                             "mousey",
                                             "trig1",
                                             "trig2",
                                             "trig3",
                                             "click1",
                                             "click2",
                                             "click3",
                                             "wheel",
                                             "expmode1",
                                             "expmode2",
                                             "expmode3",
                                             "expmode4",
                                             "expmode5",
                                             "expcheck1",
                                             "expcheck2",
                                             "expcheck3",
                                             "expcheck4",
                                             "expcheck5",
                                             "listenbgmmode",
                                             "listenbgmnumber"};

/// The numbers below stay free for variables whose number is fixed.
constexpr int kFirstEngineVariable = 60;

// Story is what the other two ranges leave over, which is why it comes in two parts: 150 is story,
// 250 global and 300 story again.
VariableScope ScopeOf(int number) {
  if (kSystemVariables.Contains(number)) return VariableScope::kWork;
  return kGlobalVariables.Contains(number) ? VariableScope::kGlobal : VariableScope::kStory;
}

// Never returns, so Add can end with this call and without a value.
[[noreturn]] void RefuseVariable(std::string_view name) {
  fmt::print(stderr, "no free number for the variable {}\n", name);
  std::exit(EXIT_FAILURE);
}

}  // namespace

VariableListBuilder::VariableListBuilder() : names_(kAllVariables.count) {
  std::ranges::copy(kEngineNames, names_.begin() + kFirstEngineVariable);
}

ScriptVar VariableListBuilder::Add(std::string_view name, VariableScope scope) {
  // A known name keeps its number even if another scope is asked for: Add("rnd") gives 60,
  // although the default scope is story.
  if (const auto known = std::ranges::find(names_, name); known != names_.end()) {
    return ScriptVar(static_cast<int>(known - names_.begin()));
  }
  // Goes upwards, so the first story variable of a new builder gets 100 and the next 101. After
  // 199 the search passes over the global range to 300.
  for (int number = 0; number < kAllVariables.count; ++number) {
    if (names_[number].empty() && ScopeOf(number) == scope) return AddAt(name, number);
  }
  RefuseVariable(name);
}

ScriptVar VariableListBuilder::AddAt(std::string_view name, int number) {
  std::string& slot = names_.at(number);
  // Giving a number the name it already has changes nothing, so a repeated call is fine. A
  // different name is refused.
  if (!slot.empty() && slot != name) RefuseVariable(name);
  slot = name;
  return ScriptVar(number);
}

Bytes VariableListBuilder::Build() const {
  ListBuilder list;
  for (size_t i = 0; i < names_.size(); ++i) {
    // A variable without a name still needs its cell, or all later ones would move to lower
    // numbers. Number 5 becomes "var5" in the file only; its slot stays free for Add.
    list.AddCell(names_[i].empty() ? fmt::format("var{}", i) : names_[i]);
  }
  return list.Build(/*invert=*/true);
}

}  // namespace hextale
