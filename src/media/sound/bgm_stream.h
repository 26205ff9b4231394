#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "media/sound/bgm_fade.h"
#include "media/sound/bgm_source.h"
#include "platform/audio_mixer.h"
#include "platform/clock.h"

namespace hextale {

/// One music channel. Its worker thread decodes into a looping buffer of two seconds, refilling one
/// half while the other plays. Every operation is a command that waits for the worker's answer.
/// Volumes are percentages, and fades last ticks of 100 ms.
class CBgmStream {
 public:
  explicit CBgmStream(AudioMixer& mixer);
  ~CBgmStream();

  /// Stops at once, then plays the playlist or piece `loops` times, or for ever with 0. False when
  /// there is no such music.
  bool Play(std::string_view name, int loops, int volume, int fadeInTicks);
  /// With 0 at once; with a negative length, over that of the last fade-out.
  void Stop(int fadeOutTicks);
  void Pause() { Send(kPause); }
  void Resume() { Send(kResume); }
  void SetVolume(int volume);
  bool IsPlaying();

 private:
  /// What wakes the worker, in the order in which it is served.
  enum Signal : uint32_t {
    kFirstHalfBegan = 1 << 0,
    kSecondHalfBegan = 1 << 1,
    kPlay = 1 << 2,
    kStopNow = 1 << 3,
    kExit = 1 << 4,
    kPause = 1 << 5,
    kResume = 1 << 6,
    kIsPlaying = 1 << 7,
    kSetVolume = 1 << 8,
    kFadeOut = 1 << 9,
  };

  /// The arguments of the commands.
  struct Request {
    CBgmPlaylist playlist;
    int loops = 0;
    int volume = 100;
    int fadeInTicks = 0;
    int fadeOutTicks = 30;
  };

  void Send(Signal command);
  Request CopyRequest();

  // These run on the worker.
  void ThreadMain();
  void Serve(Signal signal);
  void Start(Request request);
  void OnHalfBegan(int half);
  void RefillHalf(int half);
  void ApplyVolume();
  void SetRunning(bool running);
  void StopNow();

  std::unique_ptr<Event> signals_;
  std::unique_ptr<Event> answers_;  ///< A command is answered with its own flag.
  std::mutex requestMutex_;
  Request request_;
  std::atomic<bool> playing_ = false;

  // Only the worker touches these.
  MixerVoice buffer_;
  std::optional<BgmSource> source_;
  std::vector<int16_t> staging_;
  bool endOfData_ = false;
  int volume_ = 100;
  BgmFade fade_;

  std::unique_ptr<Thread> worker_;  ///< Last, so that it ends before all that it uses.
};

}  // namespace hextale
