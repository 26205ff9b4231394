/*
 * Hands calls to the current one of two channels; Play alone switches to the other. The old
 * channel is then left to fade out by itself, out of reach until another Play comes back to it.
 * Without a mixer both channels stay null, so calls do nothing and answers are false.
 */
#include "media/sound/bgm_player.h"

#include "media/sound/bgm_stream.h"
#include "media/sound/sound_device.h"

namespace hextale {

CBgmPlayer::CBgmPlayer(CSoundDevice& device, int defaultFadeIn, int defaultFadeOut)
    : defaultFadeIn_(defaultFadeIn), defaultFadeOut_(defaultFadeOut) {
  if (AudioMixer* mixer = device.GetMixer()) {
    for (auto& channel : channels_) channel = std::make_unique<CBgmStream>(*mixer);
  }
}

CBgmPlayer::~CBgmPlayer() = default;

bool CBgmPlayer::Play(std::string_view name, int loops, int volume, int fadeIn, int fadeOut) {
  // Comes before the switch, so that the fade-out goes to the channel that was playing.
  Stop(fadeOut);
  current_ = 1 - current_;
  if (fadeIn == kDefaultFade) fadeIn = defaultFadeIn_;
  return Current() && Current()->Play(name, loops, volume, fadeIn);
}

void CBgmPlayer::Stop(int fadeOut) {
  if (Current()) Current()->Stop(fadeOut == kDefaultFade ? defaultFadeOut_ : fadeOut);
}

void CBgmPlayer::Pause() {
  if (Current()) Current()->Pause();
}

void CBgmPlayer::Resume() {
  if (Current()) Current()->Resume();
}

void CBgmPlayer::SetVolume(int percent) {
  if (Current()) Current()->SetVolume(percent);
}

bool CBgmPlayer::IsPlaying() { return Current() && Current()->IsPlaying(); }

}  // namespace hextale
