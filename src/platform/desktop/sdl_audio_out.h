#pragma once

#include <memory>

#include "platform/audio_out.h"

namespace hextale {

class AudioMixer;

/// Plays the mixer on the machine's default sound device; null when there is none.
std::unique_ptr<AudioOut> OpenSdlAudioOut(AudioMixer& mixer);

}  // namespace hextale
