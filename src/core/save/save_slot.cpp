/*
 * Shows, writes and loads one save slot at a time, by the number that the caller gives.
 * ReadSummary parses the file just to fill in what the slot displays, while Load parses it afresh
 * and hands it to the game. Save and Load both ask the game's CanResume before they change
 * anything, and report a failure in a box.
 */
#include "core/save/save_slot.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/engine/common_game.h"
#include "core/script/script_variables.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr int kNoVariable = -1;

int GetSavedVar(const SavedGame& save, int number) {
  // A layout that prints no year or date has kNoVariable here, which is no variable's number and
  // gives 0.
  return kAllVariables.Contains(number) ? save.variables[number] : 0;
}

}  // namespace

// `layout_` is read by the initializers of the variables and the thumbnail, so the class must
// declare it ahead of them.
CSaveSlot::CSaveSlot(CCommonGame& game, Point position, const CPicture* background)
    : game_(game),
      layout_(game.GetSaveSlotLayout()),
      position_(position),
      background_(background),
      yearVariable_(layout_.printsGameYear ? game.GetVariableIndex("year") : kNoVariable),
      dateVariable_(layout_.printsGameDate ? game.GetVariableIndex("date") : kNoVariable),
      thumbnail_(layout_.thumbnail.GetSize()) {
  ResetAnimations();
}

void CSaveSlot::ReadSummary(int number) {
  const auto file = ReadFileOrEmpty(GetSavePath(number), game_.GetMaxSaveFileSize());
  const auto save = file ? SavedGame::Parse(*file) : std::nullopt;
  // Only a file that was read but does not parse counts as damaged; without a file the slot is
  // merely empty.
  damaged_ = file && !save;
  summary_.reset();
  if (!save) return;
  summary_ = {.version = CheckSaveVersion(*save, game_.GetDataVersion()),
              .saveTime = save->status.saveTime,
              .specialNumber = save->status.specialNumber,
              .gameYear = GetSavedVar(*save, yearVariable_),
              .gameDate = GetSavedVar(*save, dateVariable_),
              .title = std::string(save->status.title.View())};
  // The copy has no bound of its own. Cropping to the thumbnail's size is what makes the pixels
  // fit.
  std::ranges::copy(save->thumbnail.CroppedTo(thumbnail_.GetSize()).pixels, thumbnail_.GetPixels());
}

bool CSaveSlot::IsLoadable() const { return summary_ && IsLoadableVersion(summary_->version); }

bool CSaveSlot::Save(int number) {
  const std::string path = GetSavePath(number);
  // The tests below run from left to right, so the file is not touched until the new save exists
  // and has passed CanResume.
  const std::optional<SavedGame> save = game_.WriteSavedGame();
  // What would not load must never take the place of a save that does.
  if (save && game_.CanResume(*save) && WriteFile(path, save->Serialize())) return true;
  ShowBox(fmt::format("The game could not be saved to {}. The slot is as it was.", path),
          "SAVE ERROR");
  return false;
}

bool CSaveSlot::Load(int number) {
  const std::string path = GetSavePath(number);
  const auto file = ReadFileOrEmpty(path, game_.GetMaxSaveFileSize());
  const auto save = file ? SavedGame::Parse(*file) : std::nullopt;
  if (!save || !game_.CanResume(*save)) {
    ShowBox(fmt::format("{} is damaged or does not fit this game, and was not loaded.", path),
            "LOAD ERROR");
    return false;
  }
  // Reached only after both checks, so a refused file leaves the running game as it is.
  game_.ReadSavedGame(*save);
  return true;
}

}  // namespace hextale
