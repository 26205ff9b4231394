/*
 * Builds the tactics game on top of the story engine, then serves it with battle data, voices,
 * saved tables and mouse focus. Construction makes the modes, loads the data and looks up the
 * script names, in that order. The tables travel in one extension chunk of a save; reading it back
 * loads the files of the battle first and lays the saved state over them. Voices pass through the
 * single buffer voice_, so a newly loaded one replaces the last. At the start of a frame the focus
 * is shared out afresh between the current screen and its overlays.
 */
#include "game/app/tactics_game.h"

#include <algorithm>

#include "effects/common/effect_factory.h"
#include "game/data/ext_save_block.h"
#include "game/data/table_files.h"
#include "game/modes/game_mode_base.h"
#include "media/sound/sound_buffer.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "screens/mode_factory.h"

namespace hextale {
namespace {

/// The extension chunk that holds the tables. Any further ones are none of our business.
constexpr int kTablesChunk = 0;

}  // namespace

// The members are complete before the body runs, so tables_ already backs Tables() when the modes
// are created.
CTacticsGame::CTacticsGame(Window& window, CSystemFile& systemFile)
    : CCommonGame(window, systemFile, CreateEngineMode, CreateEffect) {
  CreateGameModes();
  LoadGameData();
  FindScriptNames();
  // There are no forces until a script begins the campaign.
  Tables().forces.fill({});
}

// The modes refer to this object and its members. Left to the base class, they would be destroyed
// after pictures_ and tables_ were gone.
CTacticsGame::~CTacticsGame() { DestroyModes(); }

std::unique_ptr<CCommonGame> CTacticsGame::Create(Window& window, CSystemFile& systemFile) {
  return std::make_unique<CTacticsGame>(window, systemFile);
}

CGameModeBase* CTacticsGame::GetGameMode(int mode) { return GetModeAs<CGameModeBase>(mode); }

void CTacticsGame::LoadMap(int stage, int map) {
  pictures_.LoadBattleMap(stage, map);
  LoadBattleTables(stage, map);
}

bool CTacticsGame::LoadVoice(std::string_view name) {
  // The tests run from left to right, so a voice that is switched off or muted is never loaded and
  // voice_ keeps its former contents.
  return GetConfig(kConfigVoiceOn) != 0 && !IsVoiceMuted(name) && voice_.LoadFromPack(name);
}

int CTacticsGame::PrepareVoice(std::string_view name) {
  return LoadVoice(name) ? voice_.GetDurationMs() : 0;
}

int CTacticsGame::PlayVoiceInBuffer(std::string_view name) {
  CSoundBuffer& buffer = GetVoiceBuffer();
  // Stopping comes before loading, so the old voice falls silent even when the new one is off,
  // muted or missing.
  buffer.Stop();
  if (!LoadVoice(name)) return 0;
  buffer.Create(voice_);
  buffer.SetVolume(GetConfig(kConfigVoiceVolume));
  buffer.Play();
  return voice_.GetDurationMs();
}

bool CTacticsGame::WriteExtSaveData(std::span<uint8_t> body, int chunk) {
  // A chunk that isn't ours counts as success and leaves the body untouched; false is kept for a
  // body too small to hold the block.
  if (chunk != kTablesChunk) return true;
  if (body.size() < sizeof(ExtSaveBlock)) return false;
  std::ranges::copy(BytesOf(*ExtSaveBlock::Capture()), body.begin());
  return true;
}

bool CTacticsGame::CheckExtSaveData(ByteView body, int chunk) const {
  return chunk != kTablesChunk || ExtSaveBlock::Parse(body) != nullptr;
}

void CTacticsGame::ReadExtSaveData(ByteView body, int chunk) {
  const auto block = chunk == kTablesChunk ? ExtSaveBlock::Parse(body) : nullptr;
  if (!block) return;
  // The order matters: loading the map fills tables from the files, and Restore then puts the
  // saved state over them. The other way round, the saved battle would be overwritten. The
  // influence map is built last, from the restored units.
  LoadMap(block->system.stage, block->system.mapNumber);
  block->Restore();
  influenceMap_.Build();
}

void CTacticsGame::OnFrameBegin(int /*elapsedMs*/) {
  // Gives up the processor for a moment in each frame, so that the main loop doesn't spin at full
  // load.
  GetClock().Sleep(1);
  UpdateSubModeFocus();
}

void CTacticsGame::UpdateSubModeFocus() {
  // The player points at the popup or screen on top, not at what it covers.
  for (int level = 0; level < GetNestingLevel(); ++level) {
    if (CGameModeBase* lower = GetGameMode(GetModeOfLevel(level))) lower->SetFocus(false);
  }
  CGameModeBase* current = GetGameMode(GetCurrentMode());
  if (!current) return;
  bool overlayHasFocus = false;
  for (int mode = kFirstOverlayMode; mode <= kLastOverlayMode; ++mode) {
    CGameModeBase* overlay = GetGameMode(mode);
    if (!overlay) continue;
    // An inactive overlay isn't asked for a hit. Overlays that overlap can both have the focus;
    // the current screen gets it when none of them does, so a click on a button doesn't also reach
    // the map beneath.
    overlay->SetFocus(overlay->IsActive() && overlay->HitTest());
    overlayHasFocus = overlayHasFocus || overlay->IsFocused();
  }
  current->SetFocus(!overlayHasFocus);
}

}  // namespace hextale
