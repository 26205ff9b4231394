/*
 * Runs a movie through the game's shared player, or stands in with a background picture when the
 * codec level is too low. Init decides between the two and Calc polls IsOver; once over, it goes
 * through End and then either resumes the waiting script or gives the next mode. Whether
 * scriptMovie_ holds a value tells these two ways of being started apart.
 */
#include "screens/system/print_movie.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/movie/movie_player.h"

namespace hextale {
namespace {

constexpr int kShortestFrameMs = 16;

std::string GetMoviePath(const std::string& file) { return "movie\\" + file; }

}  // namespace

PrintMovie::PrintMovie(CCommonGame& game)
    : CModeBase(game, kModePrintMovie), player_(game.GetMoviePlayer()) {
  LoadSettings("PrintMovie");
  defaultMovie_ = settings_.GetString("movieFileName", "default.wmv");
  canSkip_ = !settings_.GetFlag("noSKipFlag");
  if (settings_.GetFlag("selectByVarFlag")) {
    movieVariable_ =
        game.GetVariableIndex(settings_.GetString("selectMovieVarName", Cp932("ムービー番号")));
  }
  fades_.exit.fillsScreen = settings_.GetFlag("fillExitScreenFlag", true);
  fades_.exit.color = settings_.GetRgb("exitFadeOutColor*");
}

CodecLevel PrintMovie::CheckCodec() {
  return player_.CanPlay(GetMoviePath(settings_.GetString("codecCheckFileName", defaultMovie_)));
}

void PrintMovie::SetArguments(std::span<const int32_t> arguments) {
  scriptMovie_ = ArgumentOr(arguments, 0, 1);
}

void PrintMovie::Init() {
  hasCodecs_ = game_.GetCodecLevel() >= kCodecPlayable;
  game_.StopBgm();
  game_.StopAllSounds();
  RequestFullRedraw();
  if (hasCodecs_) {
    StartMovie();
  } else {
    LoadBackgroundPicture(settings_.GetString("filenameBG", "bg_movie"));
  }
}

int PrintMovie::Calc() {
  player_.Update();
  if (!IsOver()) return kNoMode;

  // Has to be noted before the reset. The number is dropped so that a later start without a script
  // does not find it and try to resume one.
  const bool wasStartedByScript = scriptMovie_.has_value();
  scriptMovie_.reset();
  End();
  RequestFullRedraw();
  if (fades_.exit.fillsScreen) FillExitScreen();
  if (!wasStartedByScript) return GetSettingMode("nextMode", kModeTitle);
  game_.SetScriptRunning(true);
  return kNoMode;
}

void PrintMovie::Print() {
  if (hasCodecs_) {
    player_.Draw();
  } else {
    PrintBackground();
  }
}

void PrintMovie::End() {
  player_.Stop();
  isPlaying_ = false;
  // Taking the value out makes a second End harmless to the frame time: Calc calls it, and by then
  // nothing is left to put back.
  if (gameFrameTime_) game_.SetFrameTime(*std::exchange(gameFrameTime_, std::nullopt));
}

std::string PrintMovie::ChooseMovie() const {
  // The script's number goes before the variable's, and a number without a listed file falls back
  // to the default movie.
  const std::string_view listed =
      game_.GetMovieFileName(scriptMovie_.value_or(game_.GetVarOrZero(movieVariable_)));
  return listed.empty() ? defaultMovie_ : std::string(listed);
}

void PrintMovie::StartMovie() {
  const bool hasSound = game_.GetConfig(kConfigMovieSoundOn) != 0;
  player_.SetVolume(hasSound ? game_.GetConfig(kConfigMovieVolume) : 0);
  isPlaying_ = player_.Play(GetMoviePath(ChooseMovie()));

  // Pictures are shown by the game's frames, so those have to come at least as often.
  const auto pictureMs = player_.GetPictureMs();
  // With a game frame of 50 ms, a movie at 33 ms per picture sets 33, and one at 10 ms sets 16. A
  // movie slower than the game changes nothing, and gameFrameTime_ stays empty.
  if (pictureMs && *pictureMs < game_.GetFrameTime()) {
    gameFrameTime_ = game_.GetFrameTime();
    game_.SetFrameTime(std::max(*pictureMs, kShortestFrameMs));
  }
}

bool PrintMovie::IsOver() const {
  if (!hasCodecs_ && scriptMovie_) return true;
  if (isPlaying_ && player_.IsCompleted()) return true;
  // With nothing to play, only a click could end the screen; so without skipping it ends at once.
  return canSkip_ ? mouse_.IsAnyClicked() : !isPlaying_;
}

}  // namespace hextale
