#pragma once

namespace hextale {

/// The way from a mixer to the loudspeakers. For as long as it lives, it plays what its mixer gives
/// it on whatever sound device the machine has, and silently keeps time while it has none.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
};

}  // namespace hextale
