/*
 * Plays the background music and remembers it, so that it can be resumed. Two numbers are kept:
 * currentMusic for the piece now chosen, and memory.music for the one that SwitchBgm brings back.
 * Scripts count pieces from 1 and the methods from 0, and the music list holds a pair of cells for
 * each piece.
 */
#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "core/engine/sound_state.h"
#include "core/save/system_file.h"
#include "core/script/script_callback.h"

namespace hextale {
namespace {

// In place of a music number.
constexpr int kStopMusicCommand = -1;
constexpr int kMusicVolumeCommand = -2;

constexpr int kLowestMusicVolume = 1;

}  // namespace

CBgmPlayer& CCommonGame::GetBgmPlayer() { return sound_->bgmPlayer; }

void CCommonGame::CmdMusic(std::span<const int32_t> operands) {
  const int command = ArgumentOr(operands, 0);
  const int number = command - 1;
  const bool isPiece = InRange(number, GetBgmCount());
  // Operand 1 depends on the command: loops for a piece, the fade for a stop, an offset for the
  // volume.
  const int loops = ArgumentOr(operands, 1);
  const bool isUnseen = IsSkipDrawing();
  if (isPiece) {
    if (!isUnseen || settings_.GetFlag("mustSetMusicFlag", true))
      systemFile_.CountMusicPlay(number);
    // Remembered even while skipping or with the music off, so the right piece can start later.
    // Command 3 remembers piece 2.
    RememberBgm(number, loops);
  }
  if (isUnseen) return;

  if (command == kStopMusicCommand) {
    StopBgm(ArgumentOr(operands, 1, kDefaultFade));
  } else if (command == kMusicVolumeCommand && operands.size() >= 2) {
    GetBgmPlayer().SetVolume(
        OffsetVolume(GetConfig(kConfigBgmVolume), operands[1], kLowestMusicVolume));
  } else if (isPiece && GetConfig(kConfigBgmOn)) {
    PlayBgm(number, loops, ArgumentOr(operands, 2, kNoVolumeOffset),
            ArgumentOr(operands, 3, kDefaultFade), ArgumentOr(operands, 4, kDefaultFade));
  }
}

// With the music switched off nothing is played, yet the piece still becomes the current and the
// remembered one.
void CCommonGame::PlayBgm(int number, int loops, int volumeOffset, int fadeIn, int fadeOut) {
  if (!InRange(number, GetBgmCount())) return;
  if (settings_.GetFlag("allMusicSetFlag", true)) systemFile_.CountMusicPlay(number);
  if (GetConfig(kConfigBgmOn)) {
    PlayBgmFile(GetBgmFileName(number), loops, volumeOffset, fadeIn, fadeOut);
  }
  sound_->currentMusic = number;
  RememberBgm(number, loops);
}

bool CCommonGame::PlayBgmFile(std::string_view name, int loops, int volumeOffset, int fadeIn,
                              int fadeOut) {
  int volume = GetConfig(kConfigBgmVolume);
  if (volumeOffset != kNoVolumeOffset) {
    volume = OffsetVolume(volume, volumeOffset, kLowestMusicVolume);
  }
  return GetBgmPlayer().Play(name, loops, volume, fadeIn, fadeOut);
}

void CCommonGame::StopBgm(int fadeOut) {
  GetBgmPlayer().Stop(fadeOut);
  // Forgets the piece altogether, so SwitchBgm has nothing to bring back.
  sound_->currentMusic = sound_->memory.music = kNoMusic;
}

void CCommonGame::RememberBgm(int number, int loops) {
  sound_->memory.music = number;
  sound_->memory.musicLoops = loops;
}

void CCommonGame::SwitchBgm(bool on) {
  if (on) {
    PlayBgm(sound_->memory.music, sound_->memory.musicLoops);
  } else {
    // Stops the player directly instead of through StopBgm, which would also clear the memory
    // needed for switching on again.
    GetBgmPlayer().Stop();
    sound_->currentMusic = kNoMusic;
  }
}

int CCommonGame::GetCurrentBgm() const { return sound_->currentMusic; }

int CCommonGame::GetBgmCount() const { return sound_->musicList.GetPairCount(); }

std::string_view CCommonGame::GetBgmFileName(int number) const {
  return GetListedFile(sound_->musicList, number);
}

std::string_view CCommonGame::GetBgmTitle(int number) const {
  // The title is the second cell of the pair: piece 3 has it in cell 7.
  return InRange(number, GetBgmCount()) ? sound_->musicList.GetCell(2 * number + 1) : "";
}

int CCommonGame::FindBgmNumber(std::string_view fileName) const {
  const int cell = sound_->musicList.FindKey(fileName);
  // File names are the first cells of their pairs, so cell 6 belongs to piece 3.
  return cell == -1 ? kNoMusic : cell / 2;
}

bool CCommonGame::IsMusicHeard(int number) const { return systemFile_.IsMusicHeard(number); }

}  // namespace hextale
