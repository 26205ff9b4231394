// The sample's system menu, and the screens that it leads to.
#pragma once

namespace hextale {

class Sample;

void WriteSystemMenu(Sample& sample);
void WriteSaveAndLoadScreens(Sample& sample);
void WriteConfigScreen(Sample& sample);

}  // namespace hextale
