/*
 * Builds the game object and takes it down, and holds the resets and saves that span several of
 * its parts. The constructor makes the services and leaves the screens to the mode factory, which
 * is only stored here. It ends in ResetToStart, the same reset that clears away what a running
 * story has switched on.
 */
#include "core/engine/common_game.h"

#include "core/engine/back_script.h"
#include "core/engine/boss_coming.h"
#include "core/engine/frame_timing.h"
#include "core/engine/load_meter.h"
#include "core/engine/mode_state.h"
#include "core/engine/progress_state.h"
#include "core/engine/save_state.h"
#include "core/engine/script_state.h"
#include "core/engine/sound_state.h"
#include "core/engine/variable_state.h"
#include "core/engine/widget_state.h"
#include "core/engine/window_state.h"
#include "core/save/system_file.h"
#include "media/graphics/backing_store.h"
#include "media/graphics/display.h"
#include "media/graphics/graphics_system.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layers_front.h"
#include "media/text/font.h"
#include "media/text/text_printer.h"

namespace hextale {
namespace {

std::unique_ptr<CPicture> MakeScreenPicture() {
  return std::make_unique<CPicture>(kScreenSize, /*withMask=*/false);
}

}  // namespace

CCommonGame::CCommonGame(Window& window, CSystemFile& systemFile, ModeFactory modeFactory,
                         EffectFactory effectFactory)
    : window_(window),
      systemFile_(systemFile),
      settings_(CSettingsView::Load("game")),
      windowState_(std::make_unique<WindowState>()),
      timing_(std::make_unique<FrameTiming>(settings_, IsFrameSkipOff())),
      graphics_(std::make_unique<CGraphicsSystem>(settings_.GetInt("dwqPackLevel", 0))),
      backingStore_(std::make_unique<CBackingStore>()),
      miniCg_(GetMiniCgSize().w * GetMiniCgSize().h),
      display_(std::make_unique<CDisplay>(window, !settings_.GetFlag("noWaitVSync"))),
      commonBackPicture_(MakeScreenPicture()),
      commonPartsPicture_(MakeScreenPicture()),
      capturePictures_{MakeScreenPicture(), MakeScreenPicture()},
      modeFactory_(modeFactory),
      modes_(std::make_unique<ModeState>()) {
  // From here on the body fills the remaining members in the order of their declaration. Keep to
  // it when adding one, because destruction runs in reverse and a member may borrow those above
  // it.
  ResetFrameTime();
  ReadClassDisableFlags();
  CreateEffectLayers(effectFactory);
  // Stays null otherwise, so users of the meter have to test for it.
  if (settings_.GetFlag("fukaPrintFlag")) loadMeter_ = std::make_unique<CLoadMeter>(settings_);
  CreateVariables();
  CreateScripts();
  progress_ = std::make_unique<ProgressState>(settings_, systemFile_.GetCgListFileCount());
  bossComingScreen_ = std::make_unique<BossComingScreen>(settings_);
  sound_ = std::make_unique<SoundState>(settings_, systemFile_.GetData());
  CreateFont();
  CreateWidgets();
  CreateSaveState();

  // Comes after all the parts are made, since it reaches into the settings, the script's designs
  // and the sounds.
  ResetToStart();
  RequestFullRedraw();
}

// The screens go while every service they may borrow is still alive. A derived class may have
// called this already in its own destructor, so a second call must do no harm.
CCommonGame::~CCommonGame() { DestroyModes(); }

void CCommonGame::ResetToStart() {
  SetConfig(kConfigAutoMode, 0);
  SetSkipMode(false);
  StopSkipRun();
  SetSystemScriptMode(false);
  // Drops the script's locks, its forced message speed and its other overrides in one go.
  story_.overrides = {};
  ResetScriptDesignNumbers();
  ForgetLoopedSounds();
}

void CCommonGame::StorePlayerState() {
  StoreGlobalVariables();
  StorePlayerNames();
}

void CCommonGame::SaveSystemFile() {
  // The variables and names have to reach the system file's data before it is written, or the file
  // would keep their older values.
  StorePlayerState();
  systemFile_.Save(/*showMessage=*/false);
}

}  // namespace hextale
