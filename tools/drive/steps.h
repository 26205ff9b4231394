#pragma once

#include <iosfwd>
#include <string>

namespace hextale {

class Player;

/// Plays a steps file, a step a line; steps.cpp lists them. What steps print goes to `out`.
/// Gives the first step that failed, with its place and the reason, or an empty text.
std::string RunSteps(Player& player, const std::string& path, std::ostream& out);

}  // namespace hextale
