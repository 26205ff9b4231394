// The think routine's reasoning, as debug lines. The labels are UTF-8.
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "game/data/unit_records.h"
#include "platform/platform.h"

namespace hextale {

inline void NoteThought(std::string_view label) { DebugLine(Cp932(label)); }

inline void NoteThought(std::string_view label, int number) {
  NoteThought(fmt::format("{} = {}", label, number));
}

inline void NoteThought(std::string_view label, Cell cell) {
  NoteThought(fmt::format("{} ({}, {})", label, cell.x, cell.y));
}

}  // namespace hextale
