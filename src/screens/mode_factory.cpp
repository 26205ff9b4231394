/*
 * Turns a mode number into a newly made screen. Four helpers each know one group of numbers and
 * give null for the rest, and CreateEngineMode asks them in turn until one answers. Nothing is
 * kept between calls: asking twice for one number makes two separate objects, each owned by its
 * caller.
 */
#include "screens/mode_factory.h"

#include "core/engine/mode_base.h"
#include "screens/extras/listen_bgm.h"
#include "screens/extras/omake_mode.h"
#include "screens/extras/print_cg.h"
#include "screens/extras/select_cg.h"
#include "screens/extras/select_cg_chara.h"
#include "screens/extras/select_heroin.h"
#include "screens/extras/select_place.h"
#include "screens/extras/select_scene.h"
#include "screens/extras/select_scene_chara.h"
#include "screens/minigames/mini_game_mode.h"
#include "screens/story/back_log.h"
#include "screens/story/print_message.h"
#include "screens/story/select_message.h"
#include "screens/system/codec_error.h"
#include "screens/system/config.h"
#include "screens/system/load_mode.h"
#include "screens/system/logo_mode.h"
#include "screens/system/nothing_mode.h"
#include "screens/system/opening_mode.h"
#include "screens/system/print_movie.h"
#include "screens/system/save_mode.h"
#include "screens/system/select_movie.h"
#include "screens/system/system_menu.h"
#include "screens/system/title_mode.h"

namespace hextale {
namespace {

std::unique_ptr<CModeBase> CreateStoryMode(int mode, CCommonGame& game) {
  switch (mode) {
    case kModeNothing:
      return std::make_unique<CNothingMode>(game);
    case kModeLogo:
      return std::make_unique<CLogoMode>(game);
    case kModeOpening:
      return std::make_unique<COpeningMode>(game);
    case kModeTitle:
      return std::make_unique<CTitleMode>(game);
    case kModeBackLog:
      return std::make_unique<BackLog>(game);
    case kModeSelectMessage:
      return std::make_unique<SelectMessage>(game);
    case kModePrintMessage:
      return std::make_unique<PrintMessage>(game);
    default:
      // Null here means that the number belongs to another group, not that something failed;
      // CreateEngineMode then tries the next helper.
      return nullptr;
  }
}

std::unique_ptr<CModeBase> CreateSystemMode(int mode, CCommonGame& game) {
  switch (mode) {
    case kModeLoad:
      return std::make_unique<CLoadMode>(game);
    case kModeSave:
      return std::make_unique<CSaveMode>(game);
    case kModeConfig:
      return std::make_unique<Config>(game);
    case kModeSystemMenu:
      return std::make_unique<SystemMenu>(game);
    default:
      // Has to stay null for unknown numbers, or the movie and extras groups behind this one would
      // not be reached.
      return nullptr;
  }
}

std::unique_ptr<CModeBase> CreateMovieMode(int mode, CCommonGame& game) {
  switch (mode) {
    // Both numbers lead to the same class, so the number is handed on to tell it which of the two
    // was asked for.
    case kModeSelectMovieChara:
    case kModeSelectMovie:
      return std::make_unique<SelectMovie>(game, mode);
    case kModePrintMovie:
      return std::make_unique<PrintMovie>(game);
    case kModeCodecError:
      return std::make_unique<CodecError>(game);
    default:
      return nullptr;
  }
}

std::unique_ptr<CModeBase> CreateExtrasMode(int mode, CCommonGame& game) {
  switch (mode) {
    case kModeOmake:
      return std::make_unique<COmakeMode>(game);
    case kModeSelectCgChara:
      return std::make_unique<CSelectCGChara>(game);
    case kModeSelectCg:
      return std::make_unique<SelectCG>(game);
    case kModePrintCg:
      return std::make_unique<PrintCG>(game);
    case kModeSelectSceneChara:
      return std::make_unique<SelectSceneChara>(game);
    case kModeSelectScene:
      return std::make_unique<SelectScene>(game);
    case kModeListenBgm:
      return std::make_unique<ListenBGM>(game);
    case kModeSelectHeroin:
      return std::make_unique<SelectHeroin>(game);
    case kModeSelectPlace:
      return std::make_unique<SelectPlace>(game);
    case kModeMiniGame:
      return std::make_unique<CMiniGameMode>(game);
    default:
      // This is the last group to be asked, so a null from here becomes the final answer.
      return nullptr;
  }
}

}  // namespace

// The braced list needs all helpers to have one and the same signature. A new screen needs a case
// in just one of them; if two knew the same number, the earlier one in the list would win. For
// kModePrintMovie the first two give null, the third makes the screen, and the fourth is not
// called.
std::unique_ptr<CModeBase> CreateEngineMode(int mode, CCommonGame& game) {
  for (const auto create : {CreateStoryMode, CreateSystemMode, CreateMovieMode, CreateExtrasMode}) {
    if (auto screen = create(mode, game)) return screen;
  }
  // The caller has to test for this before using the result.
  return nullptr;
}

}  // namespace hextale
