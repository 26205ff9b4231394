#pragma once

#include <optional>
#include <vector>

#include "platform/audio_out.h"
#include "platform/clock.h"

namespace hextale {

class AudioMixer;

/// Plays a mixer as virtual time passes. Each step mixes the time that has just gone by, so a
/// change is heard from the start of the step in which it was made.
class HeadlessAudioOut : public AudioOut {
 public:
  static constexpr int kStepMs = 100;

  /// While `recording` holds a vector, the output is appended to it.
  HeadlessAudioOut(Clock& clock, AudioMixer& mixer, std::optional<std::vector<int16_t>>& recording);
  ~HeadlessAudioOut() override { close_->Set(); }

 private:
  std::unique_ptr<Event> close_;
  std::unique_ptr<Thread> thread_;
};

}  // namespace hextale
