#pragma once

namespace hextale {

/// What the engine asks of the config screen, whose voice switches may each serve many characters.
class VoiceButtonMap {
 public:
  virtual ~VoiceButtonMap() = default;

  /// The switch of a character, counted from 1.
  virtual int GetVoiceButtonNumber(int character) const = 0;
};

}  // namespace hextale
