#include "platform/reopening_audio_out.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>

#include "platform/audio_mixer.h"
#include "platform/headless/virtual_clock.h"

namespace hextale {
namespace {

constexpr int kCardStepMs = 10;
constexpr int kCardStepFrames = kMixFormat.sampleRate * kCardStepMs / 1000;
constexpr int kFramesPerValue = 32;

/// Where a sound that has played since the clock's start stands at a time, as the value that
/// MakeRamp puts there.
int RampValueAt(int64_t ms) { return int(ms * kMixFormat.sampleRate / 1000 / kFramesPerValue); }

/// A stereo sound whose samples tell how far into it they are.
Bytes MakeRamp(int seconds) {
  std::vector<int16_t> samples;
  for (int frame = 0; frame < seconds * kMixFormat.sampleRate; ++frame) {
    samples.insert(samples.end(), kMixFormat.channels, int16_t(frame / kFramesPerValue));
  }
  const auto bytes = std::as_bytes(std::span(samples));
  return {reinterpret_cast<const uint8_t*>(bytes.data()),
          reinterpret_cast<const uint8_t*>(bytes.data() + bytes.size())};
}

struct Chunk {
  int card;
  int64_t mixedAt;
  int16_t firstSample;
};

/// Takes a buffer of samples every few milliseconds of the clock, and notes what it heard. Like a
/// real one, a lost card goes on taking them at its pace, but they go nowhere, also while it takes
/// `closeMs` to close.
class FakeSoundCard : public AudioDevice {
 public:
  FakeSoundCard(Clock& clock, AudioMixer& mixer, std::function<void()> onLost, int number,
                std::vector<Chunk>& heard, int& live, int closeMs)
      : clock_(clock),
        onLost_(std::move(onLost)),
        stop_(clock.CreateEvent()),
        live_(live),
        closeMs_(closeMs) {
    ++live_;
    thread_ = clock.StartThread([this, &clock, &mixer, number, &heard] {
      std::vector<int16_t> samples(kCardStepFrames * kMixFormat.channels);
      while (!stop_->Wait(kCardStepMs)) {
        mixer.Mix(samples);
        if (!lost_) heard.push_back({number, clock.Now(), samples.front()});
      }
    });
  }
  ~FakeSoundCard() override {
    clock_.Sleep(closeMs_);
    stop_->Set();
    thread_.reset();
    --live_;
  }

  bool IsLost() override { return lost_; }

  void Unplug(bool tells) {
    lost_ = true;
    if (tells) onLost_();
  }

 private:
  Clock& clock_;
  std::function<void()> onLost_;
  std::atomic<bool> lost_ = false;
  std::unique_ptr<Event> stop_;
  std::unique_ptr<Thread> thread_;
  int& live_;
  int closeMs_;
};

/// Hands out sound cards, or refuses to while it has refusals left.
struct FakeMachine {
  explicit FakeMachine(Clock& clock) : clock(clock) {}

  AudioDeviceOpener GetOpener() {
    return [this](AudioMixer& mixer, std::function<void()> onLost) -> std::unique_ptr<AudioDevice> {
      attempts.push_back(clock.Now());
      if (refusals > 0) {
        --refusals;
        return nullptr;
      }
      clock.Sleep(openMs);  // A card plays from the end of its opening, as SDL's do.
      auto made = std::make_unique<FakeSoundCard>(clock, mixer, std::move(onLost),
                                                  int(attempts.size()), heard, liveCards, closeMs);
      card = made.get();
      return made;
    };
  }

  Clock& clock;
  int refusals = 0;
  int openMs = 0;
  int closeMs = 0;
  std::vector<int64_t> attempts;
  std::vector<Chunk> heard;
  FakeSoundCard* card = nullptr;
  int liveCards = 0;
};

TEST(ReopeningAudioOut, ALostDeviceIsReopenedEveryFewSecondsAndTheSoundGoesOnInTime) {
  const struct {
    bool tells;  ///< Whether the card reports its loss, or only answers when asked.
    int latestNoticeMs;
    int openMs;
    int closeMs;  ///< While a lost card closes, it still moves the sound on.
  } cases[] = {{true, 0, 0, 0},
               {false, ReopeningAudioOut::kCheckMs, 0, 0},
               {true, 0, 700, 0},
               {true, 0, 0, 700}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tells ? "told" : "asked");
    SCOPED_TRACE(testing::Message() << "open " << c.openMs << " ms, close " << c.closeMs << " ms");
    VirtualClock clock;
    AudioMixer mixer;
    MixerVoice voice(mixer, kMixFormat, MakeRamp(20));
    voice.Play(false);
    FakeMachine machine(clock);
    machine.closeMs = c.closeMs;
    auto out = ReopeningAudioOut::Open(clock, mixer, machine.GetOpener());
    ASSERT_TRUE(out);
    machine.openMs = c.openMs;

    clock.Sleep(1000);
    machine.refusals = 3;
    machine.card->Unplug(c.tells);
    clock.Sleep(14'000);
    EXPECT_EQ(machine.liveCards, 1);
    out.reset();
    EXPECT_EQ(machine.liveCards, 0);

    // The first try follows the loss, then each refusal waits a few seconds for the next.
    ASSERT_EQ(machine.attempts.size(), 5u);
    EXPECT_LE(machine.attempts[1] - 1000, c.latestNoticeMs + c.closeMs);
    for (size_t i = 2; i < machine.attempts.size(); ++i) {
      const int64_t gap = machine.attempts[i] - machine.attempts[i - 1];
      EXPECT_GE(gap, 2000) << i;
      EXPECT_LE(gap, 5000) << i;
    }

    // The sound is heard on the first card and on the new one, and is where the clock says it is,
    // neither restarted nor held while there was none.
    ASSERT_FALSE(machine.heard.empty());
    EXPECT_EQ(machine.heard.front().card, 1);
    EXPECT_EQ(machine.heard.back().card, 5);
    const int tolerance = RampValueAt(ReopeningAudioOut::kSilentStepMs + kCardStepMs) + 1;
    for (const Chunk& chunk : machine.heard) {
      ASSERT_NEAR(chunk.firstSample, RampValueAt(chunk.mixedAt - kCardStepMs), tolerance)
          << "card " << chunk.card << " at " << chunk.mixedAt << " ms";
    }
    EXPECT_GT(machine.heard.back().mixedAt, machine.attempts.back());
  }
}

TEST(ReopeningAudioOut, WithoutAnyDeviceTheSoundPassesInSilence) {
  VirtualClock clock;
  AudioMixer mixer;
  FakeMachine machine(clock);
  machine.refusals = INT_MAX;
  EXPECT_FALSE(ReopeningAudioOut::Open(clock, mixer, machine.GetOpener()));

  machine.refusals = 0;
  auto out = ReopeningAudioOut::Open(clock, mixer, machine.GetOpener());
  ASSERT_TRUE(out);
  MixerVoice voice(mixer, kMixFormat, MakeRamp(2));
  voice.Play(false);
  machine.refusals = INT_MAX;
  machine.card->Unplug(true);
  clock.Sleep(60'000);

  // The sound ended on time, although nobody heard it, so whoever waits for it is not held up.
  EXPECT_EQ(machine.liveCards, 0);
  EXPECT_FALSE(voice.IsPlaying());
  const size_t attempts = machine.attempts.size();
  EXPECT_GE(attempts, 60'000 / 5000u);
  EXPECT_LE(attempts, 60'000 / 2000u + 2);
  out.reset();
  EXPECT_EQ(machine.attempts.size(), attempts);
}

}  // namespace
}  // namespace hextale
