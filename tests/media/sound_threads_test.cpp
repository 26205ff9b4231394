// On virtual time threads take turns. Here they really run at once, for the thread sanitizer.

#include <gtest/gtest.h>

#include <thread>

#include "authoring/sound_writer.h"
#include "media/sound/bgm_player.h"
#include "media/sound/mixer_volume.h"
#include "media/sound/sound_buffer.h"
#include "media/sound/sound_device.h"
#include "platform/desktop/system_clock.h"
#include "platform/headless/headless_platform.h"
#include "support/test_folder.h"

namespace hextale {
namespace {

/// Plays many times faster than a sound device would.
class HastyAudioOut : public AudioOut {
 public:
  explicit HastyAudioOut(AudioMixer& mixer)
      : thread_([&mixer](const std::stop_token& stop) {
          std::vector<int16_t> out(8192);
          while (!stop.stop_requested()) {
            mixer.Mix(out);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}

 private:
  // Destroying a jthread asks it to stop and joins it, so `Mix` is no longer called once this
  // object is gone. The thread holds the mixer by reference, so the mixer has to outlive it.
  std::jthread thread_;
};

class RealTimePlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;

  Clock& GetClock() override { return clock_; }
  std::unique_ptr<AudioOut> OpenAudio(AudioMixer& mixer) override {
    return std::make_unique<HastyAudioOut>(mixer);
  }

 private:
  SystemClock clock_;
};

TEST(SoundThreads, CommandsAreAnsweredWhileMusicStreamsAndSoundsComeAndGo) {
  TestFolder folder;
  folder.Write("wgq\\a.wgq", EncodeWgq(MakeTone(440, 700, 2, 44100)));
  RealTimePlatform platform(folder.GetRoot());
  CSoundDevice device;
  CMixerVolume volume(device);
  CSoundBuffer buffer(device);
  CBgmPlayer player(device);
  for (int round = 0; round < 30; ++round) {
    ASSERT_TRUE(player.Play("a", kLoopForever, 100, round % 3, round % 2));
    // From the second round on, this gives new data to a buffer that has already been played,
    // while the audio thread goes on mixing.
    buffer.Create(Bytes(4000, 1), kMixFormat);
    buffer.Play(true);
    volume.SetWaveVolume(round);
    // Real waits of 0 to 19 ms make the commands below meet the audio thread at varying points of
    // its work.
    GetClock().Sleep(round % 20);
    player.SetVolume(round);
    player.Pause();
    // Nothing waits before these checks: the state has to be right as soon as the command returns,
    // whether or not the mixer has run since.
    EXPECT_FALSE(player.IsPlaying());
    player.Resume();
    EXPECT_TRUE(player.IsPlaying());
  }
}

}  // namespace
}  // namespace hextale
