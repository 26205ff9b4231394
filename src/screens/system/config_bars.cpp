/*
 * Shows the message speed and the volumes as sliders, most of them with an on/off switch, and
 * plays a sample when a new value is settled. ConfigBar translates between the stored value and
 * the slider's scale, writes each change to the game's config, and then calls ConfigSamples, which
 * picks a file from a list by item and value. Bars are built in the order of ConfigBarItem,
 * because each may inherit from the one before.
 */
#include "screens/system/config_bars.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "platform/file.h"

namespace hextale {
namespace {

constexpr std::string_view kSampleList = "plm\\configSe.xtx";
constexpr int kFullBar = 100;
// Marks an item without a switch; the constructor compares against it before creating one.
constexpr ConfigType kNoSwitch{};

struct BarItem {
  std::string_view name;
  ConfigType valueType;
  ConfigType switchType;
};

// Indexed by ConfigBarItem, so the rows must follow the order of that enum.
constexpr BarItem kItems[kConfigBarCount] = {
    {"messageSpeed", kConfigMessageSpeed, kNoSwitch},
    {"music", kConfigBgmVolume, kConfigBgmOn},
    {"sound", kConfigSoundVolume, kConfigSoundOn},
    {"voice", kConfigVoiceVolume, kConfigVoiceOn},
    {"movie", kConfigMovieVolume, kConfigMovieSoundOn},
    {"soundvoice", kConfigSoundVoiceVolume, kConfigSoundVoiceOn},
};

std::string KeyOf(ConfigBarItem item, std::string_view rest) {
  return fmt::format("{}{}", kItems[item].name, rest);
}

/// Of eleven samples, the first and the last are for the two ends of the bar.
int GetVoiceSample(int value) { return value < 1 ? 0 : (value - 1) / 11 + 1; }

}  // namespace

ConfigSamples::ConfigSamples(const ConfigContext& context) : context_(context) {
  if (context.settings.GetFlag("extSeFlag") && FileExists(kSampleList)) list_.LoadText(kSampleList);
}

std::string_view ConfigSamples::FindFile(std::string_view key, int fallback, int offset) const {
  // The setting counts entries from 1, with 0 for no sound, which makes first -1. An entry takes
  // two cells, of which the first is read: number 11 with offset 3 gives first 10 and cell 26.
  const int first = context_.settings.GetInt(key, fallback, 0, list_.GetCount() + 1) - 1;
  return first < 0 ? std::string_view() : list_.GetCell(2 * (first + offset));
}

void ConfigSamples::Play(ConfigBarItem item, int value) const {
  CCommonGame& game = context_.game;
  std::string_view file;
  bool isVoice = false;
  int volumeOffset = 0;
  switch (item) {
    case kMessageSpeedBar:
      file = FindFile("messageSeNumber", 11, value);
      isVoice = context_.settings.GetFlag("messageIsVoice", true);
      break;
    case kSoundBar:
      file = FindFile("soundSeNumber", 16);
      break;
    case kVoiceBar:
      file = FindFile("voiceSeNumber", 0, GetVoiceSample(value));
      isVoice = true;
      break;
    case kMovieBar:
      file = FindFile("movieSeNumber", 17);
      // The movie sample is played as a system sound, so the offset makes up the difference
      // between the two volumes: movie 90 and sound 95 give -5. The new movie volume must already
      // be in the config, as Calc sees to.
      volumeOffset = game.GetConfig(kConfigMovieVolume) - game.GetConfig(kConfigSoundVolume);
      break;
    case kSoundVoiceBar:
      file = FindFile("soundVoiceSeNumber", 18);
      break;
    default:
      break;
  }
  if (file.empty()) return;
  if (isVoice) {
    game.PlaySystemVoice(file);
  } else {
    game.PlaySystemSoundFile(file, volumeOffset);
  }
}

ConfigBar::ConfigBar(const ConfigContext& context, const ConfigSamples& samples, ConfigBarItem item,
                     ConfigBar* previous)
    : ConfigControl(context, KeyOf(item, "VolumePrintPage")),
      samples_(samples),
      item_(item),
      lowest_(context.settings.GetInt("volumeMin", 80)),
      highest_(context.settings.GetInt("volumeMax", 100)) {
  const CSettingsView& settings = context.settings;
  const Size inherited =
      previous ? previous->area_.GetSize() : settings.GetSize("volumeSize*", {338, 19});
  const Size size = settings.GetSize(fmt::format("volumeSize*{}", item + 1), inherited);
  // Bars stack downwards by default: with a height of 19, item 2 starts at y 38. The area must be
  // set before ReadSlider and CreateSwitch, which both use it.
  area_ = Rect::At(settings.GetPoint(KeyOf(item, "VolumePrint*"), {0, item * size.h}), size);
  if (settings.GetFlag(KeyOf(item, "VolumeExistFlag"), true)) slider_.emplace(ReadSlider());
  // The switch is created even if the slider is left out, so that the next bar can still inherit
  // its look.
  if (kItems[item].switchType != kNoSwitch) CreateSwitch(previous);
}

CSlider::Setup ConfigBar::ReadSlider() const {
  const CSettingsView& settings = context_.settings;
  return {.bar = &GetSystemPicture(settings.GetString(KeyOf(item_, "BarFileName"), "ta_opt_bar")),
          .maximum = item_ == kMessageSpeedBar ? kMaxMessageSpeed : kFullBar,
          .area = area_,
          .transparent = settings.GetFlag(KeyOf(item_, "VolumeTransFlag"), true),
          .background = context_.background};
}

void ConfigBar::CreateSwitch(ConfigBar* previous) {
  CheckOption::Setup setup{KeyOf(item_, "Button"), KeyOf(item_, "VolumePrintPage"),
                           kItems[item_].switchType};
  if (previous && previous->switch_) {
    setup.base = &previous->switch_->GetButton().GetButton(0).GetSetup();
  }
  CCheckButton& button = switch_.emplace(context_, setup).GetButton();
  // By default the switch stands directly to the left of the bar, one button's width away.
  const Point beforeBar = area_.Origin() - Point{button.GetButton(0).GetSize().w, 0};
  button.SetPosition(context_.settings.GetPoint(KeyOf(item_, "ButtonPrint*"), beforeBar));
}

int ConfigBar::ToBarValue(int stored) const {
  if (item_ == kMessageSpeedBar) return stored;
  // Stored values outside the two ends count as the nearer end. With ends 80 and 100, a stored 85
  // lies 5 along and gives 25 on the bar. If both ends are equal, the divisor becomes 1 and the
  // bar shows 0.
  const int along = std::min(highest_, std::max(stored, lowest_)) - lowest_;
  return MulDiv(along, kFullBar, std::max(highest_ - lowest_, 1));
}

int ConfigBar::ToStoredValue(int barValue) const {
  if (item_ == kMessageSpeedBar) return barValue;
  // The inverse of ToBarValue, but coarser when the ends lie close together: with 80 and 100, bar
  // value 27 is stored as 85, which reads back as 25.
  return std::clamp(lowest_ + MulDiv(highest_ - lowest_, barValue, kFullBar), 0, kMaxVolume);
}

void ConfigBar::Refresh() {
  if (!slider_) return;
  slider_->SetValue(ToBarValue(game_.GetConfig(kItems[item_].valueType)));
  if (switch_) switch_->Refresh();
}

void ConfigBar::Calc() {
  if (!slider_) return;
  // A bar that is switched off takes no mouse input. During a drag each new value is stored, but
  // the sample waits until the slider is no longer being dragged.
  if (const auto value = IsOn() ? slider_->Calc(game_.GetMouseState()) : std::nullopt) {
    game_.SetConfig(kItems[item_].valueType, ToStoredValue(*value));
    if (!slider_->IsDragging()) samples_.Play(item_, *value);
  }
  if (switch_) switch_->Calc();
}

void ConfigBar::Print() {
  if (!slider_) return;
  slider_->Print(/*force=*/true, /*translucent=*/!IsOn());
  if (switch_) switch_->Print();
}

}  // namespace hextale
