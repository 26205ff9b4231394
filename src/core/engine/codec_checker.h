#pragma once

#include "media/movie/movie_player.h"

namespace hextale {

/// What the engine asks of the movie screen.
class CodecChecker {
 public:
  virtual ~CodecChecker() = default;

  /// How far the game's test movie plays.
  virtual CodecLevel CheckCodec() = 0;
};

}  // namespace hextale
