/*
 * Opens the platform's output on the device's own mixer, which must be declared before it.
 */
#include "media/sound/sound_device.h"

#include "platform/platform.h"

namespace hextale {

CSoundDevice::CSoundDevice(bool use3D) : out_(GetPlatform().OpenAudio(mixer_)), use3D_(use3D) {}

}  // namespace hextale
