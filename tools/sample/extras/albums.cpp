/*
 * Puts pictures and scenes into the two galleries: it saves their images and adds their entries to
 * the lists. Both entry points share MakeThumbnail, so their thumbnails look alike, and the file
 * names they build are the ones the lists refer to.
 */
#include "sample/extras/albums.h"

#include <fmt/core.h>

#include "media/graphics/screen.h"

namespace hextale {
namespace {

using namespace art;

constexpr int kScrollFrames = 80;

/// Of a wide picture it shows the middle, under a band with the title.
Canvas MakeThumbnail(const Canvas& picture, std::string_view title) {
  Canvas thumbnail(kThumbnailSize);
  // Two screens of width give 544, pasted at x -136, so the middle 272 show. Multiplying first
  // keeps the integer division from losing the scale.
  const int width = picture.GetSize().w * kThumbnailSize.w / kScreenWidth;
  thumbnail.Paste(picture, {(kThumbnailSize.w - width) / 2, 0, width,
                            kScreenHeight * kThumbnailSize.w / kScreenWidth});
  thumbnail.Fill(Box({0, 0, kThumbnailSize.w, kThumbnailBandHeight}), kNight);
  thumbnail.Stroke(Box(thumbnail.GetRect()), kGold, 2);
  // Both galleries letter their titles alike, in the band, rather than one of them through the
  // engine's captions.
  thumbnail.Label({8, kThumbnailBandHeight / 2}, title, {.size = 15, .align = Align::kLeft});
  return thumbnail;
}

}  // namespace

SampleCg AddEventPicture(Sample& sample, const EventPicture& event, const Canvas& picture) {
  // Counts whole screens only, so the width should be a multiple of the screen's.
  const int pieces = picture.GetSize().w / kScreenWidth;
  for (int i = 0; i < pieces; ++i) {
    Canvas piece(kScreenSize);
    piece.Paste(picture, picture.GetRect().Moved({-i * kScreenWidth, 0}));
    // The first piece keeps the plain name; the second ends in "_2".
    piece.SaveJpeg(sample, "ev\\" + event.name + (i == 0 ? "" : fmt::format("_{}", i + 1)));
  }
  MakeThumbnail(picture, event.title).Save(sample, "sys\\sm\\sm" + event.name);

  // Three pieces give "[→3:80]"; a variant's "@" goes before that.
  const std::string attributes = pieces > 1 ? fmt::format("[→{}:{}]", pieces, kScrollFrames) : "";
  return sample.Cg(event.album + 1, (event.isVariant ? "@" : "") + attributes + event.name);
}

void AddReplayScene(Sample& sample, const ReplayScene& scene, const Canvas& picture) {
  const int number = sample.Scenes().Add(scene.album, sample.ScriptNumber(scene.script),
                                         scene.labels, scene.marked);
  const std::string thumbnail = fmt::format("scene{}_{}", int{scene.album}, number);
  MakeThumbnail(picture, scene.title).Save(sample, "sys\\sc\\" + thumbnail);
  ListBuilder& list = sample.List("plm\\sceneVoice.xtx");
  // Written once, when Add returns 0. A scene added after the other album's header would land
  // beneath that header.
  if (number == 0) list.Append(fmt::format("[album{}]", int{scene.album}));
  list.Append("@" + thumbnail);
  // The placeholder keeps every scene at two lines.
  list.Append(scene.voice.empty() ? "!" : scene.voice);
}

}  // namespace hextale
