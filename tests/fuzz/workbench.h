#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/player.h"
#include "media/graphics/graphics_system.h"
#include "platform/headless/headless_platform.h"
#include "support/test_folder.h"

namespace hextale {

class CTacticsGame;

using FileNames = std::vector<std::string>;

/// Without folder and extension.
std::string NameOf(const std::string& file);

/// A copy of the sample, and the game that plays it.
class Workbench {
 public:
  Workbench();

  /// The files of one of the game's folders whose names end like that, in order.
  FileNames List(std::string_view subfolder, std::string_view ending = {}) const;

  /// The game as the last input left it: a start takes far longer than most inputs do. So a fault
  /// may need the inputs before it to show again.
  Player& Resume();
  /// A fresh game, which may have refused to start. Its battles take many steps in each frame.
  Player& Restart();
  void Close() { player_.reset(); }
  CTacticsGame& GetGame();

  /// Leaves the current screen for that one, if it exists, and plays a frame there.
  void Visit(int mode);
  /// Clicks that often where pages turn and choices have their first row, a frame apart.
  void ClickOn(int clicks);
  /// Lets the computer play both sides, and ends outside any dialogue.
  void Fight(int frames);

  TestFolder folder;
  HeadlessPlatform platform{folder.GetRoot()};
  std::optional<CGraphicsSystem> graphics;  ///< For targets that draw without a game.

 private:
  std::optional<Player> player_;
};

}  // namespace hextale
