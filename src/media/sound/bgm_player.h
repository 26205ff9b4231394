#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace hextale {

class CBgmStream;
class CSoundDevice;

/// As the length of a fade of music, which counts ticks of 100 ms: the player's default.
inline constexpr int kDefaultFade = -1;
/// As the loop count of music.
inline constexpr int kLoopForever = 0;

/// Background music on two channels, so that a piece can start while the last one fades out. On a
/// machine without sound nothing ever plays.
class CBgmPlayer {
 public:
  explicit CBgmPlayer(CSoundDevice& device, int defaultFadeIn = 0, int defaultFadeOut = 5);
  ~CBgmPlayer();

  /// Plays the playlist `wgq\NAME.mml` or else the piece `wgq\NAME.wgq` at a volume in percent.
  /// What was playing is stopped over `fadeOut`, even when there is no such music.
  bool Play(std::string_view name, int loops, int volume, int fadeIn = kDefaultFade,
            int fadeOut = kDefaultFade);
  void Stop(int fadeOut = kDefaultFade);
  void Pause();
  void Resume();
  void SetVolume(int percent);
  /// Also true during a fade-out.
  bool IsPlaying();

 private:
  CBgmStream* Current() { return channels_[current_].get(); }

  std::array<std::unique_ptr<CBgmStream>, 2> channels_;
  int current_ = 0;
  int defaultFadeIn_;
  int defaultFadeOut_;
};

}  // namespace hextale
