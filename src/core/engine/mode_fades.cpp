/*
 * Reads a screen's enter and exit fades from its settings, and a second exit fade for one chosen
 * destination. The type is read first, because whether an exit captures or fills the screen
 * depends on it.
 */
#include "core/engine/mode_fades.h"

#include <fmt/core.h>

#include "settings/settings_view.h"

namespace hextale {
namespace {

// The suffix goes after the field's name: exitFadeOut and Special give exitFadeOutTypeSpecial.
ModeFade ReadFade(const CSettingsView& settings, std::string_view prefix, std::string_view suffix) {
  ModeFade fade{.type = settings.GetInt(fmt::format("{}Type{}", prefix, suffix))};
  if (fade.type == ModeFade::kNone) return fade;
  fade.frames = settings.GetInt(fmt::format("{}Time{}", prefix, suffix), fade.frames);
  fade.color = settings.GetRgb(fmt::format("{}Color{}*", prefix, suffix));
  return fade;
}

}  // namespace

ModeFades ModeFades::Read(const CSettingsView& settings) {
  ModeFades fades;
  fades.enter = ReadFade(settings, "enterFadeIn", "");
  fades.exit = ReadFade(settings, "exitFadeOut", "");
  const bool exitFades = fades.exit.type != ModeFade::kNone;
  fades.exit.fillsScreen = settings.GetFlag("fillExitScreenFlag", exitFades);
  // A fading exit captures whatever the flag says.
  fades.exit.capturesScreen = exitFades || settings.GetFlag("createExitScreenFlag", true);

  const int specialMode = ModeNameToNumber(settings.GetString("exitFadeOutSpecialMode"));
  // Otherwise specialMode stays kNoMode, and GetExit gives the ordinary exit for every code.
  if (specialMode > 0) {
    fades.specialMode = specialMode;
    ModeFade& special = fades.specialExit = ReadFade(settings, "exitFadeOut", "Special");
    // Unlike the ordinary exit, a special fade does not by itself turn filling on.
    special.fillsScreen = settings.GetFlag("fillExitScreenFlagSpecial");
    special.capturesScreen =
        special.type != ModeFade::kNone || settings.GetFlag("createExitScreenFlagSpecial");
  }
  return fades;
}

}  // namespace hextale
