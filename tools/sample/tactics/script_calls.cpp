/*
 * Lets scripts refer to the game's variables and functions by enum value, looking up the names
 * that the game knows them by.
 */
#include "sample/tactics/script_calls.h"

#include <algorithm>

namespace hextale {

ScriptVar GameVariable(Sample& sample, GameVar variable) {
  // The number of endings has to outlast a play-through.
  const bool isGlobal = variable == GameVar::kEndCount;
  return sample.Variable(GetGameVarName(variable),
                         isGlobal ? VariableScope::kGlobal : VariableScope::kStory);
}

void CallGameFunction(Sample& sample, ScriptBuilder& script, GameFunctionId function,
                      const std::vector<ScriptExpr>& arguments) {
  // The entry found is read at once, so the function must be listed in kGameFunctions.
  const auto& info = *std::ranges::find(kGameFunctions, function, &GameFunctionInfo::id);
  script.Function(sample.Function(info.name), arguments);
}

}  // namespace hextale
