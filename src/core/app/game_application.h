#pragma once

#include <functional>
#include <memory>

#include "settings/settings_view.h"

namespace hextale {

class CCommonGame;
class CSystemFile;
class GameThreads;
class Window;

using GameFactory = std::function<std::unique_ptr<CCommonGame>(Window&, CSystemFile&)>;

/// The outermost object of the program, which lives on the main thread. It owns the system file,
/// the window, the game and its threads.
class CGameApplication {
 public:
  CGameApplication();
  /// Stops the threads, saves the system file, and destroys the game.
  ~CGameApplication();

  /// Runs the start-up checks, opens the window and makes the game. False, after a box, when the
  /// program cannot run.
  bool Start(const GameFactory& makeGame);

  /// Handles the window's events until the next frame is due, and has that frame run. False once
  /// the game has been closed.
  bool Step();

  /// Steps until the game is closed.
  void MainLoop();

  // Only after a successful Start.
  CCommonGame& GetGame() { return *game_; }
  Window& GetMainWindow() { return *window_; }

 private:
  bool RunStartupChecks();
  void InitRandomSeed();
  bool CreateMainWindow();
  void HandleEvents();
  void TakeLastPlace();

  const CSettingsView mainControl_;
  const CSettingsView gameSettings_;
  std::unique_ptr<CSystemFile> systemFile_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<CCommonGame> game_;
  std::unique_ptr<GameThreads> threads_;
};

}  // namespace hextale
