// Judging a save, and going on from it.

#include <algorithm>

#include "base/arithmetic.h"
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

/// With slower frames than this the game would seem to hang.
constexpr int kMaxFrameTime = 10000;

template <size_t N, size_t Count>
bool AreTerminated(const std::array<FixedText<N>, Count>& texts) {
  return std::ranges::all_of(texts, &FixedText<N>::IsTerminated);
}

// Looks at every text, even those beyond the counts in use, so a single unterminated one refuses
// the whole save.
bool AreTextsTerminated(const SavedGame& save) {
  const GameStatus& status = save.status;
  return AreTerminated(save.texts) && AreTerminated(save.layerPictures) &&
         AreTerminated(status.voiceNames) && status.title.IsTerminated() &&
         status.familyName.IsTerminated() && status.givenName.IsTerminated();
}

// Accepts each code from kWindowMessage to kTransition, both included, so it depends on the order
// of the enumeration: a command inserted between these two would pass as a page command as well.
bool IsPageCommand(int32_t command) {
  return command >= static_cast<int32_t>(SystemCommandCode::kWindowMessage) &&
         command <= static_cast<int32_t>(SystemCommandCode::kTransition);
}

/// Only the screen that resumes matters; the other one may never have been used.
bool IsScreenSound(const GameStatus& status) {
  // InRange excludes its upper bound, and a screen that uses all kMaxTexts texts is still valid,
  // hence the one more.
  constexpr int kCounts = SavedGame::kMaxTexts + 1;
  if (status.mode == kModePrintMessage) {
    return InRange(status.messageLines, kCounts) && IsPageCommand(status.messageCommand);
  }
  if (status.mode == kModeSelectMessage) {
    // The question's rows are counted among the choice's rows: with choiceRows at 4, questionRows
    // may be 0 to 4.
    return InRange(status.choiceRows, kCounts) &&
           InRange(status.questionRows, status.choiceRows + 1);
  }
  return true;
}

// Levels 0 to scriptLevel are in use, so a scriptLevel of 2 has three scripts to check. The level
// is tested before the loop because it decides how far scriptNumbers is indexed.
bool AreScriptsSound(const GameStatus& status, const ScriptState& scripts) {
  if (!InRange(status.scriptLevel, ScriptState::kLevelCount)) return false;
  for (int level = 0; level <= status.scriptLevel; ++level) {
    const std::string_view name = scripts.FromSavedNumber(level, status.scriptNumbers[level]);
    if (!scripts.CanResume(level, name, status.GetScriptPosition(level))) return false;
  }
  return true;
}

// Indexes the save's texts without a test, so the count must have passed IsScreenSound.
std::vector<std::string> GetTexts(const SavedGame& save, int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.emplace_back(save.texts[i].View());
  return texts;
}

void ReadScripts(const GameStatus& status, ScriptState& scripts) {
  scripts.level = status.scriptLevel;
  for (int level = 0; level < ScriptState::kLevelCount; ++level) {
    const std::string_view name = scripts.FromSavedNumber(level, status.scriptNumbers[level]);
    // Levels above the saved one are given no name instead of the one their number stands for,
    // because AreScriptsSound has not judged them.
    scripts.Resume(level, level <= status.scriptLevel ? name : "", status.GetScriptPosition(level));
  }
}

}  // namespace

// Must have agreed before ReadSavedGame is called, since the reading methods use the save's row
// counts, script level and chunks without testing them again. The mode must also have an object
// here, because ResumeAfterLoad uses it unasked. A frameTime of 0 passes and later leaves the
// present frame time as it is.
bool CCommonGame::CanResume(const SavedGame& save) {
  const GameStatus& status = save.status;
  return IsLoadableVersion(CheckSaveVersion(save, GetDataVersion())) && IsTextMode(status.mode) &&
         GetMode(status.mode) && IsScreenSound(status) && AreScriptsSound(status, *scripts_) &&
         AreTextsTerminated(save) && status.frameTime <= kMaxFrameTime &&
         (!save.subModes || save.subModes->IsSound()) && AreExtensionsSound(save);
}

// Missing or short chunks refuse the save, while surplus chunks and longer bodies are accepted.
// With expected sizes of 16 and 8, a save with chunks of 16, 20 and 4 bytes passes if the hook
// agrees to chunks 0 and 1; the third is never looked at.
bool CCommonGame::AreExtensionsSound(const SavedGame& save) const {
  const std::vector<size_t>& sizes = saving_->extensionSizes;
  if (save.extensions.size() < sizes.size()) return false;
  for (int chunk = 0; chunk < std::ssize(sizes); ++chunk) {
    const Bytes& body = save.extensions[chunk];
    if (body.size() < sizes[chunk] || !CheckExtSaveData(body, chunk)) return false;
  }
  return true;
}

// The game's own chunks come last, so that its hook finds status, variables, layers and screens
// already restored.
void CCommonGame::ReadSavedGame(const SavedGame& save) {
  ReadGameStatus(save.status);
  for (int number = 0; number < kAllVariables.count; ++number) {
    // Global variables do not belong to a single game, so they keep their present values.
    if (!kGlobalVariables.Contains(number)) SetVar(number, save.variables[number]);
  }
  ReadLayers(save);
  ReadMessage(save);
  // A save without sub-modes leaves the present table in force.
  if (save.subModes) GetSubModeTable() = *save.subModes;
  for (int chunk = 0; chunk < std::ssize(saving_->extensionSizes); ++chunk) {
    ReadExtSaveData(save.extensions[chunk], chunk);
  }
}

void CCommonGame::ReadGameStatus(const GameStatus& status) {
  ReadScripts(status, *scripts_);
  // This only records the mode; ResumeAfterLoad initialises it once everything has been read.
  SetCurrentMode(status.mode);
  // Assigns a whole new window state, so whatever the save does not hold falls back to its
  // default.
  story_.window = {.shown = status.messageWindowShown != 0};
  story_.messageNumber = status.messageNumber;
  story_.choiceNumber = status.choiceNumber;
  RestoreSoundMemory({status.music, status.musicLoops, status.effectChannels, status.voiceChannels,
                      status.voiceNames});

  if (status.frameTime > 0) SetFrameTime(status.frameTime);
  saving_->specialNumber = status.specialNumber;
  SetHeroineNumber(status.heroineNumber);
  SetLayerOffMask(status.layerOffMask);
  SetScriptWindowNumber(status.windowDesign);
  SetScriptCursorNumber(status.cursorDesign);
  SetScriptMouseNumber(status.mouseDesign);
  font_->GetSubstitutions().familyName = status.familyName;
  font_->GetSubstitutions().givenName = status.givenName;
  StorePlayerNames();
  story_.overrides.configMask = status.configMask;
  story_.overrides.messageSpeed = status.forcedMessageSpeed;
  story_.overrides.clickLock = status.clickLock;
  story_.overrides.skipLock = status.skipLock;
}

void CCommonGame::ReadLayers(const SavedGame& save) {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    layers_->SetLayerRecord(layer, save.layers[layer]);
    const std::string_view name = save.layerPictures[layer].View();
    // The picture is loaded only for an active layer with a name. A failed load is reported, and
    // reading goes on with the next layer.
    if (!layers_->GetLayerRecord(layer).active || name.empty()) continue;
    if (!GetLayerPicture(layer).Load(name)) ShowBox(name, "LOADDWQ ERROR");
  }
}

void CCommonGame::ReadMessage(const SavedGame& save) {
  const GameStatus& status = save.status;
  if (auto* screen = GetModeAs<SavedScreen<SavedPage>>(kModePrintMessage)) {
    // Whatever resumes, the page of the game that is left must not be continued.
    SavedPage page{static_cast<int32_t>(SystemCommandCode::kWindowMessage)};
    if (status.mode == kModePrintMessage) {
      page = {status.messageCommand, GetTexts(save, status.messageLines)};
    }
    screen->RestoreSavedState(page);
  }
  auto* screen = GetModeAs<SavedScreen<SavedChoice>>(kModeSelectMessage);
  // The choice screen is restored only if it is the one that resumes; otherwise its state stays
  // untouched.
  if (screen && status.mode == kModeSelectMessage) {
    screen->RestoreSavedState({GetTexts(save, status.choiceRows), status.questionRows,
                               status.choiceTimeLimit, status.timeOutChoice,
                               status.choiceTimeLeft});
  }
}

// Completes a load, and needs ReadSavedGame to have run: the current mode, the sub-mode table, the
// layer records and the remembered sounds all come from there. Skipping, replay and back script
// are ended first, so that the mode does not start under the conditions of the game that was left.
// The game's hook runs when all else is going again.
void CCommonGame::ResumeAfterLoad() {
  SetSceneReplay(false);
  SetBackScriptActive(false);
  EndSkipRun();
  CModeBase& mode = *GetMode(GetCurrentMode());
  mode.ResetAfterLoad();
  mode.GeneralInit();
  if (saving_->savesSubModes) InitExtSubModes();
  layers_->ResumeEffects();
  ResumeLoopedSounds();
  OnResumeAfterLoad();
}

}  // namespace hextale
