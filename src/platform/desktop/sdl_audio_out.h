#pragma once

#include <memory>

#include "platform/audio_out.h"

namespace hextale {

class AudioMixer;
class Clock;

/// Plays the mixer on the machine's default sound device; null when there is none, which it says
/// in one line on standard error. A device that is lost is replaced by the default one as soon as
/// it opens.
std::unique_ptr<AudioOut> OpenSdlAudioOut(Clock& clock, AudioMixer& mixer);

}  // namespace hextale
