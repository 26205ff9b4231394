/*
 * Plays the tactical part of the game with changed tables, maps, events or carry-over data. The
 * use functions start with BeginAfresh, which reloads the tables, then go through the
 * headquarters, a battle or both. All of them work on the one set of tables behind Tables(), so
 * leftovers of the previous input have to be cleared before each run.
 */
#include "drive/battle_player.h"
#include "fuzz/targets.h"
#include "game/app/tactics_game.h"
#include "game/data/carry_over.h"
#include "game/data/file_names.h"
#include "game/data/table_files.h"
#include "game/modes/game_mode_number.h"

namespace hextale {
namespace {

constexpr int kBattleFrames = 30;

void BeginAfresh(Workbench& bench) {
  bench.Resume();
  // Leaves the current screen before the tables are loaded again, so that no battle or
  // headquarters is open while its data is replaced. The reload is also what brings a changed
  // table file into a game that is already running.
  bench.Visit(kModeNothing);
  LoadFixedTables();
  bench.GetGame().ResetNewGame();
}

/// The sample's first stage has two maps, whose files end in their numbers.
bool Fight(Workbench& bench, const std::string& file) {
  // Any name without 0102 gets the first map, which includes the common event file and the tables.
  StartBattle(bench.Resume(), 1, file.find("0102") == file.npos ? 1 : 2);
  bench.Fight(kBattleFrames);
  // A turn above zero shows that the battle got under way.
  return Tables().system.turn > 0;
}

}  // namespace

void OpenHeadquarters(Workbench& bench) {
  CTacticsGame& game = bench.GetGame();
  game.SetGameVar(GameVar::kStage, 1);
  game.SetGameVar(GameVar::kSkipHeadquarters, 0);
  for (int force = 0; force < kPlayerForceCount; ++force) {
    // Each force has its own variable in each group, found by adding its number to the group's
    // first one.
    game.SetGameVar(GameVar::kAppeared + force, 1);
    game.SetGameVar(GameVar::kSkillSlots + force, 5);
    game.SetGameVar(GameVar::kSkillPoints + force, 5);
  }
  bench.Visit(kModeHeadquarters);
}

void TourHeadquarters(Workbench& bench) {
  constexpr Point kClicks[] = {{337, 22}, {295, 390}, {472, 22},  {520, 90}, {400, 270},
                               {200, 22}, {420, 366}, {180, 380}, {66, 22},  {288, 224}};
  Player& player = bench.Resume();
  for (const Point at : kClicks) player.Click(at);
  player.Frames(1);
}

FileNames PickTables(Workbench& bench) {
  FileNames files = bench.List("data");
  std::erase_if(files, [](const std::string& file) {
    // Maps and events are left to targets of their own, which skip the headquarters.
    return file.ends_with(".map") || file.find("event") != file.npos;
  });
  return files;
}

bool PlayWithTables(Workbench& bench, const std::string& file) {
  BeginAfresh(bench);
  OpenHeadquarters(bench);
  TourHeadquarters(bench);
  return Fight(bench, file);
}

FileNames PickMaps(Workbench&) { return {GetMapFileName(1, 1), GetMapFileName(1, 2)}; }

FileNames PickEvents(Workbench&) {
  return {GetEventFileName(1, 1), GetEventFileName(1, 2), std::string(kCommonEventFile)};
}

bool FightBattle(Workbench& bench, const std::string& file) {
  BeginAfresh(bench);
  return Fight(bench, file);
}

FileNames WriteCarryOver(Workbench& bench) {
  BeginAfresh(bench);
  Tables().system.points = 900;
  for (int type = 1; type <= 4; ++type) AddToStock(Tables().unitStock, Tables().MakePilot(type, 1));
  // Points and stock must be in place by now, since the merge is what puts them into the file.
  MergeSysDat();
  return {std::string(kCarryOverFile)};
}

bool CarryOver(Workbench& bench, const std::string&) {
  BeginAfresh(bench);
  if (!LoadSysDat()) return false;
  BeginCampaign(/*afterEnding=*/true);
  OpenHeadquarters(bench);
  TourHeadquarters(bench);
  return MergeSysDat();
}

}  // namespace hextale
