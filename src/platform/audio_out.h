#pragma once

namespace hextale {

/// An open sound device. For as long as it lives, it plays what its mixer gives it.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
};

}  // namespace hextale
