#pragma once

#include <array>

#include "core/engine/common_game.h"
#include "core/script/script_callback.h"
#include "game/data/game_tables.h"
#include "game/data/script_names.h"
#include "game/modes/game_mode_number.h"
#include "game/modes/game_pictures.h"
#include "game/rules/influence_map.h"
#include "game/rules/move_map.h"
#include "media/sound/wave_buffer.h"

namespace hextale {

class CGameModeBase;

/// The game: the story engine with the tactics game on top of it. It owns what Tables() gives.
class CTacticsGame : public CCommonGame {
 public:
  CTacticsGame(Window& window, CSystemFile& systemFile);
  ~CTacticsGame() override;

  /// As CGameApplication::Start takes it.
  static std::unique_ptr<CCommonGame> Create(Window& window, CSystemFile& systemFile);

  /// Null unless the mode exists and is one of the tactics game's.
  CGameModeBase* GetGameMode(int mode);

  const GamePictures& GetPictures() const { return pictures_; }
  /// Every search overwrites the one before, whoever made it.
  CMoveMap& GetMoveMap() { return moveMap_; }
  CInfluenceMap& GetInfluenceMap() { return influenceMap_; }

  /// A variable that the scripts lack reads as 32767 and ignores what is set.
  int32_t GetGameVar(GameVar variable) const;
  void SetGameVar(GameVar variable, int32_t value);

  /// Forgets the campaign and the battle.
  void ResetNewGame();
  /// Loads a battle's pictures, map and events.
  void LoadMap(int stage, int map);

  /// The voice's length in milliseconds; 0 when it is switched off, muted or missing.
  int PrepareVoice(std::string_view name);
  /// The same, and plays it.
  int PlayVoiceInBuffer(std::string_view name);

  bool WriteExtSaveData(std::span<uint8_t> body, int chunk) override;
  bool CheckExtSaveData(ByteView body, int chunk) const override;
  void ReadExtSaveData(ByteView body, int chunk) override;

 protected:
  void GameCommand(int number, ScriptArguments arguments) override;
  void GameFunction(int number, ScriptArguments arguments) override;
  void OnFrameBegin(int elapsedMs) override;

 private:
  // game_setup.cpp
  void CreateGameModes();
  void LoadGameData();

  // game_script_calls.cpp
  void FindScriptNames();
  void CallFunction(GameFunctionId function, ScriptArguments arguments);
  void OpenScreen(GameModeNumber mode, ScriptArguments arguments);

  // tactics_game.cpp
  bool LoadVoice(std::string_view name);
  void UpdateSubModeFocus();

  GameTablesOwner tables_;
  GamePictures pictures_;
  CMoveMap moveMap_;
  CInfluenceMap influenceMap_;
  CWaveBuffer voice_;

  // The numbers that the scripts use; -1 for a name that their lists lack.
  std::array<int, kGameVarNames.size()> variableNumbers_{};
  std::array<int, kGameFunctions.size()> functionNumbers_{};
  int headquartersCommand_ = -1;
  int destinationCommand_ = -1;
};

}  // namespace hextale
