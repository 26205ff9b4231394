// The snapshot, and the game as a save file gets it.

#include <algorithm>
#include <utility>

#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "core/engine/save_state.h"
#include "core/engine/saved_screens.h"
#include "core/save/saved_game.h"
#include "core/script/script_variables.h"
#include "media/graphics/picture.h"
#include "media/layers/effect_layers_front.h"
#include "media/text/font.h"
#include "platform/platform.h"

namespace hextale {
namespace {

// A game date holds month and day in one number, month times 100 plus day: 1224 is split by
// WriteGameStatus into month 12 and day 24.
constexpr int kDateBase = 100;

/// The texts of a save file end in two zero bytes.
template <size_t N>
void StoreText(FixedText<N>& field, std::string_view text) {
  // The cut leaves room for both zeros, so a field of 64 takes at most 62 of the text and a longer
  // title or line loses its end.
  field.Set(CutText(text, N - 2));
}

// Never more than SavedGame::kMaxTexts, however many texts a screen holds. WriteMessage bounds its
// loop over save.texts with this count, so the count in the status and the texts stored agree.
int32_t CountStoredTexts(const std::vector<std::string>& texts) {
  return static_cast<int32_t>(std::min<size_t>(texts.size(), SavedGame::kMaxTexts));
}

// A mode without such a screen gives a State with its default values, so the caller can read the
// result without a null test.
template <class State>
State GetStateOf(CCommonGame& game, int mode) {
  const auto* screen = game.GetModeAs<SavedScreen<State>>(mode);
  return screen ? screen->GetSavedState() : State{};
}

void WriteScripts(const SaveSnapshot& snapshot, const ScriptState& scripts, GameStatus& status) {
  status.scriptLevel = snapshot.scriptLevel;
  for (int level = 0; level < ScriptState::kLevelCount; ++level) {
    // Name and position come from the snapshot, not from the scripts as they run now. The live
    // ScriptState only turns the name into the number that the file holds.
    const auto& [name, position] = snapshot.levels[level];
    const int32_t number = scripts.ToSavedNumber(level, name);
    // A level in use keeps its number even when it is negative. For a level above the current one
    // a negative number becomes 0: with scriptLevel 0, a -1 stays at level 0 but is written as 0
    // at level 1.
    status.scriptNumbers[level] = level <= snapshot.scriptLevel ? number : std::max(number, 0);
    status.scriptPcs[level] = position.pc;
    status.scriptCalls[level] = position.calls;
  }
}

// Sounds have no part in the snapshot: the file gets the channels as they are remembered at the
// moment of saving.
void WriteSounds(const SoundMemory& sounds, GameStatus& status) {
  status.music = sounds.music;
  status.musicLoops = sounds.musicLoops;
  status.effectChannels = sounds.effects;
  status.voiceChannels = sounds.voices;
  status.voiceNames = sounds.voiceNames;
}

}  // namespace

// Has to run before the other methods here that use saving_, since they dereference it without a
// test.
void CCommonGame::CreateSaveState() {
  saving_ = std::make_unique<SaveState>(settings_, CSettingsView::Load("dataFile"));
  // Without the flag specialNumberVariable keeps its initial value. WriteGameStatus reads a
  // variable only for an index of 0 or more.
  if (settings_.GetFlag("specialNumberForSaveSetFlag")) {
    saving_->specialNumberVariable =
        GetVariableIndex(settings_.GetString("specialNumberForSaveVarName", Cp932("残り日数")));
  }
}

const CSaveSlotLayout& CCommonGame::GetSaveSlotLayout() const { return saving_->slotLayout; }

int32_t CCommonGame::GetDataVersion() const { return saving_->dataVersion; }

int64_t CCommonGame::GetMaxSaveFileSize() const {
  return SavedGame::GetMaxFileSize(saving_->extensionSizes);
}

void CCommonGame::SetSavedTextMode(int mode) { saving_->textMode = mode; }

int CCommonGame::GetHeroineNumber() const { return saving_->heroineNumber; }

void CCommonGame::SetHeroineNumber(int number) { saving_->heroineNumber = number; }

// Keeps the state of the story at this moment, so that WriteSavedGame can later write it even if
// the window, the pictures or the scripts have changed since. RestoreSaveSnapshot is the
// counterpart: whatever is added to one has to be added to the other.
void CCommonGame::StoreSaveSnapshot() {
  SaveSnapshot& snapshot = saving_->snapshot;
  layers_->SaveLayers();
  snapshot.messageWindowShown = IsMessageWindowShown();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    // Just the name is kept; restoring loads the picture again by that name.
    snapshot.layerPictures[layer] = GetLayerPicture(layer).GetName();
  }
  snapshot.scriptLevel = scripts_->level;
  // Every level is taken, also those above the current one, because the restore resumes all of
  // them.
  for (int i = 0; i < ScriptState::kLevelCount; ++i) {
    snapshot.levels[i] = {scripts_->levels[i].name, scripts_->levels[i].vm.GetPosition()};
  }
}

void CCommonGame::RestoreSaveSnapshot() {
  const SaveSnapshot& snapshot = saving_->snapshot;
  SetMessageWindowShown(snapshot.messageWindowShown);
  layers_->RestoreLayers();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    GetLayerPicture(layer).Load(snapshot.layerPictures[layer]);
  }
  scripts_->level = snapshot.scriptLevel;
  for (int i = 0; i < ScriptState::kLevelCount; ++i) {
    scripts_->Resume(i, snapshot.levels[i].name, snapshot.levels[i].position);
  }
}

void CCommonGame::RequestSnapshotRestore() { saving_->restoreRequested = true; }

// The flag is cleared before the restore, so a request is served once, and several requests made
// before this call still lead to a single restore.
void CCommonGame::RestoreSnapshotIfRequested() {
  if (std::exchange(saving_->restoreRequested, false)) RestoreSaveSnapshot();
}

// Gives no value as soon as one extension chunk can't be written, so a caller never gets a save
// with part of its extensions.
std::optional<SavedGame> CCommonGame::WriteSavedGame() {
  SavedGame save{.headerName = saving_->headerName, .dataVersion = GetDataVersion()};
  WriteGameStatus(save.status);
  // Has to follow WriteGameStatus, which sets status.mode: WriteMessage chooses by that mode
  // between the lines of the page and the rows of the choice.
  WriteMessage(save);
  save.thumbnail =
      SaveThumbnail{GetMiniCgSize(), miniCg_}.CroppedTo(GetSaveSlotLayout().thumbnail.GetSize());
  for (int number = 0; number < kAllVariables.count; ++number) {
    save.variables[number] = GetVar(number);
  }
  for (int layer = 0; layer < kLayerCount; ++layer) {
    save.layers[layer] = layers_->GetSavedLayerRecord(layer);
    // The record of the layer is asked from layers_, but the picture name is the one in the
    // snapshot, so a picture loaded since then doesn't get into the file.
    StoreText(save.layerPictures[layer], saving_->snapshot.layerPictures[layer]);
  }
  if (saving_->savesSubModes) save.subModes = GetSubModeTable();
  // The configured sizes decide how many chunks there are, and chunks are numbered from 0 in that
  // order. With sizes 16 and 64, chunk 0 is made with 16 and chunk 1 with 64.
  for (int chunk = 0; const size_t size : saving_->extensionSizes) {
    if (!WriteExtSaveData(save.extensions.emplace_back(size), chunk++)) return std::nullopt;
  }
  return save;
}

void CCommonGame::WriteGameStatus(GameStatus& status) {
  SaveState& state = *saving_;
  status.saveTime = GetClock().GetLocalTime();
  const int date = GetGameDate();
  status.gameMonth = date / kDateBase;
  status.gameDay = date % kDateBase;
  // A date of 0 means that there is no game date: month, day and day of the week are then all 0,
  // and GetDayOfWeek isn't asked.
  status.gameDayOfWeek = date != 0 ? GetDayOfWeek(date) : 0;
  // A configured variable refreshes the number held in the state as well. Without one, the number
  // already held there is written again.
  if (state.specialNumberVariable >= 0) state.specialNumber = GetVar(state.specialNumberVariable);
  status.specialNumber = state.specialNumber;
  StoreText(status.title, GetSaveTitle());

  // This is the mode last given to SetSavedTextMode, which needn't be the mode that is current
  // during the save.
  status.mode = state.textMode;
  WriteScripts(state.snapshot, *scripts_, status);
  status.messageWindowShown = state.snapshot.messageWindowShown;
  status.messageNumber = story_.messageNumber;
  status.choiceNumber = story_.choiceNumber;
  WriteSounds(GetSoundMemory(), status);

  status.frameTime = GetFrameTime();
  status.heroineNumber = state.heroineNumber;
  status.layerOffMask = GetLayerOffMask();
  status.windowDesign = GetScriptWindowNumber();
  status.cursorDesign = GetScriptCursorNumber();
  status.mouseDesign = GetScriptMouseNumber();
  status.familyName = font_->GetSubstitutions().familyName;
  status.givenName = font_->GetSubstitutions().givenName;
  status.configMask = story_.overrides.configMask;
  status.forcedMessageSpeed = story_.overrides.messageSpeed;
  status.clickLock = story_.overrides.clickLock;
  status.skipLock = story_.overrides.skipLock;
}

void CCommonGame::WriteMessage(SavedGame& save) {
  // Both screens are asked whatever the mode is, so the counts and time limits of both reach the
  // status, while save.texts has room for the texts of just one of them.
  const auto page = GetStateOf<SavedPage>(*this, kModePrintMessage);
  const auto choice = GetStateOf<SavedChoice>(*this, kModeSelectMessage);
  GameStatus& status = save.status;
  status.messageCommand = page.command;
  status.messageLines = CountStoredTexts(page.lines);
  status.choiceRows = CountStoredTexts(choice.rows);
  // Question rows are part of the choice rows, so they can't outnumber the rows that are stored: 5
  // question rows with 3 stored rows are written as 3.
  status.questionRows = std::min(choice.questionRows, status.choiceRows);
  status.choiceTimeLimit = choice.timeLimit;
  status.timeOutChoice = choice.timeOutChoice;
  status.choiceTimeLeft = choice.timeLeft;

  const auto& texts = status.mode == kModeSelectMessage ? choice.rows : page.lines;
  for (int i = 0; i < CountStoredTexts(texts); ++i) StoreText(save.texts[i], texts[i]);
}

}  // namespace hextale
