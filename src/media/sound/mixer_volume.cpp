/*
 * Converts between percent and the mixer's raw master volume. The starting level is kept raw, so
 * that putting it back loses nothing to rounding.
 */
#include "media/sound/mixer_volume.h"

#include "base/arithmetic.h"
#include "media/sound/sound_device.h"

namespace hextale {

// Reading the volume needs mixer_, which is therefore declared first.
CMixerVolume::CMixerVolume(CSoundDevice& device)
    : mixer_(device.GetMixer()), initialVolume_(GetWaveVolume(Scale::kRaw)) {}

void CMixerVolume::SetWaveVolume(int value, Scale scale) {
  if (!mixer_) return;
  if (scale == Scale::kPercent) value = MulDiv(value, AudioMixer::kFullMasterVolume, 100);
  mixer_->SetMasterVolume(value);
}

int CMixerVolume::GetWaveVolume(Scale scale) const {
  if (!mixer_) return 0;
  const int raw = mixer_->GetMasterVolume();
  return scale == Scale::kRaw ? raw : raw * 100 / AudioMixer::kFullMasterVolume;
}

}  // namespace hextale
