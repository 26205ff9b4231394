/*
 * Turns the screen's settings into one ready-made record of text styles, page layouts, name
 * colours and waiting times. The values build on one another: the text size gives the default line
 * step of a window page, and that step serves as the default for a full page and for the place of
 * the name line. The constructor reads everything once, and only the name position is worked out
 * later, for each name. The optional parts are filled only when their flags ask for them, so a
 * reader has to test those flags or the optional itself.
 */
#include "screens/story/message_setup.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "media/graphics/screen.h"
#include "settings/settings_view.h"

namespace hextale {
namespace {

constexpr Point kDefaultOrigin{100, 100};
constexpr int kDefaultLineGap = 6;

/// The keys of names are those of the text with a prefix.
TextStyle ReadStyle(const CSettingsView& settings, std::string_view prefix, int defaultSize) {
  const auto key = [&](std::string_view name) { return fmt::format("{}{}", prefix, name); };
  TextStyle style{.size = settings.GetInt(key("fontSize"), defaultSize),
                  .spacing = settings.GetInt(key("space"), 1),
                  .shadowColor = 0};
  // The flag has no prefix, so it switches custom colours for the text and for the names together.
  // Without it the shadow stays 0 and the text colour keeps the default of TextStyle.
  if (settings.GetFlag("colorCustomFlag")) {
    style.color = settings.GetRgb(key("color*"), kWhiteRgb);
    style.shadowColor = ToPixel(settings.GetRgb(key("shadeColor*")));
  }
  return style;
}

PageLayout ReadWindowPage(const CSettingsView& settings, int fontSize) {
  return {.origin = settings.GetPoint("print*", kDefaultOrigin),
          .step = settings.GetPoint("next*", {0, fontSize + kDefaultLineGap}),
          .maxLines = settings.GetInt("windowMessageNumber", 4)};
}

PageLayout ReadFullPage(const CSettingsView& settings, Point defaultStep) {
  PageLayout page{.origin = settings.GetPoint("LPrint*", kDefaultOrigin),
                  .step = settings.GetPoint("LNext*", defaultStep)};
  // The count is one less than what the height below the origin holds: 500 pixels with a step of
  // 30 give 16 - 1 = 15 lines. The lower bound of 1 keeps a step of zero from dividing by zero.
  const int fitting = (kScreenHeight - page.origin.y) / std::max(page.step.y, 1) - 1;
  page.maxLines = settings.GetInt("fullMessageNumber", fitting);
  return page;
}

}  // namespace

Point MessageSetup::NameLine::GetPosition(std::string_view name) const {
  // Two bytes fill one cell. In a field of 5, a name of 6 bytes leaves 2 cells free; at size 20
  // and spacing 1 it moves right by 2 * 21 / 2 = 21 pixels. A name longer than the field starts at
  // the origin.
  const int freeCells = fieldLength - static_cast<int>(name.size()) / 2;
  if (!centered || freeCells < 0) return origin;
  return origin + Point{MulDiv(freeCells, style.size + style.spacing, 2), 0};
}

// The initialisers use members set before them, so textStyle, windowPage and fullPage must stay
// declared in this order.
MessageSetup::MessageSetup(const CSettingsView& settings)
    : textStyle(ReadStyle(settings, "", 24)),
      windowPage(ReadWindowPage(settings, textStyle.size)),
      fullPage(ReadFullPage(settings, windowPage.step)),
      namesMustBeListed(settings.GetFlag("autoNameWindowFlag")),
      colorsNamesInBacklog(settings.GetFlag("nameColorChangeFlag", true)),
      waitAfterVoice(settings.GetInt("voiceLastWait", 500)),
      waitWithoutVoice(settings.GetInt("noVoiceLastWait", 2000)),
      waitAtForcedSpeed(settings.GetInt("autoMessageLastWait", 2000)),
      wheelDownIsClick(settings.GetFlag("wheelDownIsClick")),
      keepsOptionButton(settings.GetFlag("drawOverrapOptionFlag", true)),
      backlogSound(settings.GetInt("backlogSound", -1)) {
  if (settings.GetFlag("nameFlag", true)) {
    nameLine = NameLine{.origin = settings.GetPoint("name*", windowPage.origin - windowPage.step),
                        .style = ReadStyle(settings, "name", 20),
                        .centered = settings.GetFlag("nameCenterFlag", true),
                        .fieldLength = settings.GetInt("nameLengthMax", 5)};
  }
  // Either flag makes the message screen look names up without testing the optional, so the table
  // has to exist for both.
  if (colorsNamesInBacklog || namesMustBeListed) {
    nameColors.emplace().Load(settings.GetString("nameColorFileName", "spt\\namecol.xtx"));
  }
  if (settings.GetFlag("customMessageSpeed")) {
    for (int i = 0; i < kSpeedCount; ++i) {
      // The keys count from 1 and the array from 0. A speed whose key is absent keeps its built-in
      // value.
      speeds[i] = settings.GetInt(fmt::format("messageSpeed{}", i + 1), speeds[i], 0, INT32_MAX);
    }
  }
}

}  // namespace hextale
