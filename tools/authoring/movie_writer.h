#pragma once

#include <functional>
#include <span>

#include "authoring/sound_writer.h"
#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

struct MovieClip {
  Size size{160, 120};  ///< Both even.
  int picturesPerSecond = 20;
  int pictureCount = 0;  ///< Without pictures there is no video track.
  /// Fills the rows of the picture with that number.
  std::function<void(int number, std::span<Pixel> pixels)> drawPicture;
  SoundClip sound;  ///< Without samples there is no sound track.
};

/// A file for `movie\NAME.wmv`.
Bytes EncodeWmv(const MovieClip& clip);

}  // namespace hextale
