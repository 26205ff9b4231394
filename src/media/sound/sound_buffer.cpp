/*
 * Wraps one mixer voice, which Create replaces and the other calls use if it is there. The
 * position is only stored, and Play turns it into a 3D place or a pan.
 */
#include "media/sound/sound_buffer.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "media/sound/sound_device.h"
#include "media/sound/wave_buffer.h"

namespace hextale {

CSoundBuffer::CSoundBuffer(CSoundDevice& device, Placement placement)
    : mixer_(device.GetMixer()), placement_(device.Uses3D() ? placement : Placement::kPan) {}

bool CSoundBuffer::Create(ByteView pcm, PcmFormat format) {
  voice_.reset();
  // Drops an incomplete last group of four bytes: 10 bytes become 8, and fewer than 4 count as
  // empty.
  pcm = pcm.first(pcm.size() / 4 * 4);
  if (!mixer_ || pcm.empty() || !format.IsPlayable()) return false;
  voice_ = std::make_unique<MixerVoice>(*mixer_, format, pcm);
  position_ = {};
  return true;
}

bool CSoundBuffer::Create(const CWaveBuffer& wave) {
  return Create(wave.GetPcm(), wave.GetFormat());
}

void CSoundBuffer::SetVolume(int percent) {
  if (voice_) voice_->SetLevel(LevelOfPercent(std::clamp(percent, 0, 100)));
}

bool CSoundBuffer::Play(bool loop) {
  if (!voice_) return false;
  if (placement_ == Placement::k3D) {
    voice_->SetPosition(position_);
  } else {
    // The mixer takes the pan in hundredths of a decibel: -2.5 becomes -250.
    voice_->SetPan(RoundToInt(position_.x * 100.0));
  }
  voice_->Play(loop);
  return true;
}

void CSoundBuffer::Stop() {
  if (voice_) voice_->Stop();
}

}  // namespace hextale
