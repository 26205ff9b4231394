#pragma once

namespace hextale {

class Sample;

/// The way from the start of the program to the title: two logos, an opening, and the menu.
void WriteStartupScreens(Sample& sample);

}  // namespace hextale
