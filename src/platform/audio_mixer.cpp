/*
 * Sums the playing voices in floating point and turns the sum into 16-bit output. One mutex in the
 * mixer guards it and its voices, so a setter called from another thread takes effect between two
 * blocks, not within one. AddTo, Advance and GetFrameCount take no lock themselves and rely on the
 * caller holding it. A voice is in the mixer's list from the end of its constructor to its
 * destructor.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/clock.h"

namespace hextale {
namespace {

// A level of -2000 gives 0.1 and -1000 about 0.32; levels above 0 do not amplify, and the lowest
// gives true silence.
float GainOfLevel(int level) {
  if (level <= kSilentLevel) return 0;
  return std::pow(10.0f, std::min(level, 0) / 2000.0f);
}

std::vector<int16_t> ToSamples(PcmFormat format, ByteView pcm) {
  // The division drops an incomplete last frame.
  std::vector<int16_t> samples(pcm.size() / format.GetFrameBytes() * format.channels);
  if (format.bitsPerSample == 8) {
    // Eight-bit samples are unsigned around 128: 0 becomes -32768, 255 becomes 32512.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((pcm[i] - 128) * 256);
  } else if (!samples.empty()) {
    std::memcpy(samples.data(), pcm.data(), samples.size() * sizeof(int16_t));
  }
  return samples;
}

}  // namespace

void AudioMixer::Mix(std::span<int16_t> out) {
  const std::lock_guard lock(mutex_);
  sum_.assign(out.size(), 0);
  for (MixerVoice* voice : voices_) {
    if (!voice->playing_) continue;
    // AddTo reads from the cursor without moving it, so Advance has to come second.
    voice->AddTo(sum_);
    voice->Advance(std::ssize(out) / kMixFormat.channels);
  }
  const float master = float(masterVolume_) / kFullMasterVolume;
  for (size_t i = 0; i < out.size(); ++i) {
    // Clipped only after summing, so loud voices may still cancel out.
    out[i] = int16_t(std::lrint(std::clamp<float>(sum_[i] * master, INT16_MIN, INT16_MAX)));
  }
}

void AudioMixer::Skip(int64_t frames) {
  const std::lock_guard lock(mutex_);
  for (MixerVoice* voice : voices_) {
    if (voice->playing_) voice->Advance(frames);
  }
}

void AudioMixer::SetMasterVolume(int volume) {
  const std::lock_guard lock(mutex_);
  masterVolume_ = std::clamp(volume, 0, kFullMasterVolume);
}

int AudioMixer::GetMasterVolume() const {
  const std::lock_guard lock(mutex_);
  return masterVolume_;
}

MixerVoice::MixerVoice(AudioMixer& mixer, PcmFormat format, ByteView pcm)
    : mixer_(mixer), format_(format), samples_(ToSamples(format, pcm)) {
  const std::lock_guard lock(mixer_.mutex_);
  mixer_.voices_.push_back(this);
}

MixerVoice::~MixerVoice() {
  const std::lock_guard lock(mixer_.mutex_);
  std::erase(mixer_.voices_, this);
}

void MixerVoice::Play(bool loop) {
  const std::lock_guard lock(mixer_.mutex_);
  // An empty voice must not play: when looping, Advance would divide by its length of 0.
  playing_ = !samples_.empty();
  looping_ = loop;
}

void MixerVoice::Stop() {
  const std::lock_guard lock(mixer_.mutex_);
  playing_ = false;
}

void MixerVoice::Rewind() {
  const std::lock_guard lock(mixer_.mutex_);
  cursor_ = 0;
}

bool MixerVoice::IsPlaying() const {
  const std::lock_guard lock(mixer_.mutex_);
  return playing_;
}

void MixerVoice::SetLevel(int level) {
  const std::lock_guard lock(mixer_.mutex_);
  gain_ = GainOfLevel(level);
}

void MixerVoice::SetPan(int pan) {
  pan = std::clamp(pan, kSilentLevel, -kSilentLevel);
  SetSideGains(GainOfLevel(-pan), GainOfLevel(pan));
}

void MixerVoice::SetPosition(SoundPosition position) {
  // At least 1, so that a near sound gets no louder and the divisions are defined. With x = 2 and
  // the rest 0, balance is 1, left 0 and right 0.5.
  const float distance = std::max(1.0f, std::hypot(position.x, position.y, position.z));
  const float balance = position.x / distance;
  SetSideGains(std::min(1.0f, 1 - balance) / distance, std::min(1.0f, 1 + balance) / distance);
}

void MixerVoice::SetSideGains(float left, float right) {
  const std::lock_guard lock(mixer_.mutex_);
  leftGain_ = left;
  rightGain_ = right;
}

void MixerVoice::Write(int firstFrame, std::span<const int16_t> samples) {
  const std::lock_guard lock(mixer_.mutex_);
  const int first = firstFrame * format_.channels;
  assert(first + samples.size() <= samples_.size());
  std::ranges::copy(samples, samples_.begin() + first);
}

void MixerVoice::Queue(std::span<const int16_t> samples) {
  const std::lock_guard lock(mixer_.mutex_);
  // A stopped voice gives up all its samples, a playing one just those before the cursor, whose
  // fraction of a frame is kept below.
  const int64_t playedFrames = playing_ ? cursor_ / kCursorUnit : GetFrameCount();
  samples_.erase(samples_.begin(), samples_.begin() + playedFrames * format_.channels);
  samples_.insert(samples_.end(), samples.begin(), samples.end());
  cursor_ %= kCursorUnit;
  playing_ = !samples_.empty();
  looping_ = false;
}

void MixerVoice::NotifyAt(int frame, Event& event, uint32_t flags) {
  const std::lock_guard lock(mixer_.mutex_);
  marks_.push_back({frame * kCursorUnit, &event, flags});
}

void MixerVoice::AddTo(std::span<float> sum) const {
  const int64_t frames = GetFrameCount();
  const int channels = format_.channels;
  const float gains[] = {gain_ * leftGain_, gain_ * rightGain_};
  int64_t cursor = cursor_;
  for (size_t i = 0; i + 1 < sum.size(); i += 2, cursor += format_.sampleRate) {
    if (cursor >= frames * kCursorUnit) {
      if (!looping_) return;
      cursor %= frames * kCursorUnit;
    }
    const int64_t frame = cursor / kCursorUnit;
    // The last frame blends into the first when looping, and into itself otherwise.
    const int64_t next = frame + 1 < frames ? frame + 1 : looping_ ? 0 : frame;
    const float weight = float(cursor % kCursorUnit) / kCursorUnit;
    for (int side = 0; side < 2; ++side) {
      const int channel = std::min(side, channels - 1);
      const float from = samples_[frame * channels + channel];
      const float to = samples_[next * channels + channel];
      sum[i + side] += (from + (to - from) * weight) * gains[side];
    }
  }
}

void MixerVoice::Advance(int64_t outputFrames) {
  const int64_t length = GetFrameCount() * kCursorUnit;
  const int64_t end = cursor_ + outputFrames * format_.sampleRate;
  for (const Mark& mark : marks_) {
    // The block covers cursor_ up to but not including end, so a mark on the border of two blocks
    // is raised once. When looping with length 1000, cursor 900 and end 1100, marks at 950 and 50
    // are raised, one at 150 is not.
    const bool isAhead = mark.cursor >= cursor_;
    const bool passed = isAhead ? mark.cursor < end : looping_ && mark.cursor + length < end;
    // This runs under the mixer's mutex, so Set must not call back into the mixer.
    if (passed) mark.event->Set(mark.flags);
  }
  playing_ = looping_ || end < length;
  cursor_ = playing_ ? end % length : 0;
}

}  // namespace hextale
