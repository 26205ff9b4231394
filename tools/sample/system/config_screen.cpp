/*
 * Writes the two tabs of the settings screen, one for general choices and one for sound. Each page
 * starts as a backdrop with a panel; StartRow then writes a label and returns the row's middle,
 * from which the bars and buttons of that row are placed. Labels and the wells behind the bars are
 * painted on the page, while buttons and the bar filling are separate pictures named in the
 * settings. A page is saved only after its last row has been drawn.
 */
#include <fmt/core.h>

#include "sample/art/buttons.h"
#include "sample/art/figures.h"
#include "sample/art/ornaments.h"
#include "sample/sample.h"
#include "sample/story/story.h"
#include "sample/system/system_screens.h"
#include "sample/widgets/engine_widgets.h"
#include "sample/widgets/screen_widgets.h"

namespace hextale {
namespace {

using namespace art;

constexpr std::string_view kList = "Config";
// Tabs count from 1, and the number ties a bar to its page: 1 goes with filenameBG1 and 2 with
// filenameBG2.
constexpr int kGeneralTab = 1;
constexpr int kSoundTab = 2;
constexpr Rect kRowsPanel{28, 76, 744, 236};
constexpr int kControlsX = 330;
constexpr Size kBarSize{340, 20};
constexpr Color kOffColor = kNavy.Lighter(0.1);

/// Writes the row's name, and gives the height of its middle.
int StartRow(Canvas& page, int row, std::string_view name) {
  // The rows have their middles at 113, 167, 221 and 275. The first and the last are both 37
  // pixels from the panel's edge, so a fifth row would not fit.
  const int y = kRowsPanel.y + 37 + row * 54;
  page.Label({kRowsPanel.x + 28, y}, name, {.size = 20, .align = Align::kLeft});
  return y;
}

Canvas StartPage(Scenery scenery) {
  Canvas page = MakeBackdrop("Config", scenery);
  DrawPanel(page, kRowsPanel);
  return page;
}

void AddSwitch(Sample& sample, std::string_view name, const Rect& area, std::string_view off,
               std::string_view on) {
  // Both states lie on the same area and differ by the last digit of their name: 1 is off, and 2
  // is on, with a tick and another colour.
  AddButton(sample, kList, fmt::format("{}1", name), area, off, kOffColor);
  AddButton(sample, kList, fmt::format("{}2", name), area, fmt::format("✓ {}", on), kLeaf);
}

void AddRadioPair(Sample& sample, std::string_view name, const Rect& firstArea,
                  std::string_view first, std::string_view second) {
  // The name gets two numbers, first the choice and then the state: "tab" gives tab1Button1 and
  // tab1Button2, then tab2Button1 and tab2Button2.
  AddSwitch(sample, fmt::format("{}1Button", name), firstArea, first, first);
  AddSwitch(sample, fmt::format("{}2Button", name), firstArea.Moved({firstArea.w + 12, 0}), second,
            second);
}

void AddModeRow(Sample& sample, int y, std::string_view name, std::string_view first,
                std::string_view second) {
  // Two buttons of (340 - 12) / 2 = 164 pixels and the gap of 12 are together as wide as a bar, so
  // these rows line up with the bar rows.
  AddRadioPair(sample, name, {kControlsX, y - 18, (kBarSize.w - 12) / 2, 36}, first, second);
}

void AddBar(Sample& sample, Canvas& page, int pageNumber, int y, std::string_view name,
            std::string_view low, std::string_view high) {
  const Rect bar = Rect::At({kControlsX, y - kBarSize.h / 2}, kBarSize);
  // The well reaches 4 pixels beyond the bar on all sides, so a rim stays visible when the bar is
  // full.
  DrawPanel(page, Inset(bar, -4), PanelStyle::kWell);
  page.Label({bar.x - 14, y}, low, {.size = 14, .color = kSteel, .align = Align::kRight});
  page.Label({bar.Right() + 14, y}, high, {.size = 14, .color = kSteel, .align = Align::kLeft});
  sample.Settings(kList)
      .Set(fmt::format("{}VolumePrintPage", name), pageNumber)
      .Set(fmt::format("{}VolumePrint*", name), bar.Origin())
      .Set(fmt::format("{}BarFileName", name), "config_bar");
}

void WriteBarPicture(Sample& sample) {
  constexpr int kSegment = 17;
  Canvas bar(kBarSize);
  // The colours run over the whole bar, not over each segment, so a longer filling also reaches
  // the brighter end.
  const Paint paint = Paint::Linear({0, 0}, {kBarSize.w, 0}, {kEmber, kGold, kCream});
  // 340 / 17 gives exactly 20 segments, each 15 pixels wide with 1 pixel free on either side. A
  // bar width that is no multiple of 17 would cut the last one.
  for (int x = 0; x < kBarSize.w; x += kSegment) {
    bar.Fill(RoundedBox({x + 1, 0, kSegment - 2, kBarSize.h}, 2), paint);
  }
  bar.SaveMasked(sample, "sys\\config_bar");
}

void WriteGeneralPage(Sample& sample) {
  constexpr Point kSampleOffset{0, -64};
  Canvas page = StartPage(Scenery::kCastleTown);
  AddBar(sample, page, kGeneralTab, StartRow(page, 0, "Text speed"), "messageSpeed", "Slow",
         "Fast");
  AddModeRow(sample, StartRow(page, 1, "Display"), "screen", "Window", "Full screen");
  AddModeRow(sample, StartRow(page, 2, "Skip"), "skip", "Read text", "All text");
  AddModeRow(sample, StartRow(page, 3, "Turn pages"), "auto", "By click", "By itself");
  // The hint follows the name plate of the sample window, which is shown 64 pixels higher than in
  // the story. The same offset goes into the settings below, so both move together.
  const Rect plate = kNamePlateArea.Moved(kSampleOffset);
  page.Label({plate.Right() + 20, CenterOf(plate).y}, "Click the message window for another design",
             {.size = 17, .align = Align::kLeft, .outline = kInk});
  page.SaveJpeg(sample, "sys\\config_general");
  sample.Settings(kList)
      .Set("filenameBG1", "config_general")
      .Set("windowPrintDelta*", kSampleOffset);
}

void AddVolumeRow(Sample& sample, Canvas& page, int row, std::string_view name,
                  std::string_view label) {
  const int y = StartRow(page, row, label);
  const Rect area{168, y - 17, 88, 34};
  AddBar(sample, page, kSoundTab, y, name, "Soft", "Loud");
  AddSwitch(sample, fmt::format("{}Button", name), area, "Off", "On");
  sample.Settings(kList).Set(fmt::format("{}ButtonPrint*", name), area.Origin());
}

void AddVoiceSwitches(Sample& sample, Canvas& page) {
  constexpr Rect kPanel{28, 324, 744, 204};
  DrawPanel(page, kPanel);
  DrawHeading(page, {kPanel.x + 40, kPanel.y + 10, kPanel.w - 80, 32}, "Voices");
  ListBuilder& settings = sample.Settings(kList);
  settings.Set("voicePrintPage", kSoundTab)
      .Set("voiceCutButtonNumber", kFigureCount)
      .Set("voiceCutButtonCustomFlag", 1);
  for (int i = 0; i < kFigureCount; ++i) {
    const auto figure = static_cast<Figure>(i);
    // With six figures the portraits start at 50 and are 119 apart, so the last ends at 750 and
    // leaves the same 22 pixels to the panel's edge as the first.
    const Rect portrait{kPanel.x + 22 + i * 119, kPanel.y + 48, 105, 98};
    DrawPortrait(page, portrait, figure);
    AddSwitch(sample, fmt::format("voice{}Button", i + 1),
              {portrait.x, portrait.y + portrait.h + 6, portrait.w, 34}, "Silent", NameOf(figure));
    // Buttons count from 1 and figures from 0. The number of the character comes from CharacterOf,
    // so the switch silences the one under whose letters the voices were written.
    settings.Set(fmt::format("voiceOffButton{}chara1", i + 1), CharacterOf(sample, figure));
  }
}

/// The notes of a scale tell how loud a bar has been set.
void AddSampleSounds(Sample& sample) {
  ListBuilder& list = sample.List("plm\\configSe.xtx");
  // The settings take numbers that count from 1, one more than AddPair returns. The scale is known
  // only by its first number, so its notes have to follow this pair directly and in rising order.
  const int note = list.AddPair("o5c", "effects") + 1;
  const int scale = note + 1;
  for (const auto name :
       {"o4c", "o4d", "o4e", "o4f", "o4g", "o4a", "o4b", "o5d", "o5e", "o5f", "o5g"}) {
    list.AddPair(name, "voices");
  }
  sample.Settings(kList)
      .Set("extSeFlag", 1)
      .Set("soundSeNumber", note)
      .Set("movieSeNumber", note)
      .Set("voiceSeNumber", scale)
      .Set("messageSeNumber", scale)
      .Set("messageIsVoice", 0);
}

void WriteSoundPage(Sample& sample) {
  Canvas page = StartPage(Scenery::kHarbour);
  AddVolumeRow(sample, page, 0, "music", "Music");
  AddVolumeRow(sample, page, 1, "sound", "Effects");
  AddVolumeRow(sample, page, 2, "voice", "Voices");
  AddVolumeRow(sample, page, 3, "movie", "Movies");
  AddVoiceSwitches(sample, page);
  AddSampleSounds(sample);
  page.SaveJpeg(sample, "sys\\config_sound");
  sample.Settings(kList).Set("filenameBG2", "config_sound").Set("soundvoiceVolumeExistFlag", 0);
}

}  // namespace

void WriteConfigScreen(Sample& sample) {
  constexpr int kTabs = 2;
  sample.Settings(kList).Set("modePageMax", 2).Set("pageMode", kTabs).Set("volumeSize*", kBarSize);
  AddRadioPair(sample, "tab", Rect::At(kFooterArea.Origin(), {140, kFooterArea.h}), "General",
               "Sound");
  AddBackButton(sample, kList);
  // Drawn once, since the bars of both pages name this same picture.
  WriteBarPicture(sample);
  WriteGeneralPage(sample);
  WriteSoundPage(sample);
}

}  // namespace hextale
