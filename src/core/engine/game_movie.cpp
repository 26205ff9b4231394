/*
 * Gives access to the movie player and remembers the result of the codec check until
 * kCodecUntested clears it.
 */
#include "core/engine/codec_checker.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "core/engine/sound_state.h"

namespace hextale {

CMoviePlayer& CCommonGame::GetMoviePlayer() { return sound_->moviePlayer; }

CodecLevel CCommonGame::GetCodecLevel() {
  if (!sound_->codecLevel) {
    auto* checker = GetModeAs<CodecChecker>(kModePrintMovie);
    // The answer for a missing checker is remembered too, so later calls do not look again.
    sound_->codecLevel = checker ? checker->CheckCodec() : kCodecCannotOpen;
  }
  return *sound_->codecLevel;
}

void CCommonGame::SetCodecLevel(CodecLevel level) {
  if (level == kCodecUntested) {
    sound_->codecLevel.reset();
  } else {
    sound_->codecLevel = level;
  }
}

}  // namespace hextale
