#pragma once

namespace hextale {

class Sample;

// What the message screen has room for.
inline constexpr int kStoryColumns = 46;
inline constexpr int kWindowTextLines = 4;

/// The settings and pictures of the message screen, the choice screen and the backlog.
void WriteStoryScreens(Sample& sample);

}  // namespace hextale
