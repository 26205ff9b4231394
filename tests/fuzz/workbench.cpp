/*
 * Keeps a folder with the sample and a game playing in it, and drives that game for the targets.
 * Resume hands out the present game or falls back on Restart, which builds a HurriedGame. Visit,
 * ClickOn and Fight act on that player, so one of the two must have been called first, and again
 * after Close.
 */
#include "fuzz/workbench.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/modes/game_mode_number.h"

namespace hextale {
namespace {

constexpr Point kFirstRow{400, 412};

/// Drawing takes nearly all of a battle's time, so this game draws only some of the steps.
class HurriedGame : public CTacticsGame {
 public:
  using CTacticsGame::CTacticsGame;

 private:
  static constexpr int kStepsPerFrame = 40;
  /// Settings and scripts may ask for frames of weeks, and the sound of each is mixed as it passes.
  static constexpr int kLongestFrameMs = 1000;

  void AfterModeCalc() override {
    // Counts from 1 because the frame's own calculation was the first step, which leaves up to 39
    // more. The condition is checked before each one, so the extra steps stop once the player's
    // side is to move or another screen is due.
    for (int step = 1; step < kStepsPerFrame && IsComputerFighting(); ++step) {
      SetNextMode(GetMode(kModeBattleMap)->GeneralCalc());
    }
  }

  void OnFrameEnd() override {
    CTacticsGame::OnFrameEnd();
    // Checked after the base class has finished the frame, so a time it sets there is capped too:
    // 5000 becomes 1000.
    if (GetFrameTime() > kLongestFrameMs) SetFrameTime(kLongestFrameMs);
  }

  bool IsComputerFighting() const {
    return GetCurrentMode() == kModeBattleMap && GetNextMode() == kNoMode &&
           Tables().system.IsComputerSide();
  }
};

}  // namespace

std::string NameOf(const std::string& file) {
  // Without a folder the search gives npos, and adding 1 wraps it to 0, so the name starts at the
  // first character.
  const size_t start = file.rfind('\\') + 1;
  return file.substr(start, file.rfind('.') - start);
}

Workbench::Workbench() { folder.AddSample(); }

FileNames Workbench::List(std::string_view subfolder, std::string_view ending) const {
  FileNames names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.PathOf(subfolder))) {
    const std::string name = entry.path().filename();
    if (name.ends_with(ending)) names.push_back(fmt::format("{}\\{}", subfolder, name));
  }
  // The directory is read in no particular order. Seeds refer to files by position, so sorting
  // keeps an input tied to the same file from run to run.
  std::ranges::sort(names);
  return names;
}

Player& Workbench::Resume() {
  // An open dialogue also rules the game out, since Visit does nothing while one is nested.
  const bool usable = player_ && player_->IsRunning() && GetGame().GetNestingLevel() == 0;
  return usable ? *player_ : Restart();
}

Player& Workbench::Restart() {
  // Destroys the previous player before making the new one, so references to the old player or its
  // game must not be used afterwards.
  return player_.emplace([](Window& window, CSystemFile& systemFile) {
    return std::make_unique<HurriedGame>(window, systemFile);
  });
}

CTacticsGame& Workbench::GetGame() { return static_cast<CTacticsGame&>(player_->GetGame()); }

void Workbench::Visit(int mode) {
  CTacticsGame& game = GetGame();
  // Returns without a word for a mode that doesn't exist, which lets callers walk through a whole
  // range of numbers.
  if (!game.GetMode(mode) || game.GetNestingLevel() > 0) return;
  game.SetScriptRunning(false);
  game.SetNextMode(mode);
  game.SwitchMode();
  player_->Move(kFirstRow);
}

void Workbench::ClickOn(int clicks) {
  for (int i = 0; i < clicks; ++i) {
    player_->Click(kFirstRow);
    player_->Frames(1);
  }
}

void Workbench::Fight(int frames) {
  constexpr int kMostClosingClicks = 40;
  CTacticsGame& game = GetGame();
  // Each round stands for two frames, even when it is spent on a click outside the battle.
  for (int i = 0; i < frames; i += 2) {
    if (game.GetCurrentMode() != kModeBattleMap) {
      ClickOn(1);
      continue;
    }
    // Automatic play is switched on again whenever the player's side has the move, so the battle
    // goes on without orders.
    if (!Tables().system.IsComputerSide()) {
      game.GetModeAs<CBattleMapMode>(kModeBattleMap)->SetAutoBattle(true);
    }
    player_->Frames(2);
  }
  // Clicks remaining dialogues away so that the next Resume can keep this game. The limit covers
  // one that doesn't close.
  for (int i = 0; i < kMostClosingClicks && game.GetNestingLevel() > 0; ++i) {
    player_->Click(kFirstRow);
  }
}

}  // namespace hextale
