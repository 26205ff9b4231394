#pragma once

namespace hextale {

/// What the engine asks of the movie screen.
class CodecChecker {
 public:
  virtual ~CodecChecker() = default;

  /// The CodecLevel of the game's test movie.
  virtual int CheckCodec() = 0;
};

}  // namespace hextale
