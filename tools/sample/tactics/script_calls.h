// How the sample's scripts reach the tactics game.
#pragma once

#include <vector>

#include "game/data/script_names.h"
#include "sample/sample.h"

namespace hextale {

ScriptVar GameVariable(Sample& sample, GameVar variable);

void CallGameFunction(Sample& sample, ScriptBuilder& script, GameFunctionId function,
                      const std::vector<ScriptExpr>& arguments = {});

}  // namespace hextale
