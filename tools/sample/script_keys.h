#pragma once

#include "authoring/script_assembler.h"

namespace hextale {

/// What all scripts of the sample are scrambled with.
inline constexpr ScriptKeys kSampleScriptKeys{
    .start = 0x48657821, .keyStep = 0x9E3779B9, .addStep = 0x7A1E};

}  // namespace hextale
