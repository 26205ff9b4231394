/*
 * Lists the showcases of animated effects and draws the frames that one of them needs as files.
 * Rows are filled by position, so a row that sets a late field has to give the ones before it, if
 * need be as {}. The file animation's row hands over WriteSunrise, which saves six pictures under
 * numbered names; its parameters use the same constants, so files and settings agree.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "media/graphics/screen.h"
#include "sample/gallery/showcase.h"

namespace hextale {
namespace {

constexpr int kSunriseAnimation = 1;
constexpr int kSunriseFiles = 6;
constexpr int kFramesPerFile = 4;
constexpr int kSunriseFrames = kSunriseFiles * kFramesPerFile;

/// In flat bands, since a frame has only 256 colours.
Image DrawSunrise(int frame) {
  constexpr int kBandWidth = 60;
  constexpr int kLastBand = 9;
  // From frame 0 to 5 the sun climbs from y = 470 to 170, while daylight grows from 0 to 70.
  const Point sun{400, 470 - 60 * frame};
  const int daylight = 14 * frame;
  Image image = Image::Filled(kScreenSize, ToPixel({20, 40 + daylight, 40}));
  for (int x = 0; x < kScreenWidth; ++x) {
    const int horizon = 430 + static_cast<int>(30 * std::sin(x / 90.0));
    for (int y = 0; y < horizon; ++y) {
      const Point away = Point{x, y} - sun;
      const int distance = static_cast<int>(std::sqrt(away.x * away.x + away.y * away.y));
      const int band = std::min(distance / kBandWidth, kLastBand);
      // Bands 1 to 9 keep the channels within 0 to 255: the highest blue, in band 9 of frame 5, is
      // 60 + 45 + 140 = 245. With the sun and the ground, a frame has at most 11 colours.
      const Rgb sky{230 - 22 * band, 120 - 11 * band + daylight, 60 + 5 * band + 2 * daylight};
      image.At(x, y) = band == 0 ? 0xFFE9A0 : ToPixel(sky);
    }
  }
  return image;
}

void WriteSunrise(const FolderWriter& folder) {
  for (int frame = 0; frame < kSunriseFiles; ++frame) {
    WritePicture(folder, fmt::format("an\\an{:03}{:03}", kSunriseAnimation, frame),
                 DrawSunrise(frame), {PictureEncoding::kPaletted});
  }
}

}  // namespace

std::vector<Showcase> GetAnimationShowcases() {
  using enum ShowcaseArt;
  return {
      {kEffectLayerFlipbook,
       "Layer flip-book",
       {40, 2, 5, 1},
       kNone,
       {{12, kFigure}, {13, kOtherFigure}},
       40},
      {kEffectMove, "Move", {20}, kFigure, {}, 20, {230, 0}},
      {kEffectMoveFade,
       "Move and fade",
       {30, 2, 1, 0, 30, 0, 0, -450, -160, 230, 0, 100, 20},
       kFigure,
       {},
       30},
      {kEffectSpriteAnimation,
       "Sprite animation",
       {32, 64, 64, 2, 680, 60, 60, 300, 1, 16},
       kCells,
       {},
       32},
      {kEffectCapture, "Capture", {20}},
      {kEffectShowInterval, "Show for a while", {20, 6, 8}, kFigure},
      {kEffectFileAnimation,
       "File animation",
       {kSunriseFrames, kSunriseAnimation, kFramesPerFile},
       kNone,
       {},
       kSunriseFrames,
       {},
       WriteSunrise},
      {kEffectColorEllipse,
       "Colour ellipse",
       {30, 0, 0, 60, 60, 200, 150, 130, 110, 40, 60, 70, 110, 175, 300, 560, 400},
       kNight,
       {},
       30},
      {kEffectUnseenRing, "Unseen ring", {20}},
      {kEffectRandomCells, "Random cells", {0, 64, 64, 4, -1, 1, 2, 2, 4, 50}, kCells, {}, 40},
  };
}

}  // namespace hextale
