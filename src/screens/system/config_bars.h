#pragma once

#include <optional>

#include "screens/system/config_control.h"
#include "settings/string_table.h"
#include "widgets/slider.h"

namespace hextale {

/// The bars of the config screen, in the order in which their settings default to one another.
enum ConfigBarItem : int {
  kMessageSpeedBar,
  kMusicBar,
  kSoundBar,
  kVoiceBar,
  kMovieBar,
  kSoundVoiceBar,
  kConfigBarCount,
};

/// The sounds of `plm\configSe.xtx`, by which the player can judge a bar's new value.
class ConfigSamples {
 public:
  explicit ConfigSamples(const ConfigContext& context);

  void Play(ConfigBarItem item, int value) const;

 private:
  /// The file that lies `offset` entries after the one that the setting names; empty for none.
  std::string_view FindFile(std::string_view key, int fallback, int offset = 0) const;

  const ConfigContext& context_;
  CStringTable list_;
};

/// The message speed, or a volume with its switch.
class ConfigBar : public ConfigControl {
 public:
  /// `previous` is the bar of the item before, whose size and switch this one's default to.
  ConfigBar(const ConfigContext& context, const ConfigSamples& samples, ConfigBarItem item,
            ConfigBar* previous);

  void Refresh() override;
  void Calc() override;
  void Print() override;

 private:
  CSlider::Setup ReadSlider() const;
  void CreateSwitch(ConfigBar* previous);
  bool IsOn() const { return !switch_ || switch_->IsOn(); }
  int ToBarValue(int stored) const;
  int ToStoredValue(int barValue) const;

  const ConfigSamples& samples_;
  ConfigBarItem item_;
  Rect area_;
  int lowest_;  ///< The stored values for which the two ends stand.
  int highest_;
  std::optional<CSlider> slider_;  ///< None when the settings leave the item out.
  std::optional<CheckOption> switch_;
};

}  // namespace hextale
