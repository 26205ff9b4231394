#pragma once

#include "authoring/movie_writer.h"

namespace hextale {

/// Twenty pictures a second, each a grey that tells its number (at most 40), with a steady tone.
inline MovieClip MakeNumberedMovie(int pictureCount) {
  return {.pictureCount = pictureCount,
          .drawPicture =
              [](int number, std::span<Pixel> pixels) {
                for (Pixel& pixel : pixels) pixel = (12 + 6 * number) * 0x010101;
              },
          .sound = MakeTone(441, pictureCount * 50, 1, 22050)};
}

/// The number of the picture that the pixel belongs to; negative for black.
inline int GetPictureNumber(Pixel pixel) { return (ToRgb(pixel).g + 3) / 6 - 2; }

}  // namespace hextale
