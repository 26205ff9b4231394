#pragma once

namespace hextale {

class Sample;

/// `vaw\se` and its list.
void WriteSoundEffects(Sample& sample);

/// `vaw\sys` and its list.
void WriteSystemSounds(Sample& sample);

}  // namespace hextale
