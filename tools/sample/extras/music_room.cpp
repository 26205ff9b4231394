/*
 * Writes the music room: the track list as text, the buttons, the pictures and the settings that
 * place them. kTracks drives the list file, the painted rows and the number of titles shown, so
 * these agree in count and order. The layout constants serve both the background and the settings,
 * which keeps captions and rows under what is shown on top of them. WriteMusicRoom calls the
 * parts, most of which write under the one settings list kList.
 */
#include <fmt/core.h>

#include <algorithm>

#include "authoring/prose.h"
#include "sample/art/buttons.h"
#include "sample/art/fonts.h"
#include "sample/art/ornaments.h"
#include "sample/extras/extras_screens.h"
#include "sample/sample.h"
#include "sample/sound/tunes.h"
#include "sample/widgets/screen_widgets.h"

namespace hextale {
namespace {

using namespace art;

constexpr std::string_view kList = "ListenBGM";
constexpr Rect kListPanel{28, 84, 432, 440};
constexpr Rect kPlayerPanel{476, 84, 296, 440};
constexpr Rect kFirstRow{44, 104, 400, 50};
// The seventh row ends at y 502, inside the panel, which ends at 524. An eighth would end at 560,
// so another track needs a new layout.
constexpr int kRowStep = 58;
constexpr int kCursorPatterns = 2;
constexpr Size kDigit{22, 34};
constexpr Point kTrackAt{518, 268};
constexpr Point kMinutesAt{636, 268};
// Two digits of 22 from x 636 end at 680, leaving 14 for the colon, which MakeBackground centres
// at 687.
constexpr Point kSecondsAt{694, 268};
constexpr Rect kVolumeBar{500, 478, 248, 20};

// The music name goes into the list file, while the tune name is only used to look up the length;
// they may differ, as in the first track.
struct Track {
  std::string_view title;
  std::string_view music;
  std::string_view tune;
};

constexpr Track kTracks[] = {
    {"Hextale", "title", "title_theme"},
    {"Morning Road", "story", "story"},
    {"Gathering Clouds", "tension", "tension"},
    {"The Map Table", "headquarters", "headquarters"},
    {"Six Directions", "battle", "battle"},
    {"Banners Raised", "victory", "victory"},
    {"Embers", "defeat", "defeat"},
};

// Takes one chord for a bar and single blanks between chords, so the bars are the blanks plus one.
// Sixteen chords at 120 beats a minute last 16 * 4 * 60 / 120 = 32 seconds; fractions are dropped.
// The tempo must not be 0.
int GetSeconds(const Tune& tune) {
  constexpr int kBeatsPerBar = 4;
  const int bars = std::ranges::count(tune.chords, ' ') + 1;
  return bars * kBeatsPerBar * 60 / tune.beatsPerMinute;
}

void WriteTrackList(Sample& sample) {
  std::string list;
  for (const auto& [title, music, tune] : kTracks) {
    const int seconds = GetSeconds(GetTune(tune));
    // Blanks separate the fields, hence the full-width title. Minutes and seconds are not padded:
    // 65 seconds become "1 5".
    list += fmt::format("{} {} {} {} - - - -\r\n", ToFullWidth(title), music, seconds / 60,
                        seconds % 60);
  }
  sample.WriteText("plm\\listenbgmlist.xtx", list);
}

Canvas MakeBackground() {
  Canvas canvas = MakeBackdrop("Music");
  DrawPanel(canvas, kListPanel);
  for (int row = 0; row < std::ssize(kTracks); ++row) {
    DrawPanel(canvas, kFirstRow.Moved({0, row * kRowStep}), PanelStyle::kWell);
  }
  DrawPanel(canvas, kPlayerPanel);
  DrawScenery(canvas, {490, 98, 268, 126}, Scenery::kNightCamp);
  DrawPanel(canvas, {490, 232, 268, 78}, PanelStyle::kWell);
  const Lettering caption{.size = 15, .color = kSteel};
  // One digit's width to the right of the track number's start, which is the middle of a two-digit
  // number.
  canvas.Label({kTrackAt.x + kDigit.w, 250}, "Track", caption);
  canvas.Label({kSecondsAt.x - 7, 250}, "Length", caption);
  canvas.Label({kSecondsAt.x - 7, kSecondsAt.y + kDigit.h / 2}, ":", {.size = 28});
  canvas.Label({CenterOf(kVolumeBar).x, kVolumeBar.y - 18}, "Volume", caption);
  // A negative inset widens the area by 4 on each side, so the well frames the 248 by 20 bar at
  // 256 by 28.
  DrawPanel(canvas, Inset(kVolumeBar, -4), PanelStyle::kWell);
  canvas.Label({kFooterArea.x + 140, CenterOf(kFooterArea).y}, "Click a title to play it.",
               {.size = 15, .color = kSteel, .align = Align::kLeft});
  return canvas;
}

Canvas MakeCursor() {
  Canvas cursor({kFirstRow.w, kFirstRow.h * kCursorPatterns});
  for (int pattern = 0; pattern < kCursorPatterns; ++pattern) {
    // The patterns are stacked, the second with twice the fill of the first, 0.4 against 0.2. The
    // inset keeps the outline off the neighbouring cell.
    const Rect cell = Rect::At({0, pattern * kFirstRow.h}, kFirstRow.GetSize());
    cursor.Draw(RoundedBox(Inset(cell, 1), 3), kGold.Faded(0.2 + 0.2 * pattern), kGold);
  }
  return cursor;
}

/// Its second face, in green, shows while the player is in that state.
void AddSwitch(Sample& sample, const std::string& name, const Rect& area, std::string_view label) {
  // Both faces take the same area; "play" becomes the buttons "play1" and "play2".
  AddButton(sample, kList, name + "1", area, label);
  AddButton(sample, kList, name + "2", area, label, kLeaf);
}

void WriteControls(Sample& sample) {
  // Three buttons of 86 with gaps of 5 span x 490 to 758, the width of the scenery above; the two
  // below reach the same edges with 131 each and a gap of 6.
  AddSwitch(sample, "play", {490, 326, 86, 44}, "Play");
  AddSwitch(sample, "pause", {581, 326, 86, 44}, "Pause");
  AddSwitch(sample, "stop", {672, 326, 86, 44}, "Stop");
  AddButton(sample, kList, "rew1", {490, 384, 131, 44}, "Previous");
  AddButton(sample, kList, "ff1", {627, 384, 131, 44}, "Next");
  AddButton(sample, kList, "up", {kFooterArea.x, kFooterArea.y, 56, kFooterArea.h}, "▲");
  AddButton(sample, kList, "down", {kFooterArea.x + 64, kFooterArea.y, 56, kFooterArea.h}, "▼");
  AddBackButton(sample, kList);

  // Drawn at the full size of the bar, without the well around it, which is part of the
  // background.
  Canvas bar(kVolumeBar.GetSize());
  bar.Fill(RoundedBox(bar.GetRect(), 2), Paint::Linear({}, {kVolumeBar.w, 0}, {kEmber, kGold}));
  bar.SaveMasked(sample, "sys\\music_volume");
  sample.Settings(kList)
      .Set("fileNameVolume", "music_volume")
      .Set("volumePrint*", kVolumeBar.Origin())
      .Set("volumeSize*", kVolumeBar.GetSize())
      .Set("volumeSliderTransFlag", 0)
      .Set("volumeMin", 60);
}

}  // namespace

void WriteMusicRoom(Sample& sample) {
  constexpr int kTitleFieldWidth = 12 * kStoryFontAdvance;
  WriteTrackList(sample);
  WriteControls(sample);
  MakeBackground().Save(sample, "sys\\music_bg");
  MakeCursor().SaveMasked(sample, "sys\\music_cursor");
  MakeDigitStrip(kDigit).SaveMasked(sample, "sys\\music_digits");
  // The file names repeat those saved above without their folder. Pattern count, row step and
  // digit size come from the constants that the drawing code uses, so a change there reaches both.
  sample.Settings(kList)
      .Set("filenameBG", "music_bg")
      .Set("checklisten", 1)
      .Set("cannotMusicName", ToFullWidth("Not heard yet"))
      .Set("musicPrintNumber", static_cast<int>(std::size(kTracks)))
      .Set("messageFontSize", kStoryFontSize)
      .Set("messageSpace", kStoryFontSpacing)
      .Set("messageColor*", kCream.AsRgb())
      .Set("musicNamePrint*",
           Point{(kFirstRow.w - kTitleFieldWidth) / 2, (kFirstRow.h - kStoryFontSize) / 2})
      .Set("cursorPrint*", kFirstRow.Origin())
      .Set("cursorSize*", kFirstRow.GetSize())
      .Set("cursorNextY", kRowStep)
      .Set("filenameCursor", "music_cursor")
      .Set("cursorAnimePattern", kCursorPatterns)
      .Set("cursorAnimeSpeed", 12)
      .Set("filenameNumber", "music_digits")
      .Set("fontSize*", kDigit)
      .Set("trackPrint*", kTrackAt)
      .Set("minutePrint*", kMinutesAt)
      .Set("secondPrint*", kSecondsAt)
      .Set("musicFadeOutTime", 3);
}

}  // namespace hextale
