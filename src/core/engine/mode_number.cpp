/*
 * Translates between mode numbers and the names that settings use, and tells which modes belong to
 * the story or game. Both lookups walk one table, so an entry added there works in both
 * directions.
 */
#include "core/engine/mode_number.h"

#include <utility>

#include "base/text.h"

namespace hextale {
namespace {

// The game's own numbers, from kFirstGameMode on, have no entry, so GetModeName gives an empty
// view for them and settings have to state them as numbers.
constexpr std::pair<ModeNumber, std::string_view> kModeNames[] = {
    {kModeNothing, "nothing"},
    {kModeLogo, "logo"},
    {kModeOpening, "opening"},
    {kModeTitle, "title"},
    {kModeLoad, "load"},
    {kModeSave, "save"},
    {kModeBackLog, "backlog"},
    {kModeListenBgm, "listenbgm"},
    {kModeSelectMessage, "selectmessage"},
    {kModePrintMessage, "printmessage"},
    {kModeDraw, "draw"},
    {kModeConfig, "config"},
    {kModeSystemMenu, "systemmenu"},
    {kModePrintOverrap, "printoverrap"},
    {kModeOmake, "omake"},
    {kModeSelectCgChara, "selectcgchara"},
    {kModeSelectCg, "selectcg"},
    {kModeSelectScene, "selectscene"},
    {kModeSelectSceneChara, "selectscenechara"},
    {kModeCdError, "cderror"},
    {kModeSelectPlace, "selectplace"},
    {kModePrintCg, "printcg"},
    {kModeSelectMovieChara, "selectmoviechara"},
    {kModeSelectMovie, "selectmovie"},
    {kModePrintMovie, "printmovie"},
    {kModeNameInput, "nameinput"},
    {kModePrintCalendar, "printcalendar"},
    {kModeSelectHeroin, "selectheroin"},
    {kModeCodecError, "codecerror"},
    {kModeMiniGame, "minigame"},
};

}  // namespace

std::string_view GetModeName(int mode) {
  for (const auto& [number, name] : kModeNames) {
    if (number == mode) return name;
  }
  return {};
}

int ModeNameToNumber(std::string_view text) {
  for (const auto& [number, name] : kModeNames) {
    // Names are tried before numbers: "Load" gives 5, while "52" matches no name and is parsed.
    if (EqualsIgnoringCase(name, text)) return number;
  }
  return ParseInt(text);
}

bool IsTextMode(int mode) {
  // The game's own range runs from 50 to 99, so kModeMiniGame, at 40, is not a text mode.
  return mode == kModeSelectMessage || mode == kModePrintMessage || mode == kModeSelectPlace ||
         mode == kModeSelectHeroin || (mode >= kFirstGameMode && mode < kModeCount);
}

}  // namespace hextale
