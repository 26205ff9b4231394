/*
 * Covers the lists, the screens built from them, the scene table, the system file and saved games.
 * The Pick functions choose files of the sample and the Write functions play the game until it has
 * stored some; the others then read one such file and use what it holds. Some targets only need
 * the reader, some resume the running game, and those whose files matter at start-up restart it.
 * Most results of lookups are dropped, since making the calls is the point.
 */
#include <fmt/core.h>

#include "base/text.h"
#include "core/engine/cg_item.h"
#include "core/engine/mode_base.h"
#include "core/engine/scene_table.h"
#include "core/engine/scene_voice_list.h"
#include "core/save/save_slot.h"
#include "core/save/saved_game.h"
#include "core/save/system_file.h"
#include "drive/battle_player.h"
#include "fuzz/targets.h"
#include "game/app/tactics_game.h"
#include "game/modes/game_mode_number.h"
#include "media/text/name_color_table.h"
#include "screens/mode_factory.h"
#include "settings/string_table.h"

namespace hextale {
namespace {

constexpr std::string_view kSystemFile = "sav\\sysfile.sav";

/// Saves the game as it stands, with a thumbnail too small to draw the damage to itself.
void AddSave(Workbench& bench, FileNames& files) {
  CTacticsGame& game = bench.GetGame();
  game.StoreSaveSnapshot();
  game.SetSavedTextMode(game.GetCurrentMode());
  // Throws if the game can't be saved at this moment, so this must be called where saving works.
  // The snapshot and the text mode are stored first because they belong to the state being saved.
  SavedGame save = game.WriteSavedGame().value();
  save.thumbnail = save.thumbnail.CroppedTo({2, 2});
  // The number of saves so far is the slot number, so the first goes to slot 0. ResumeFromSave
  // reads that digit back from the file name.
  files.push_back(GetSavePath(files.size()));
  bench.folder.Write(files.back(), save.Serialize());
}

/// The screen whose settings those are; 0 for any other list.
int GetScreenOf(const std::string& file) {
  return file.starts_with("init") ? ModeNameToNumber(NameOf(file)) : 0;
}

/// Makes room for a long number at the end of each line.
void PadLines(const Workbench& bench, const std::string& file) {
  std::string text;
  for (const uint8_t byte : bench.folder.Read(file)) {
    // Damage overwrites bytes in place and can't lengthen a file. With twelve blanks before the
    // line end, a value such as -1073741825, eleven characters long, fits after a short last cell
    // without running into the next line.
    if (byte == '\r') text.append(12, ' ');
    text += byte;
  }
  bench.folder.Write(file, AsBytes(text));
}

}  // namespace

// Changes the files as well as naming them: each list is padded in the bench's folder. The two
// functions that filter this result depend on that.
FileNames PickLists(Workbench& bench) {
  FileNames files;
  for (const std::string_view subfolder : {"init", "plm", "spt"}) {
    for (const std::string& file : bench.List(subfolder, ".xtx")) {
      PadLines(bench, file);
      files.push_back(file);
    }
  }
  return files;
}

bool ReadList(Workbench& bench, const std::string& file) {
  CStringTable table;
  if (!table.LoadText(file)) return false;
  const CSettingsView settings = CSettingsView::Parse(AsText(bench.folder.Read(file)));
  CNameColorTable colors;
  colors.Load(file);
  // Each cell serves as a key or name for several readers, whatever the list was meant for, so odd
  // text reaches all of them.
  for (int index = 0; index < table.GetCount(); ++index) {
    const std::string_view cell = table.GetCell(index);
    settings.GetInt(cell);
    colors.GetColorByName(cell);
    GetCategoryPicturePath(ParseCgItem(cell).name);
    ModeNameToNumber(cell);
    Utf8(cell);
  }
  CSceneVoiceList(table).GetEntry(1, 1);
  return true;
}

FileNames PickScreenSettings(Workbench& bench) {
  FileNames files = PickLists(bench);
  // Keeps just the lists that belong to a screen; PickStartUpFiles keeps the rest, so no list is
  // in both.
  std::erase_if(files, [](const std::string& file) { return GetScreenOf(file) == 0; });
  return files;
}

bool ShowScreen(Workbench& bench, const std::string& file) {
  constexpr Point kClicks[] = {{10, 10}, {220, 250}, {120, 150}, {250, 560}};
  const int mode = GetScreenOf(file);
  Player& player = bench.Resume();
  CTacticsGame& game = bench.GetGame();
  bench.Visit(kModeNothing);
  // The resumed game may have built this screen before the current input was written. A new one is
  // made so that it is set up from the file as it is now, after the old screen has been left.
  if (auto screen = CreateEngineMode(mode, game)) game.AddMode(std::move(screen));
  // These two need a running story, so they are reached by starting a game and reading on instead
  // of by a direct visit.
  if (mode == kModePrintMessage || mode == kModeSelectMessage) {
    game.StartNewGame();
    bench.ClickOn(3);
    player.Key(kKeyF5);
  } else {
    bench.Visit(mode);
  }
  for (const Point at : kClicks) player.Click(at);
  player.Wheel(-1);
  player.Frames(2);
  return true;
}

FileNames PickStartUpFiles(Workbench& bench) {
  FileNames files = PickLists(bench);
  files.insert(files.end(), {"spt\\scene.dat", "spt\\var.fxf"});
  std::erase_if(files, [&](const std::string& file) { return GetScreenOf(file) != 0; });
  return files;
}

FileNames WriteSystemFile(Workbench& bench) {
  bench.Restart().GetGame().StartNewGame();
  bench.ClickOn(8);
  // The game is closed before the path is returned, because the trial reads the file as soon as it
  // has the name.
  bench.Close();
  return {std::string(kSystemFile)};
}

bool StartAndTour(Workbench& bench, const std::string&) {
  // A resumed game would have read its start-up files already, so each input needs a new start. A
  // refusal to start counts as not accepted and skips the tour.
  const bool started = bench.Restart().IsRunning();
  if (started) {
    for (int mode = kModeNothing; mode < kFirstGameMode; ++mode) bench.Visit(mode);
    bench.GetGame().StartNewGame();
    bench.ClickOn(3);
  }
  bench.Close();
  // What this game stored must not reach the next one.
  bench.folder.Remove(kSystemFile);
  return started;
}

FileNames PickSceneTable(Workbench&) { return {"spt\\scene.dat"}; }

bool ReadSceneTable(Workbench&, const std::string&) {
  const CSceneTable table = CSceneTable::Load();
  const CSystemFile marks({.scripts = 8});
  // The loops run from 0 through the count itself. With a count of 2 they ask for 0, 1 and 2, one
  // more than there are, so an index just outside the table is tried too.
  for (int group = 0; group <= table.GetGroupCount(); ++group) {
    table.GetMarkedSceneCount(group);
    for (int scene = 0; scene <= table.GetSceneCount(group); ++scene) {
      for (int part = 0; part <= table.GetLabelCount(group, scene); ++part) {
        marks.GetFilmFlag(table.GetSceneScript(group, scene), table.GetLabel(group, scene, part));
        table.GetRequiredLabel(group, scene, part);
      }
    }
  }
  return table.GetSceneCount(1) > 0;
}

// Stores four saves in turn: in a message, at a choice, in the headquarters and in a battle. Each
// stage goes on from the one before in the same game.
FileNames WriteSaves(Workbench& bench) {
  constexpr int kPatience = 2000;
  FileNames files;
  Player& player = bench.Restart();
  CTacticsGame& game = bench.GetGame();
  game.StartNewGame();
  player.UntilMode(kModePrintMessage, kPatience);
  AddSave(bench, files);
  player.Key(kKeyF5);
  player.UntilMode(kModeSelectMessage, kPatience);
  AddSave(bench, files);
  OpenHeadquarters(bench);
  AddSave(bench, files);
  StartBattle(player, 1, 1);
  WaitForOrders(player, kPatience);
  AddSave(bench, files);
  return files;
}

bool ResumeFromSave(Workbench& bench, const std::string& file) {
  // Takes the last character as the slot, which holds for single digits only; WriteSaves stays
  // within that with 0 to 3.
  const int number = NameOf(file).back() - '0';
  Player& player = bench.Resume();
  CTacticsGame& game = bench.GetGame();
  CSaveSlot slot(game, {}, nullptr);
  // The summary is read and printed before the save is judged, so a file that gets refused below
  // has been through this reader too.
  slot.ReadSummary(number);
  slot.Print(std::nullopt, 0);
  // A file that can't be parsed is replaced by an empty save, which leaves the decision to
  // CanResume.
  if (!game.CanResume(SavedGame::Parse(bench.folder.Read(file)).value_or(SavedGame{})))
    return false;

  bench.Visit(kModeLoad);
  game.EndMode(kModeLoad);
  if (!slot.Load(number)) return false;
  game.ResumeAfterLoad();
  player.Frames(1);
  if (game.GetCurrentMode() == kModeHeadquarters) {
    TourHeadquarters(bench);
  } else {
    // Fight counts in twos, so 12 gives a battle six rounds and 4 gives a story scene two.
    bench.Fight(game.GetCurrentMode() == kModeBattleMap ? 12 : 4);
  }
  return true;
}

}  // namespace hextale
