/*
 * Runs the settings screen as a set of controls, each tied to one page, of which those on the
 * current page are refreshed, run and drawn. The constructor builds the pages and then the
 * controls, which share one context and report button codes back through it. Calc notes a wish to
 * change page in requestedPage_, and Print carries it out after drawing, so that a page stays the
 * same throughout a pass. ShowPage then loads the new background and brings the page's controls up
 * to date.
 */
#include "screens/system/config.h"

#include <fmt/core.h>

#include <utility>

#include "base/text.h"
#include "core/engine/common_game.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

enum PageMode { kSinglePage, kPageArrows, kPageTabs };

constexpr int kMaxPages = 100;
constexpr int kMaxExtraOptions = 16;
/// The script's config mask has a bit for so many radio options, and then as many check options.
constexpr int kLockableOptions = 8;

// Radio options take bits 0 to 7 and check options bits 8 to 15: check option 3 gets 1 << 11, or
// 2048. Options from the ninth on get 0, which matches no bit of the mask, so the script cannot
// lock them.
int GetLockBit(int option, int firstBit) {
  return option < kLockableOptions ? 1 << (firstBit + option) : 0;
}

}  // namespace

Config::Config(CCommonGame& game) : CModeBase(game, kModeConfig) {
  LoadUsualSettings("Config");
  CreatePages();
  CreateControls();
}

void Config::CreatePages() {
  const int pageCount = settings_.GetInt("modePageMax", 1, 1, kMaxPages);
  std::string background = settings_.GetString("filenameBG", "bg_config");
  for (int page = 1; page <= pageCount; ++page) {
    // The name carries over from page to page: if page 2 names a picture and page 3 does not, page
    // 3 shows that of page 2.
    background = settings_.GetString(fmt::format("filenameBG{}", page), background);
    backgroundNames_.push_back(background);
  }
  CreateBackButton();
  const int pageMode = settings_.GetInt("pageMode", pageCount > 1 ? kPageArrows : kSinglePage);
  if (pageMode == kPageArrows) CreateUpDownButtons();
  if (pageMode == kPageTabs) tabs_.emplace(settings_, "tab", GetWidgetBackground(), pageCount);
  if (HasBackScript() && settings_.GetFlag("pageNumberSetFlag")) {
    pageVariable_ =
        game_.GetVariableIndex(settings_.GetString("pageNumberVarName", Cp932("コンフィグページ")));
  }
}

template <class Control, class... Arguments>
Control& Config::Add(Arguments&&... arguments) {
  // Controls keep a reference to *context_, so it must be set before the first Add. Each control
  // has its own allocation, so the returned reference stays valid while controls_ grows.
  controls_.push_back(std::make_unique<Control>(*context_, std::forward<Arguments>(arguments)...));
  return static_cast<Control&>(*controls_.back());
}

void Config::CreateControls() {
  context_.emplace(ConfigContext{game_, settings_, GetWidgetBackground(),
                                 [this](ButtonCode code) { return HandleButtonCode(code); }});
  // The samples refer to the context, and the bars to the samples. All three are members declared
  // in that order, so the controls are destroyed before what they refer to.
  samples_.emplace(*context_);

  voiceSwitches_ = &Add<VoiceSwitches>();
  const auto addMode = [this](const std::string& name, ConfigType type) {
    return &Add<RadioOption>(RadioOption::Setup{name, name + "ModeButtonPrintPage", type});
  };
  screenOption_ = addMode("screen", kConfigFullScreen);
  addMode("skip", kConfigSkipUnread);
  addMode("auto", kConfigAutoMode);
  CreateExtraOptions();
  ConfigBar* bar = nullptr;
  for (int item = 0; item < kConfigBarCount; ++item) {
    // Each bar is handed the one before it, from which it takes its default size and the look of
    // its switch; the first gets null.
    bar = &Add<ConfigBar>(*samples_, static_cast<ConfigBarItem>(item), bar);
  }
  if (game_.GetWindowDesignCount() > 1) Add<WindowSample>();
}

void Config::CreateExtraOptions() {
  for (int i = 0; i < settings_.GetInt("expRadioNumber", 0, 0, kMaxExtraOptions); ++i) {
    const std::string name = fmt::format("exp{}Radio", i + 1);
    Add<RadioOption>(RadioOption::Setup{name, name + "PrintPage", GetExtraOptionType(i),
                                        settings_.GetInt(name, 2), GetLockBit(i, 0)});
  }
  for (int i = 0; i < settings_.GetInt("expCheckNumber", 0, 0, kMaxExtraOptions); ++i) {
    const std::string name = fmt::format("exp{}Check", i + 1);
    Add<CheckOption>(CheckOption::Setup{name, name + "PrintPage", GetExtraCheckType(i),
                                        GetLockBit(i, kLockableOptions)});
  }
}

int Config::GetVoiceButtonNumber(int character) const {
  return voiceSwitches_->FindSwitch(character);
}

void Config::RefreshScreenButtons() { screenOption_->Refresh(); }

// The back script takes its first step before Init.
void Config::BeforeInit() {
  // Without this flag page_ keeps its value, and the screen opens on the page last shown. The
  // variable has to be written here for the script's first step to see the right page.
  if (settings_.GetFlag("mustStartPage1Flag")) page_ = 0;
  WritePageVariable();
}

void Config::WritePageVariable() { game_.SetVar(pageVariable_, page_ + 1); }

void Config::Init() {
  game_.StopAllSounds();
  // Drops a request that no Print has carried out.
  requestedPage_.reset();
  ShowPage();
}

void Config::ShowPage() {
  LoadBackgroundPicture(backgroundNames_[page_]);
  WritePageVariable();
  buttonGroup_.SetPageMax(static_cast<int>(backgroundNames_.size()));
  buttonGroup_.SetPage(page_);
  PrepareButtonGroup();
  if (tabs_) {
    tabs_->LoadPictures();
    tabs_->SetSelect(page_);
  }
  for (const auto& control : controls_) {
    // Controls on other pages are left alone until their own page is shown, when this loop reaches
    // them.
    if (control->GetPage() == page_) control->Refresh();
  }
}

int Config::Calc() {
  const ButtonCode code = buttonGroup_.Calc(input_);
  const int value = HandleButtonCode(code);
  if (value == CBackUpDownButtons::kBack) {
    game_.RequestSnapshotRestore();
    return ExitMode(returnMode_);
  }
  // While one of these buttons is held down, neither the tabs nor the controls get the input.
  if (IsBeingPushed(code)) return kNoMode;
  // The buttons count pages from 1 and page_ from 0. Tabs count from 0 already, and their choice
  // replaces one made here.
  if (value != -1) requestedPage_ = value - 1;
  if (const int tab = tabs_ ? HandleButtonCode(tabs_->Calc(input_)) : -1; tab != -1) {
    requestedPage_ = tab;
  }
  for (const auto& control : controls_) {
    if (control->GetPage() == page_) control->Calc();
  }
  return kNoMode;
}

void Config::Print() {
  PrintBackground();
  for (const auto& control : controls_) {
    if (control->GetPage() == page_) control->Print();
  }
  buttonGroup_.Print();
  if (tabs_) tabs_->Print();
  if (requestedPage_) TurnToRequestedPage();
}

void Config::TurnToRequestedPage() {
  // Needs a request to be present, as Print has checked. Emptying it in the same step keeps the
  // next Print from turning the page again.
  page_ = *std::exchange(requestedPage_, std::nullopt);
  ShowPage();
  if (HasBackScript() && settings_.GetFlag("changePageRestartScriptFlag")) {
    game_.RestartBackScript();
  }
  RequestFullRedraw();
}

}  // namespace hextale
