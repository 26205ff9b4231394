/*
 * Writes the picture gallery and the scene gallery, each as an album choice followed by a list of
 * thumbnails. WriteAlbumChoice and WriteList hold what the two galleries share and return the
 * settings builder, so that the caller can add its own entries. Images and settings are tied by
 * file name and by the layout constants: what is painted into a background must sit where the
 * settings place the digits, cursors and thumbnails. WriteGalleryScreens first saves the pictures
 * that both galleries use.
 */
#include "sample/art/figures.h"
#include "sample/art/ornaments.h"
#include "sample/extras/albums.h"
#include "sample/extras/extras_screens.h"
#include "sample/sound/sounds.h"
#include "sample/widgets/screen_widgets.h"

namespace hextale {
namespace {

using namespace art;

constexpr std::string_view kAlbumNames[kAlbumCount] = {"Friends", "Days out"};
constexpr Size kDigit{16, 24};
constexpr Size kCountDigit{12, 18};
constexpr Rect kFirstAlbum{64, 120, 320, 340};
// The second album starts at x 416 and ends at 736, a gap of 32 after the first and 64 from the
// right edge of an 800-wide screen.
constexpr int kAlbumStep = 352;
constexpr Size kHeartSize{36, 36};
constexpr Point kFirstThumbnail{116, 80};
// Two columns at x 116 and 412, two rows at y 80 and 294. With thumbnails of 272 by 200 this
// leaves gaps of 24 and 14.
constexpr Point kThumbnailStep{296, 214};
constexpr Rect kTitleArea{40, 12, 720, 46};
constexpr Point kTotalAt{kFooterArea.x + 72, kFooterArea.y + 6};

// The fill is faint so that the album or thumbnail beneath stays visible.
Canvas MakeCursor(Size size) {
  Canvas cursor(size);
  cursor.Draw(Box(cursor.GetRect()), kGold.Faded(0.16), kCream, 5);
  return cursor;
}

Canvas MakeCover() {
  Canvas cover = MakePanel(kThumbnailSize, PanelStyle::kWell);
  const Spot center = CenterOf(cover.GetRect());
  cover.Stroke(Hexagon(center + Spot(0, -12), 40), kSteel.Faded(0.4), 2);
  cover.Label(center + Spot(0, -12), "?", {.size = 44, .color = kSteel.Faded(0.6)});
  cover.Label(center + Spot(0, 50), "Not seen yet", {.size = 15, .color = kSteel});
  return cover;
}

/// Empty, half full, gold, and full.
Canvas MakeHearts() {
  const Shape heart = Path("M 18 32 C -8 14 8 -4 18 10 C 28 -4 44 14 18 32 Z");
  Canvas hearts({kHeartSize.w * 4, kHeartSize.h});
  int x = 0;
  // The order of the paints is the order of the cells. The second changes from dark to crimson
  // between y 15 and 19, which makes a heart filled in its lower half.
  for (const Paint& paint : {Paint(kNight), Paint::Vertical(15, 19, {kNight, kCrimson}),
                             Paint(kGold), Paint(kCrimson)}) {
    const Canvas::Scope scope = hearts.Place({x, 0});
    hearts.Draw(heart, paint, kRose);
    x += kHeartSize.w;
  }
  return hearts;
}

void DrawAlbum(Canvas& canvas, Album album) {
  // The enumerator is the column, so Album must count from 0. The same step goes into the settings
  // as baseNextX; painted panels and cursor part ways if only one changes.
  const Rect area = kFirstAlbum.Moved({album * kAlbumStep, 0});
  const Rect view{area.x + 12, area.y + 12, area.w - 24, 232};
  DrawPanel(canvas, area);
  DrawScenery(canvas, view, album == kFriendsAlbum ? Scenery::kMeadowRoad : Scenery::kHarbour);
  if (album == kFriendsAlbum) {
    // The outer figures are shifted by 92 and would spill over the frame. The clip ends with this
    // block, before the labels below the view are drawn.
    const Canvas::Scope clip = canvas.Clip(Box(view));
    // Later figures cover earlier ones, so the princess, listed last, stands in front.
    for (const auto& [figure, x] :
         {std::pair{Figure::kRanger, -92}, {Figure::kMage, 92}, {Figure::kPrincess, 0}}) {
      DrawFigure(canvas, view.Moved({x, 16}), figure, Expression::kHappy);
    }
  }
  canvas.Label({CenterOf(area).x, area.y + 272}, kAlbumNames[album], {.size = 26});
  // Lines up with percentPrint in WriteAlbumChoice: digits 24 high from y 298 are centred on 310,
  // too.
  canvas.Label({area.x + 104, area.y + 310}, "Seen", {.color = kSteel, .align = Align::kLeft});
}

Canvas MakeGalleryBackdrop(std::string_view title, std::string_view hint) {
  Canvas canvas = MakeBackdrop(title);
  canvas.Label({400, 518}, hint, {.size = 15, .color = kSteel, .maxWidth = 740});
  canvas.Label({kFooterArea.x + 12, CenterOf(kFooterArea).y}, "Seen",
               {.color = kSteel, .align = Align::kLeft});
  return canvas;
}

ListBuilder& WriteAlbumChoice(Sample& sample, const std::string& list, std::string_view title) {
  Canvas background = MakeGalleryBackdrop(title, "Click an album to open it.");
  for (const Album album : {kFriendsAlbum, kOutingsAlbum}) DrawAlbum(background, album);
  // The name must match filenameBG below, which leaves out the folder.
  background.Save(sample, "sys\\" + list + "_bg");
  AddBackButton(sample, list);
  return sample.Settings(list)
      .Set("filenameBG", list + "_bg")
      .Set("base*", kFirstAlbum.Origin())
      .Set("baseNextX", kAlbumStep)
      .Set("size*", kFirstAlbum.GetSize())
      .Set("cursorMode", 2)
      .Set("filenameCursor", "album_cursor")
      .Set("cursorPrintType", 0)
      .Set("fileNameTotalPercentPic", "gallery_digits")
      .Set("totalPercentPrint*", kTotalAt)
      .Set("totalPercentSize*", kDigit)
      .Set("fileNamePercentPic", "gallery_digits")
      .Set("percentPrint*", Point{156, 298})
      .Set("percentSize*", kDigit);
}

ListBuilder& WriteList(Sample& sample, const std::string& list, std::string_view title,
                       std::string_view hint) {
  // The heading is left empty because it depends on the album; it comes from the strip of titles
  // made next.
  MakeGalleryBackdrop({}, hint).Save(sample, "sys\\" + list + "_bg");
  // One row for each album, in enumerator order: with a height of 46, the second title begins at y
  // 46. addPicSize* gives the size of one row.
  Canvas titles({kTitleArea.w, kTitleArea.h * kAlbumCount});
  for (int album = 0; album < kAlbumCount; ++album) {
    DrawHeading(titles, Rect::At({0, album * kTitleArea.h}, kTitleArea.GetSize()),
                std::string(title) + ": " + std::string(kAlbumNames[album]));
  }
  titles.SaveMasked(sample, "sys\\" + list + "_titles");
  AddPageFooter(sample, list);
  // Some keys differ from those of the album choice though they carry the same value, such as
  // totalPercentFontSize* here and totalPercentSize* there.
  return sample.Settings(list)
      .Set("filenameBG", list + "_bg")
      .Set("blockNumber*", Size{2, 2})
      .Set("print*", kFirstThumbnail)
      .Set("next*", kThumbnailStep)
      .Set("size*", kThumbnailSize)
      .Set("selectPrintMode", 2)
      .Set("fileNameCursor", "thumbnail_cursor")
      .Set("fileNameFuta", "thumbnail_cover")
      .Set("addPicFlag", 1)
      .Set("filenameAdd", list + "_titles")
      .Set("addPicPrint*", kTitleArea.Origin())
      .Set("addPicSize*", kTitleArea.GetSize())
      .Set("addPicPrintPercent", 100)
      .Set("fileNameTotalPercent", "gallery_digits")
      .Set("totalPercentFontSize*", kDigit)
      .Set("totalPercentPrint*", kTotalAt)
      .Set("selectSound", SoundSetting(kSoundClick));
}

void WriteCgGallery(Sample& sample) {
  WriteAlbumChoice(sample, "selectcgchara", "Pictures");
  // A smaller strip than gallery_digits, for the count on a thumbnail; only this gallery uses it.
  MakeDigitStrip(kCountDigit).SaveMasked(sample, "sys\\gallery_count_digits");
  WriteList(sample, "SelectCG", "Pictures",
            "Click a picture. In the viewer: click for the next, right-click to come back.")
      .Set("cgPianoSoundFlag", 1)
      .Set("fileNameDifferenceFont", "gallery_count_digits")
      .Set("differenceFontSize*", kCountDigit)
      .Set("differencePrint*", Point{kThumbnailSize.w - 4 * kCountDigit.w - 6, 2});
  sample.Settings("PrintCG").Set("enterFadeInType", -1).Set("enterFadeInTime", 5);
}

void WriteSceneGallery(Sample& sample) {
  MakeHearts().SaveMasked(sample, "sys\\gallery_hearts");
  WriteAlbumChoice(sample, "SelectSceneChara", "Scenes")
      .Set("heartPrintFlag", 1)
      .Set("filenameHeart", "gallery_hearts")
      .Set("heartPrint*", Point{268, 290})
      .Set("heartSize*", kHeartSize);
  WriteList(sample, "SelectScene", "Scenes", "Click a scene to play it again.")
      .Set("bgmNumber", sample.Music("title"));
}

}  // namespace

void WriteGalleryScreens(Sample& sample) {
  // The names saved here are used by the settings of both galleries; renaming one means changing
  // WriteAlbumChoice or WriteList as well.
  MakeDigitStrip(kDigit).SaveMasked(sample, "sys\\gallery_digits");
  MakeCursor(kFirstAlbum.GetSize()).SaveMasked(sample, "sys\\album_cursor");
  MakeCursor(kThumbnailSize).SaveMasked(sample, "sys\\thumbnail_cursor");
  MakeCover().SaveMasked(sample, "sys\\thumbnail_cover");
  WriteCgGallery(sample);
  WriteSceneGallery(sample);
}

}  // namespace hextale
