/*
 * Builds a still background from the game's screen, lets the items appear on it, and turns the
 * chosen item into a mode or a change to the game. Calc moves through three phases: appearing,
 * choosing and, for the end item, confirming. Ways out go by LeaveForScreen, LeaveForGame or
 * LeaveForGood, except for the back log, which is returned directly. BeforeInit has to run before
 * the back script starts, as it saves the picture that MakeBackScreen later filters.
 */
#include "screens/system/system_menu.h"

#include <utility>

#include "core/engine/common_game.h"
#include "core/engine/story_screens.h"
#include "media/graphics/screen.h"
#include "media/graphics/screen_filters.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

enum BackScreenType { kBackPicture = 1, kFilteredScreen = 2 };

constexpr int kFirstItemPicture = 5;

// The place in the list is the item's number, so the order has to follow that of the items.
constexpr int kDefaultKeys[] = {'S', 'L', 'C', kKeySpace, kKeyShift, kKeyUp, 'A'};

/// The screen that an item opens, or kNoMode.
int GetScreenOf(int item) {
  switch (item) {
    case SystemMenu::kSave:
      return kModeSave;
    case SystemMenu::kLoad:
      return kModeLoad;
    case SystemMenu::kConfig:
      return kModeConfig;
    case SystemMenu::kBackLog:
      return kModeBackLog;
    default:
      return kNoMode;
  }
}

}  // namespace

SystemMenu::SystemMenu(CCommonGame& game) : CModeBase(game, kModeSystemMenu) {
  LoadUsualSettings("SystemMenu");
  itemCount_ = settings_.GetInt("optionNumber", kItemCount, 0, kMaxGroupButtons);
  wipe_ = settings_.GetInt("menuPrintType", 1);

  grid_.emplace(CMenuLayout(settings_, itemCount_), GetWidgetBackground());
  grid_->UseSharedPictures(kFirstItemPicture);
  grid_->SetRightClickTrigger(kBackToGame);
  if (settings_.GetFlag("setDefaultShortCutFlag", true)) {
    for (int item = 0; const int key : kDefaultKeys) grid_->AddAccelKey(item++, key);
  }
  if (settings_.GetFlag("warningPrintFlag", true)) dialog_.emplace(settings_, "ta_dialog3");
}

bool SystemMenu::UsesLayerCapture() const {
  return HasBackScript() && settings_.GetFlag("screenToGetPutFlag");
}

// The back script is about to take the layers over.
void SystemMenu::BeforeInit() {
  if (!UsesLayerCapture()) return;
  game_.EraseOverlays();
  RequestFullRedraw();
  if (!settings_.GetFlag("getWithMessageFlag", true)) {
    game_.PrintEffectLayers(LayerPass::kBelowText);
    game_.PrintEffectLayers(LayerPass::kAboveText);
  }
  game_.CopyScreenToCapture();
}

void SystemMenu::Init() {
  DebugLine("[SystemMenu::Init()]");
  if (game_.IsSceneReplay()) DebugLine("[SystemMenu::sceneMode]");
  restoresOnLeave_ = false;
  game_.StopAllSounds();
  phase_ = Phase::kAppearing;
  appearance_ = MenuAppearance(wipe_ > 0 ? settings_.GetInt("menuPrintTime", 20) : 0, itemCount_);
  MakeBackScreen();
  PrepareItems();
  if (dialog_) dialog_->LoadPictures();
}

// With a layer capture, the saved screen is filtered and stored again for the back script. Without
// a back script, the screen is filtered or covered by a picture. With a back script but no
// capture, neither happens.
void SystemMenu::MakeBackScreen() {
  game_.EraseOverlays();
  const int type = settings_.GetInt("backScreenType", kFilteredScreen);
  if (UsesLayerCapture()) {
    game_.RestoreCapture();
    FilterScreen();
    game_.CopyScreenToCapture();
  } else if (type == kFilteredScreen && !HasBackScript()) {
    FilterScreen();
  } else if (type == kBackPicture && !HasBackScript()) {
    if (LoadSysPicture(commonBack_, settings_.GetString("backScreenFileName", "bg_sysmenu"))) {
      commonBack_.PutWhole({}, /*transparent=*/false);
    }
  }
  // Drawn after the capture was stored, so the menu's base is not part of the layers, but before
  // commonBack_ is taken, so it belongs to the background.
  if (LoadSysPicture(commonParts_, settings_.GetString("filenameMenuBase", "ta_menulistbase"))) {
    commonParts_.Put(settings_.GetPoint("basePrint*", {536, 10}),
                     Rect::At({}, settings_.GetSize("baseSize*", {205, 300})),
                     /*transparent=*/true);
  }
  // The picture loaded above has been drawn by now; from here on commonBack_ holds the finished
  // screen.
  commonBack_.Resize(kScreenSize);
  commonBack_.CaptureScreen();
}

// The filters are independent switches, and each works on the result of the one before. Changing
// their order changes the colours.
void SystemMenu::FilterScreen() const {
  if (settings_.GetFlag("backScreenEffectNega")) FilterScreenNegative();
  if (settings_.GetFlag("backScreenEffectGrey")) FilterScreenGrey();
  if (settings_.GetFlag("backScreenEffectMulti")) {
    FilterScreenScale(settings_.GetRgb("backScreenMulti*", {100, 100, 100}));
  }
  if (settings_.GetFlag("backScreenEffectAddSub")) {
    FilterScreenAdd(settings_.GetRgb("backScreenColor*"));
  }
}

void SystemMenu::PrepareItems() {
  grid_->SetRow(0);
  grid_->LoadPictures();
  // Comes after LoadPictures, which would otherwise put the usual pictures back. An item whose key
  // is absent keeps its usual one.
  if (game_.IsSceneReplay()) {
    for (const auto& [item, key] : {std::pair{kBackToGame, "systemMenuSceneBackFileName"},
                                    std::pair{kEnd, "systemMenuSceneEndFileName"}}) {
      if (const auto name = settings_.FindString(key)) grid_->LoadPicture(item, *name);
    }
  }
  for (int item = 0; item < kItemCount; ++item) grid_->SetEnable(item, IsAvailable(item));
  grid_->Reset();
}

bool SystemMenu::IsAvailable(int item) {
  // There would be no way back from a screen that the game does without.
  if (const int screen = GetScreenOf(item); screen != kNoMode && !game_.GetMode(screen)) {
    return false;
  }
  if (item == kSave || item == kLoad) return !game_.IsSceneReplay();
  // Relies on the story items being numbered without a gap from kHideWindow to kAutoMode. They
  // need a message or a choice to go back to.
  const bool needsStory = item >= kHideWindow && item <= kAutoMode;
  return !needsStory || returnMode_ == kModePrintMessage || returnMode_ == kModeSelectMessage;
}

int SystemMenu::Calc() {
  if (phase_ == Phase::kConfirming) return CalcDialog();
  if (phase_ == Phase::kAppearing) {
    CalcAppearing();
    return kNoMode;
  }
  const int item = HandleButtonCode(grid_->Calc(input_));
  if (item == -1) return kNoMode;
  grid_->Reset();
  return Choose(item);
}

void SystemMenu::CalcAppearing() {
  // Step comes first in the test so that it advances on every call. Even without a wipe the item
  // timers need at least four steps, as 10000 / 2699 is more than 3. A click ends the phase early
  // and chooses nothing, because Calc returns before the grid sees it.
  if (!appearance_.Step() && !mouse_.IsAnyClicked()) return;
  phase_ = Phase::kChoosing;
  grid_->Reset();
  RequestFullRedraw();
}

int SystemMenu::CalcDialog() {
  const int answer = HandleButtonCode(dialog_->Calc(input_));
  if (answer == -1) return kNoMode;
  // Declining the question closes the whole menu and goes back to the game, not to the list of
  // items.
  return answer == ConfirmDialog::kOk ? LeaveForGood() : LeaveForGame();
}

int SystemMenu::Choose(int item) {
  switch (item) {
    case kSave:
    case kLoad:
    case kConfig:
      return LeaveForScreen(GetScreenOf(item));
    case kBackLog:
      // The back log is to return to where the menu was opened from, not to the menu.
      game_.SetReturnModeOf(kModeBackLog, returnMode_);
      return kModeBackLog;
    case kHideWindow:
      HideMessageWindow();
      return LeaveForGame();
    case kSkip:
      game_.SetSkipMode(true);
      return LeaveForGame();
    case kAutoMode:
      game_.SetConfig(kConfigAutoMode, 1);
      return LeaveForGame();
    case kBackToGame:
      return LeaveForGame();
    case kEnd:
      // A scene replay ends without a question, as does a menu whose settings have no dialog.
      if (!dialog_ || game_.IsSceneReplay()) return LeaveForGood();
      phase_ = Phase::kConfirming;
      dialog_->Reset();
      return kNoMode;
    default:
      return kNoMode;
  }
}

// A choice shows its window again on entry, so it is told before the menu leaves for it.
void SystemMenu::HideMessageWindow() {
  auto* choice = game_.GetModeAs<ChoiceScreen>(kModeSelectMessage);
  // Outside a choice, or when that mode is absent, the window is hidden directly.
  if (returnMode_ == kModeSelectMessage && choice) return choice->HideWindowOnReturn();
  game_.ShowMessageWindow(false);
}

int SystemMenu::LeaveForScreen(int mode) {
  // The menu hands on its own return mode, so leaving the opened screen leads straight back to the
  // story.
  game_.SetReturnModeOf(mode, returnMode_);
  CreateExitScreen();
  return ExitMode(mode);
}

int SystemMenu::LeaveForGame() {
  // Only noted here, and carried out by OnFinished. The other ways out leave it false: the save
  // and load screens, for instance, request the restore themselves when the player goes back.
  restoresOnLeave_ = true;
  return ExitMode(returnMode_);
}

int SystemMenu::LeaveForGood() {
  CreateExitScreen();
  return ExitMode(game_.IsSceneReplay() ? kModeSelectScene : kModeTitle);
}

void SystemMenu::OnFinished() {
  if (std::exchange(restoresOnLeave_, false)) game_.RequestSnapshotRestore();
}

void SystemMenu::Print() {
  const bool wiping = phase_ == Phase::kAppearing && wipe_ > 0;
  const bool confirming = phase_ == Phase::kConfirming;
  // The wipe and the dialog change on top of the background, so it has to be drawn afresh beneath
  // them in each such frame.
  if (wiping || confirming) RequestFullRedraw();
  PrintBackground();
  if (wiping) {
    // The setting counts wipes from 1, with 0 for none, while the grid counts them from 0.
    grid_->PrintAppearWipe(appearance_.GetProgress(), MenuAppearance::kComplete, wipe_ - 1);
  } else if (!confirming || settings_.GetFlag("warningMenuPrintFlag", true)) {
    grid_->Print();
  }
  if (confirming) {
    dialog_->PrintPanel();
    dialog_->PrintButtons();
  }
}

}  // namespace hextale
