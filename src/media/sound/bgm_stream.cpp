/*
 * Runs one channel on a worker thread that sleeps until a command, a buffer notification or a fade
 * tick is due. Callers leave arguments in request_ under the mutex, set a flag and wait until the
 * worker answers with the same flag. Playback, source and fade change only on the worker, so they
 * need no lock; playing_ is atomic because callers read it.
 */
#include "media/sound/bgm_stream.h"

#include <algorithm>

#include "platform/platform.h"

namespace hextale {
namespace {

constexpr int kHalfFrames = kMixFormat.sampleRate;
constexpr int kBufferBytes = 2 * kHalfFrames * kMixFormat.GetFrameBytes();
constexpr int kAnswerTimeoutMs = 10'000;

}  // namespace

CBgmStream::CBgmStream(AudioMixer& mixer)
    : signals_(GetClock().CreateEvent()),
      answers_(GetClock().CreateEvent()),
      buffer_(mixer, kMixFormat, Bytes(kBufferBytes)),
      staging_(size_t{kHalfFrames} * kMixFormat.channels) {
  buffer_.NotifyAt(0, *signals_, kFirstHalfBegan);
  buffer_.NotifyAt(kHalfFrames, *signals_, kSecondHalfBegan);
  // Started last, as the worker uses all the other members at once.
  worker_ = GetClock().StartThread([this] { ThreadMain(); });
}

// Waits for no answer here: the worker returns on kExit without giving one.
CBgmStream::~CBgmStream() { signals_->Set(kExit); }

bool CBgmStream::Play(std::string_view name, int loops, int volume, int fadeInTicks) {
  Send(kStopNow);
  auto playlist = CBgmPlaylist::Load(name);
  if (!playlist) return false;
  {
    const std::lock_guard lock(requestMutex_);
    // Keeps the length of the last fade-out, which a later Stop with a negative length falls back
    // on.
    request_ = {std::move(*playlist), loops, volume, fadeInTicks, request_.fadeOutTicks};
  }
  Send(kPlay);
  return true;
}

void CBgmStream::Stop(int fadeOutTicks) {
  if (fadeOutTicks > 0) {
    const std::lock_guard lock(requestMutex_);
    request_.fadeOutTicks = fadeOutTicks;
  }
  Send(fadeOutTicks == 0 ? kStopNow : kFadeOut);
}

void CBgmStream::SetVolume(int volume) {
  {
    const std::lock_guard lock(requestMutex_);
    request_.volume = volume;
  }
  Send(kSetVolume);
}

bool CBgmStream::IsPlaying() {
  // The round trip makes the worker end an overdue fade-out and serve pending buffer signals
  // before playing_ is read.
  Send(kIsPlaying);
  return playing_;
}

void CBgmStream::Send(Signal command) {
  signals_->Set(command);
  // A late answer to a command that was given up on must not pass for this one's.
  uint32_t answers = 0;
  do {
    answers = answers_->Wait(kAnswerTimeoutMs);
  } while (answers != 0 && !(answers & command));
}

CBgmStream::Request CBgmStream::CopyRequest() {
  const std::lock_guard lock(requestMutex_);
  return request_;
}

void CBgmStream::ThreadMain() {
  Clock& clock = GetClock();
  for (;;) {
    const uint32_t signals = signals_->Wait(fade_.GetMsToNextTick(clock.Now()));
    if (signals & kExit) return;
    // Comes before the commands, so that the end of an old fade-out cannot stop music that a kPlay
    // in the same batch starts.
    if (fade_.Update(clock.Now())) StopNow();
    for (uint32_t signal = 1; signal <= signals; signal <<= 1) {
      if (signals & signal) Serve(static_cast<Signal>(signal));
    }
    ApplyVolume();
    // Answers only after everything is served and the level is set, so that the caller finds the
    // command done. Nobody waits for the buffer's own signals.
    if (const uint32_t commands = signals & ~(kFirstHalfBegan | kSecondHalfBegan)) {
      answers_->Set(commands);
    }
  }
}

void CBgmStream::Serve(Signal signal) {
  switch (signal) {
    case kFirstHalfBegan:
      return OnHalfBegan(0);
    case kSecondHalfBegan:
      return OnHalfBegan(1);
    case kPlay:
      return Start(CopyRequest());
    case kStopNow:
      return StopNow();
    case kPause:
      return SetRunning(false);
    case kResume:
      return SetRunning(true);
    case kFadeOut:
      return fade_.FadeOut(CopyRequest().fadeOutTicks, GetClock().Now());
    case kSetVolume:
      volume_ = CopyRequest().volume;
      return;
    case kIsPlaying:
    case kExit:
      return;
  }
}

void CBgmStream::Start(Request request) {
  source_.emplace(std::move(request.playlist), request.loops);
  RefillHalf(0);  // The other half is filled as soon as this one begins.
  buffer_.Rewind();
  volume_ = request.volume;
  fade_.FadeIn(request.fadeInTicks, GetClock().Now());
  // Sets the level before the sound starts, or a fade-in would begin with a moment at the old
  // level.
  ApplyVolume();
  SetRunning(true);
}

// The end is found one half early. Music that fills two and a half halves has its third refill
// padded with silence, and the fourth gets nothing; playback stops when that empty half begins,
// after all the music was heard.
void CBgmStream::OnHalfBegan(int half) {
  if (endOfData_) {
    SetRunning(false);
  } else {
    RefillHalf(1 - half);
  }
}

void CBgmStream::RefillHalf(int half) {
  const size_t filled = source_ ? source_->Read(staging_) : 0;
  std::fill(staging_.begin() + filled, staging_.end(), 0);
  buffer_.Write(half * kHalfFrames, staging_);
  endOfData_ = filled == 0;
}

void CBgmStream::ApplyVolume() { buffer_.SetLevel(fade_.GetLevel(std::clamp(volume_, 0, 100))); }

void CBgmStream::SetRunning(bool running) {
  if (running) {
    buffer_.Play(true);
  } else {
    buffer_.Stop();
  }
  // A pause counts as not playing too.
  playing_ = running;
}

void CBgmStream::StopNow() {
  SetRunning(false);
  // Must go before the refills below, which write silence only when there is no source.
  source_.reset();
  fade_ = {};
  // A Resume must not bring back the music that was stopped.
  RefillHalf(0);
  RefillHalf(1);
}

}  // namespace hextale
