// English for the game's printer, in which every character fills one cell and nothing wraps by
// itself. Texts here are UTF-8 and may hold '#' escapes.
#pragma once

#include <string>
#include <string_view>

namespace hextale {

/// Breaks the text at blanks into lines of at most `columns` cells, which end in CR LF as a
/// script's do; a '\n' breaks it too. Opening quotation marks are turned the right way round.
std::string WrapProse(std::string_view text, int columns);

/// The text in two-byte characters. That is how to write what the game measures in pairs of bytes
/// (the player's and the speakers' names), and a cell of a list that has blanks or commas in it.
std::string ToFullWidth(std::string_view text);

}  // namespace hextale
