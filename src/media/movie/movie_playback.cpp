/*
 * Plays a movie's two tracks against the clock. Start fixes the clock reading that stands for
 * position 0, and each Update derives the position from it, queues sound up to a second ahead and
 * takes every picture that is due. Draw then shows the last one taken, so Update has to run often
 * enough to keep the voice supplied.
 */
#include "media/movie/movie_playback.h"

#include <algorithm>
#include <utility>

#include "media/graphics/screen.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr int kSoundLeadMs = 1000;

// Dividing before multiplying by the channels keeps the count a whole number of sample frames. At
// 44100 Hz in stereo, 15 ms would give 661 * 2 = 1322, not 1323.
size_t SamplesIn(int64_t ms) { return ms * kMixFormat.sampleRate / 1000 * kMixFormat.channels; }

bool IsDue(const MovieTrack& track, int64_t time) {
  const auto next = track.GetNextTime();
  return next && *next <= time;
}

bool IsOver(const MovieTrack& track, int64_t now) {
  return !track.GetNextTime() && now >= track.GetEndTime();
}

}  // namespace

// The tracks are built on the file, so file_ must stay declared before them.
MoviePlayback::MoviePlayback(std::unique_ptr<File> file)
    : file_(std::move(file)), video_(*file_), audio_(*file_) {}

MoviePlayback::~MoviePlayback() = default;

void MoviePlayback::Start(int64_t positionMs, AudioMixer* mixer, int volumePercent) {
  positionMs = std::max<int64_t>(positionMs, 0);
  if (positionMs > 0) {
    video_.Seek(positionMs);
    audio_.Seek(positionMs);
  }
  if (mixer) {
    voice_.emplace(*mixer, kMixFormat, ByteView{});
    voice_->SetLevel(LevelOfPercent(std::clamp(volumePercent, 0, 100)));
  }
  // Read after seeking, so that the time a seek takes does not count as played.
  startTime_ = GetClock().Now() - positionMs;
  Update();
}

bool MoviePlayback::Update() {
  const int64_t now = GetPositionMs();
  QueueSound(now);
  while (IsDue(video_, now)) {
    video_.TakePicture();
    hasNewPicture_ = true;
  }
  return !IsOver(video_, now) || !IsOver(audio_, now);
}

int64_t MoviePlayback::GetPositionMs() const { return GetClock().Now() - startTime_; }

void MoviePlayback::Draw(bool always) {
  if (!std::exchange(hasNewPicture_, false) && !always) return;
  const std::span screen(GetScreenBuffer(), kScreenPixels);
  if (!video_.DrawPicture(screen, kScreenSize)) std::ranges::fill(screen, 0);
  AddUpdateRect(kScreenRect);
}

void MoviePlayback::QueueSound(int64_t now) {
  if (!IsDue(audio_, now + kSoundLeadMs)) return;
  const int64_t firstTime = *audio_.GetNextTime();
  std::vector<int16_t> samples;
  while (IsDue(audio_, now + kSoundLeadMs)) {
    const auto frame = audio_.TakeSamples();
    samples.insert(samples.end(), frame.begin(), frame.end());
  }
  // Without a voice the samples are still taken and dropped, since the audio track must run out
  // for Update to report the end.
  if (!voice_) return;

  // At the start, and after running dry, the sound has to be lined up with the clock.
  if (!voice_->IsPlaying()) {
    // Sound that starts 200 ms from now gets 200 ms of silence in front; sound that is 200 ms late
    // loses that much, at most all of it.
    if (firstTime > now) {
      samples.insert(samples.begin(), SamplesIn(firstTime - now), 0);
    } else {
      const size_t late = std::min(SamplesIn(now - firstTime), samples.size());
      samples.erase(samples.begin(), samples.begin() + late);
    }
  }
  voice_->Queue(samples);
}

}  // namespace hextale
