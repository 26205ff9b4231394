#pragma once

#include <functional>
#include <string>

#include "core/engine/config_type.h"
#include "settings/settings_view.h"
#include "widgets/toggle_button.h"

namespace hextale {

class CCommonGame;

/// What the config screen lends its controls.
struct ConfigContext {
  CCommonGame& game;
  CSettingsView settings;
  const CPicture* background;
  /// Plays a code's sound, and gives the value of a decision or else -1.
  std::function<int(ButtonCode)> handleCode;
};

/// Something on a page of the config screen that shows one of the player's settings and changes it.
class ConfigControl {
 public:
  /// The setting `pageKey` names its page, from 1.
  ConfigControl(const ConfigContext& context, std::string_view pageKey)
      : context_(context), game_(context.game), page_(context.settings.GetInt(pageKey, 1) - 1) {}
  virtual ~ConfigControl() = default;

  int GetPage() const { return page_; }

  /// Loads its pictures and shows the setting as it is now.
  virtual void Refresh() = 0;
  virtual void Calc() = 0;
  virtual void Print() = 0;

 protected:
  /// Whether one of the bits of the script's config mask is set.
  bool IsLocked(int maskBits) const;

  const ConfigContext& context_;
  CCommonGame& game_;

 private:
  int page_;
};

/// A config value with a radio button for each of its values.
class RadioOption : public ConfigControl {
 public:
  struct Setup {
    std::string name;
    std::string pageKey;
    ConfigType configType;
    int itemCount = 2;
    int lockBit = 0;
  };

  RadioOption(const ConfigContext& context, const Setup& setup);

  void Refresh() override;
  void Calc() override;
  void Print() override { group_.Print(); }

 private:
  CRadioGroup group_;
  ConfigType configType_;
  int lockBit_;
};

/// A config value that is on or off.
class CheckOption : public ConfigControl {
 public:
  struct Setup {
    std::string name;
    std::string pageKey;
    ConfigType configType;
    int lockBit = 0;
    const CButtonSetup* base = nullptr;
  };

  CheckOption(const ConfigContext& context, const Setup& setup);

  CCheckButton& GetButton() { return button_; }
  bool IsOn() const;

  void Refresh() override;
  void Calc() override;
  void Print() override { button_.Print(); }

 private:
  CCheckButton button_;
  ConfigType configType_;
  int lockBit_;
};

/// The message window, which a click turns into its next design.
class WindowSample : public ConfigControl {
 public:
  explicit WindowSample(const ConfigContext& context);

  void Refresh() override {}
  void Calc() override;
  void Print() override;

 private:
  Point offset_;
};

}  // namespace hextale
