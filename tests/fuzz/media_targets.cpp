/*
 * Supplies fuzz targets for pictures, fonts, sounds and music. The `Write` functions put small
 * sound files into the bench's folder and return their names; the functions that take a file name
 * load such content, use it as the game would and return whether that worked. What a writer sets
 * up on the bench, such as the graphics, has to be there before its reader runs.
 */
#include <fmt/core.h>

#include <array>

#include "authoring/bitmap_font_builder.h"
#include "authoring/sound_writer.h"
#include "base/text.h"
#include "fuzz/targets.h"
#include "media/graphics/picture_loader.h"
#include "media/sound/bgm_source.h"
#include "media/sound/sound_buffer.h"
#include "media/sound/sound_device.h"
#include "media/sound/wave_buffer.h"
#include "media/text/bitmap_font.h"
#include "media/text/font.h"
#include "media/text/text_printer.h"
#include "platform/clock.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

/// Writes `SUBFOLDER\fuzzN.EXTENSION` for each of the contents.
FileNames WriteNumbered(Workbench& bench, std::string_view subfolder, std::string_view extension,
                        const std::vector<Bytes>& contents) {
  FileNames files;
  for (const Bytes& bytes : contents) {
    // The name is built before the list grows, so the numbers start at 0.
    files.push_back(fmt::format("{}\\fuzz{}.{}", subfolder, files.size(), extension));
    bench.folder.Write(files.back(), bytes);
  }
  return files;
}

/// With few enough colours for a palette.
Bytes EncodeSmallPicture(bool withMask, const DwqOptions& options = {}) {
  // The 190 pixels cannot hold more than 190 colours, which fits a palette of 256.
  return EncodeDwq(RandomImage({19, 10}, 1, withMask), options);
}

bool Draw(const CPicture& picture) {
  const Rect whole = picture.GetRect();
  // The two positions cross the four screen edges between them: left and bottom here, right and
  // top in the next line.
  picture.PutWhole({-3, 595}, /*transparent=*/false);
  picture.PutWhole({790, -3}, /*transparent=*/true);
  picture.PutTranslucent({700, 500}, whole, 50);
  picture.PutSilhouette({700, 500}, whole, {1, 2, 3});
  picture.PutStretch({0, 0, 30, 7}, whole, 50, /*transparent=*/true);
  picture.HitTest({whole.w - 1, whole.h - 1});
  // Asked last, so a picture that failed to load goes through the drawing calls as well.
  return picture.IsValid();
}

bool Play(const CWaveBuffer& wave) {
  CSoundDevice device;
  // Declared after the device, so that it is destroyed first.
  CSoundBuffer buffer(device);
  wave.GetDurationMs();
  if (!buffer.Create(wave) || !buffer.Play(/*loop=*/true)) return false;
  GetClock().Sleep(50);
  return true;
}

}  // namespace

FileNames WritePictures(Workbench& bench) {
  // `DrawPicture` draws without creating graphics itself, so they are set up here.
  bench.graphics.emplace();
  using enum PictureEncoding;
  std::vector<Bytes> pictures = {EncodeSmallPicture(true, {.bounds = {1, 2, 9, 5}})};
  for (const PictureEncoding encoding : {kTrueColor, kPaletted, kPacked}) {
    for (const bool mask : {false, true}) pictures.push_back(EncodeSmallPicture(mask, {encoding}));
  }
  return WriteNumbered(bench, "dwq", "dwq", pictures);
}

FileNames WriteJpegPictures(Workbench& bench) {
  bench.graphics.emplace();
  using enum JpegSampling;
  std::vector<Bytes> pictures;
  for (const JpegSampling sampling : {k1x1, k2x1, k2x2}) {
    pictures.push_back(EncodeSmallPicture(false, {PictureEncoding::kJpeg, {90, sampling}}));
    pictures.push_back(EncodeSmallPicture(true, {PictureEncoding::kJpeg, {30, sampling, 1}}));
  }
  return WriteNumbered(bench, "dwq", "dwq", pictures);
}

bool DrawPicture(Workbench&, const std::string& file) {
  // The second load, with its palette kept, is reached when the first one has drawn a valid
  // picture.
  return Draw(CPicture(NameOf(file))) && Draw(CPicture(NameOf(file), /*keepPalette=*/true));
}

FileNames WritePack(Workbench& bench) {
  bench.graphics.emplace();
  WritePicturePack(bench.folder, "ta", 0,
                   {{"ta_a", EncodeSmallPicture(false)}, {"ta_b", EncodeSmallPicture(true)}});
  return {"dwq\\ta0.gtb", "dwq\\ta0.gpk"};
}

// Ignores the file name, since the table and the pack are read together whichever of them has
// changed.
bool DrawFromPack(Workbench&, const std::string&) {
  PictureLoader loader(/*packLevel=*/1);
  const auto draw = [&](std::string_view name) {
    CPicture picture;
    return loader.Load(name, "dwq", false, picture) == LoadResult::kLoaded && Draw(picture);
  };
  const bool first = draw("ta\\ta_a");
  // Draws the second picture before looking at `first`; the other order would skip it whenever the
  // first one fails.
  return draw("ta\\ta_b") && first;
}

FileNames WriteFonts(Workbench& bench) {
  bench.graphics.emplace();
  constexpr int kSize = 12;
  std::vector<Bytes> fonts;
  for (const int bits : {2, 4, 8}) {
    BitmapFontBuilder font(kSize, bits);
    // 0x8142 is the ideographic full stop in code page 932. `PrintWithFont` prints it among
    // characters that get no glyph here.
    font.SetGlyph(0x8142, RandomImage({kSize, kSize}, 1, /*withMask=*/true).mask);
    fonts.push_back(font.Build());
  }
  return WriteNumbered(bench, "plm", "mft", fonts);
}

bool PrintWithFont(Workbench&, const std::string& file) {
  const int size = CBitmapFont(NameOf(file)).GetSize();
  CFont font;
  font.AttachBitmapFont(NameOf(file));
  // Twelve-pixel glyphs from row 590 reach past the bottom, so clipping is covered too.
  CTextPrinter(font).Print({770, 590}, Cp932("　、。a熙"), {.size = size, .shadowColor = 0});
  return size > 0;
}

FileNames WriteWaves(Workbench& bench) {
  return WriteNumbered(bench, "vaw", "vaw",
                       {EncodeVaw(MakeTone(440, 2)), EncodeVaw(MakeTone(440, 1, 2, 44100)),
                        EncodeVaw(MakeTone(440, 20), VawBody::kOgg)});
}

bool PlayWave(Workbench& bench, const std::string& file) {
  // Has to come before `Play` opens a device; a recording from an earlier run is replaced.
  bench.platform.recordedSound.emplace();
  CWaveBuffer wave;
  return wave.Load({}, NameOf(file)) && Play(wave);
}

FileNames WriteVoicePack(Workbench& bench) {
  const Bytes voice = EncodeVaw(MakeTone(440, 2));
  WriteVoicePacks(bench.folder, {{"zz001", voice}, {"zz002", voice}});
  return {"cdvaw\\zz.vtb", "cdvaw\\zz.vpk"};
}

bool PlayFromVoicePack(Workbench& bench, const std::string&) {
  bench.platform.recordedSound.emplace();
  CWaveBuffer wave;
  const bool first = wave.LoadFromPack("zz001") && Play(wave);
  // Reuses the same buffer, so loading over an earlier sound is tried as well.
  return wave.LoadFromPack("zz002") && Play(wave) && first;
}

FileNames WriteMusic(Workbench& bench) {
  return WriteNumbered(bench, "wgq", "wgq",
                       {EncodeWgq(MakeTone(440, 60, 2, 44100)), EncodeWgq(MakeTone(440, 60))});
}

FileNames WritePlaylists(Workbench& bench) {
  bench.folder.Write("wgq\\a.wgq", EncodeWgq(MakeTone(440, 30, 2, 44100)));
  // The list below names this unreadable track and a track `c` that is not written, next to the
  // good `a`. Its own file is the one returned.
  bench.folder.WriteText("wgq\\b.wgq", "damaged");
  const std::string_view list = "a [2:b [3:c],a] [0:a b]\r\n";
  return WriteNumbered(bench, "wgq", "mml", {Bytes(list.begin(), list.end())});
}

bool PlayMusic(Workbench&, const std::string& file) {
  const auto playlist = CBgmPlaylist::Load(NameOf(file));
  std::array<int16_t, 12000> samples;
  // A missing playlist or a read that stops short of 12000 samples counts as a failure.
  return playlist && BgmSource(*playlist, /*loops=*/0).Read(samples) == samples.size();
}

}  // namespace hextale
