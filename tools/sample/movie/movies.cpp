/*
 * Makes the opening film and the still screens around movie playback. The film's pictures are
 * composed once, then combined anew for each moment, and the length of the fanfare sets how many
 * moments there are. Encoding runs as a background job of the sample, while lists, settings and
 * screens are written on the calling thread.
 */
#include "sample/movie/movies.h"

#include <algorithm>

#include "authoring/movie_writer.h"
#include "authoring/picture_writer.h"
#include "sample/art/buttons.h"
#include "sample/art/ornaments.h"
#include "sample/sample.h"
#include "sample/sound/tunes.h"

namespace hextale {
namespace {

using namespace art;

constexpr Size kMovieSize{480, 360};
constexpr int kPicturesPerSecond = 20;

/// Rises smoothly from 0 at `from` to 1 at `to`.
double Ramp(double time, double from, double to) {
  // The clamp holds the result at 0 before `from` and at 1 after `to`, which must differ. A
  // quarter of the way gives about 0.16, halfway gives 0.5.
  const double t = std::clamp((time - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

/// The view drifts over the castle town while the kingdom's badge and the title appear.
class OpeningFilm {
 public:
  OpeningFilm() {
    DrawEmblem(title_, {200, 56}, 50);
    title_.Label({200, 146}, "HEXTALE",
                 {.size = 54, .color = kGold, .typeface = Typeface::kSerif, .outline = kInk});
  }

  /// `progress` runs from 0 to 1.
  Image Shoot(double progress) const {
    Canvas canvas(kMovieSize);
    // The 600 wide scenery exceeds the picture by 120, so the drift ends at its right edge. It
    // climbs half as fast, by 60 of the 90 spare rows, so no empty strip shows.
    const int drift = int(progress * (town_.GetSize().w - kMovieSize.w));
    canvas.Paste(town_, town_.GetRect().Moved({-drift, -drift / 2}));
    canvas.Paste(title_, title_.GetRect().Moved({40, 80}), Ramp(progress, 0.25, 0.5));
    // The two ramps never overlap, so the black goes from 1 to 0, stays there, and returns to 1 at
    // the end.
    canvas.Cover(kBlack.Faded(1 - Ramp(progress, 0, 0.15) + Ramp(progress, 0.85, 1)));
    return canvas.ToImage(/*withMask=*/false);
  }

 private:
  Canvas town_ = MakeScenery(Scenery::kCastleTown, {600, 450});
  Canvas title_{{400, 190}};
};

Bytes EncodeFilm(const OpeningFilm& film) {
  const SoundClip fanfare = PerformTune(GetTune("victory"));
  // The film lasts as long as the sound, rounded down to whole pictures: ten seconds of fanfare
  // make 200.
  const int pictureCount = fanfare.GetFrameCount() * kPicturesPerSecond / fanfare.sampleRate;
  const auto draw = [&](int number, std::span<Pixel> pixels) {
    // Dividing by one less than the count lets the last picture reach a progress of exactly 1,
    // which is fully black.
    std::ranges::copy(film.Shoot(double(number) / (pictureCount - 1)).pixels, pixels.begin());
  };
  return EncodeWmv({kMovieSize, kPicturesPerSecond, pictureCount, draw, fanfare});
}

void WriteMovieScreen(Sample& sample) {
  sample.Settings("PrintMovie");
  Canvas background = MakeBackdrop();
  DrawEmblem(background, {400, 240}, 70);
  background.Label({400, 360}, "The movie cannot be played here.", {.size = 22});
  background.Label({400, 400}, "Click to go on.", {.color = kGold});
  background.SaveJpeg(sample, "sys\\bg_movie");
}

void WriteCodecErrorScreen(Sample& sample) {
  MakeBackdrop("Movies").SaveJpeg(sample, "sys\\CodecError");

  Canvas dialog = MakePanel({600, 240});
  dialog.Label({300, 62}, "The game's movies cannot be played.", {.size = 22, .color = kGold});
  dialog.Label({300, 104}, "Everything else works as usual.");
  dialog.SaveMasked(sample, "sys\\codec_dialog");
  sample.Settings("CodecError").Set("filenameDialog", "codec_dialog");

  // Three buttons of 170 with gaps of 15 leave 130 free on either side of a screen 800 wide.
  AddButton(sample, "CodecError", "notButton", {130, 340, 170, 44}, "Skip movies");
  AddButton(sample, "CodecError", "canButton", {315, 340, 170, 44}, "Go on anyway");
  AddButton(sample, "CodecError", "exitButton", {500, 340, 170, 44}, "Quit", kCrimson);
}

}  // namespace

void WriteMovies(Sample& sample) {
  sample.Movie("default.wmv");
  sample.Command("printmovie");
  // std::function needs a copyable job, so the film is held by a shared pointer, which also keeps
  // it alive after this function returns. The movie is listed beforehand because jobs may not
  // touch the lists.
  sample.InBackground([&sample, film = std::make_shared<OpeningFilm>()] {
    sample.Write("movie\\default.wmv", EncodeFilm(*film));
  });
  WriteMovieScreen(sample);
  WriteCodecErrorScreen(sample);
  // Mentioning a settings list is enough to have its file written, even with nothing in it.
  sample.Settings("SelectMovie");
  sample.Settings("SelectMovieChara");
}

}  // namespace hextale
