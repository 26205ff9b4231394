/*
 * Builds and runs the per-character voice buttons of the settings screen. The constructor reads
 * the switches one after another, since each takes its defaults from those before it: the button
 * setup from the last one and the character numbers from the last listed. The on/off state is kept
 * in the game by the switch's index from 0, while a switch may stand for several characters;
 * FindSwitch leads from a character to its switch.
 */
#include "screens/system/config_voice_switches.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/engine/common_game.h"

namespace hextale {
namespace {

/// As many as the system file has room for.
constexpr int kMaxCharacters = 256;

}  // namespace

VoiceSwitches::VoiceSwitches(const ConfigContext& context)
    : ConfigControl(context, "voicePrintPage") {
  const CSettingsView& settings = context.settings;
  if (!settings.GetFlag("voiceCutButtonFlag", true)) return;
  const int count = settings.GetInt("voiceCutButtonNumber", 0, 0, kMaxCharacters);
  for (int number = 1; number <= count; ++number) {
    // Points into switches_, whose elements may move at the push_back below, so it is fetched anew
    // in each round.
    const CButtonSetup* base =
        switches_.empty() ? nullptr : &switches_.back().button.GetButton(0).GetSetup();
    CCheckButton button(settings, context.background, fmt::format("voice{}Button", number),
                        std::nullopt, base);
    if (const auto position = GetGridPosition(number - 1)) button.SetPosition(*position);
    switches_.push_back({std::move(button), ReadCharacters(number), ReadPictureVariable(number)});
  }
}

std::optional<Point> VoiceSwitches::GetGridPosition(int index) const {
  const CSettingsView& settings = context_.settings;
  const Size grid = settings.GetSize("voiceAutoLineNumber*", {5, 0});
  // An all-zero grid turns automatic placing off, which also rules out a division by zero below.
  if (!settings.GetFlag("voiceAutoLineSetFlag") || grid == Size{}) return std::nullopt;
  // A height fills column by column and takes precedence over a width. With the default width of
  // 5, index 7 is cell (2, 1), which the default step puts 200 right and 30 down from the start;
  // with a height of 4 it would be cell (1, 3).
  const Point cell =
      grid.h != 0 ? Point{index / grid.h, index % grid.h} : Point{index % grid.w, index / grid.w};
  const Point step = settings.GetPoint("voiceAutoLineNext*", {100, 30});
  return settings.GetPoint("voiceAutoLinePrint*") + Point{cell.x * step.x, cell.y * step.y};
}

// Characters that the settings leave out count on from the last one, across all switches.
std::vector<int> VoiceSwitches::ReadCharacters(int number) const {
  const CSettingsView& settings = context_.settings;
  if (!settings.GetFlag("voiceCutButtonCustomFlag")) return {number};
  int last = 0;
  for (const Switch& earlier : switches_) {
    if (!earlier.characters.empty()) last = earlier.characters.back();
  }
  std::vector<int> characters(
      settings.GetInt(fmt::format("voiceOffNumberByButton{}", number), 1, 0, kMaxCharacters));
  // If the first switch covers 1 and 2, the second starts at 3 by default. A number given in the
  // settings moves the count: after 10 comes 11.
  for (int i = 0; int& character : characters) {
    last = character =
        settings.GetInt(fmt::format("voiceOffButton{}chara{}", number, ++i), last + 1);
  }
  return characters;
}

int VoiceSwitches::ReadPictureVariable(int number) const {
  if (!context_.settings.GetFlag("voiceNameChangeFlag")) return -1;
  const auto name = context_.settings.FindString(fmt::format("voiceNameChangeVar{}", number));
  return name ? game_.GetVariableIndex(*name) : -1;
}

int VoiceSwitches::FindSwitch(int character) const {
  for (int i = 0; i < std::ssize(switches_); ++i) {
    // Switch numbers returned here count from 1. A character listed twice belongs to the first
    // switch that has it, and one listed nowhere gives back its own number.
    if (std::ranges::count(switches_[i].characters, character) > 0) return i + 1;
  }
  return character;
}

void VoiceSwitches::Refresh() {
  const bool hidesUnheard = context_.settings.GetFlag("voiceCutButtonCheckAppearFlag");
  const auto isHeard = [this](int character) { return game_.IsCharaVoiceHeard(character); };
  for (int i = 0; Switch & voice : switches_) {
    LoadPictures(voice);
    // When unheard characters are hidden, one heard character is enough to show the switch; a
    // switch without characters stays hidden.
    voice.button.SetVisible(!hidesUnheard || std::ranges::any_of(voice.characters, isHeard));
    voice.button.SetState(game_.IsCharaVoiceOn(i++));
  }
}

void VoiceSwitches::LoadPictures(Switch& voice) {
  const int variant = game_.GetVarOrZero(voice.pictureVariable);
  // Zero or less means the plain pictures. A variant of 2 loads, for both the off and the on face,
  // the picture whose name has _2 added.
  if (variant <= 0) return voice.button.LoadPictures();
  for (const int state : {0, 1}) {
    CButton& face = voice.button.GetButton(state);
    face.LoadPicture(fmt::format("{}_{}", face.GetPictureName(), variant));
  }
}

void VoiceSwitches::Calc() {
  for (int i = 0; i < std::ssize(switches_); ++i) {
    CCheckButton& button = switches_[i].button;
    const int wasOn = context_.handleCode(button.Calc(game_.GetInputContext()));
    if (wasOn == -1) continue;
    // The code's value is the state before the click, so its opposite is stored and shown.
    game_.SetCharaVoiceOn(i, !wasOn);
    button.SetState(!wasOn);
  }
}

void VoiceSwitches::Print() {
  for (Switch& voice : switches_) voice.button.Print();
}

}  // namespace hextale
