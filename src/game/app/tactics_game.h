#pragma once

#include "core/engine/common_game.h"

namespace hextale {

/// The game: the story engine with the tactics game on top of it.
class CTacticsGame : public CCommonGame {
 public:
  CTacticsGame(Window& window, CSystemFile& systemFile);

  /// As CGameApplication::Start takes it.
  static std::unique_ptr<CCommonGame> Create(Window& window, CSystemFile& systemFile);

 private:
  void CreateGameModes();
};

}  // namespace hextale
