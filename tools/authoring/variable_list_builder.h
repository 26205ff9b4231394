#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "authoring/list_builder.h"
#include "authoring/script_expression.h"

namespace hextale {

enum class VariableScope {
  kWork,    ///< 0-99: survives a new game.
  kStory,   ///< 100-199 and 300-999: cleared by a new game.
  kGlobal,  ///< 200-299: kept in the system file.
};

/// Gives script variables their numbers, for `spt\var.fxf`. It starts with the names that the
/// engine looks up, such as "rnd" and "date".
class VariableListBuilder {
 public:
  VariableListBuilder();

  /// The variable with that name. A new name takes the scope's first free number.
  ScriptVar Add(std::string_view name, VariableScope scope = VariableScope::kStory);
  /// Names a variable whose number is fixed.
  ScriptVar AddAt(std::string_view name, int number);

  /// The file, with a made-up name for each variable that has none.
  Bytes Build() const;

 private:
  std::vector<std::string> names_;
};

}  // namespace hextale
