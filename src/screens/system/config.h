#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/mode_base.h"
#include "core/engine/story_screens.h"
#include "core/engine/voice_button_map.h"
#include "screens/system/config_bars.h"
#include "screens/system/config_voice_switches.h"

namespace hextale {

/// The player's settings, on one page or several. Each change takes effect at once; the system
/// file is written later.
class Config : public CModeBase, public ConfigScreen, public VoiceButtonMap {
 public:
  explicit Config(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

  void RefreshScreenButtons() override;
  int GetVoiceButtonNumber(int character) const override;

 private:
  void BeforeInit() override;

  void CreatePages();
  void CreateControls();
  void CreateExtraOptions();
  template <class Control, class... Arguments>
  Control& Add(Arguments&&... arguments);

  void WritePageVariable();
  void ShowPage();
  void TurnToRequestedPage();

  std::optional<ConfigContext> context_;
  std::optional<ConfigSamples> samples_;
  std::vector<std::unique_ptr<ConfigControl>> controls_;
  VoiceSwitches* voiceSwitches_ = nullptr;
  RadioOption* screenOption_ = nullptr;

  std::vector<std::string> backgroundNames_;  ///< One for each page.
  std::optional<CRadioGroup> tabs_;
  int pageVariable_ = -1;
  int page_ = 0;
  std::optional<int> requestedPage_;
};

}  // namespace hextale
