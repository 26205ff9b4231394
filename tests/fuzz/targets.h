// Every reader of the game's files, as something that damaged files can be thrown at.
#pragma once

#include <span>
#include <string_view>

#include "fuzz/workbench.h"

namespace hextale {

struct FuzzTarget {
  std::string_view name;
  /// Writes sound files, or picks them from the sample, and names them.
  FileNames (*prepare)(Workbench& bench);
  /// Reads one of those files, whatever it holds by now, and does with it what the game would.
  /// True when it was accepted, as every sound one is.
  bool (*use)(Workbench& bench, const std::string& file);
  /// How many inputs the tests can afford.
  int quickRuns;
};

std::span<const FuzzTarget> GetFuzzTargets();

// media_targets.cpp
FileNames WritePictures(Workbench& bench);
FileNames WriteJpegPictures(Workbench& bench);
FileNames WritePack(Workbench& bench);
FileNames WriteFonts(Workbench& bench);
FileNames WriteWaves(Workbench& bench);
FileNames WriteVoicePack(Workbench& bench);
FileNames WriteMusic(Workbench& bench);
FileNames WritePlaylists(Workbench& bench);
bool DrawPicture(Workbench& bench, const std::string& file);
bool DrawFromPack(Workbench& bench, const std::string& file);
bool PrintWithFont(Workbench& bench, const std::string& file);
bool PlayWave(Workbench& bench, const std::string& file);
bool PlayFromVoicePack(Workbench& bench, const std::string& file);
bool PlayMusic(Workbench& bench, const std::string& file);

// script_targets.cpp
FileNames WritePlainScripts(Workbench& bench);
FileNames WriteShortScripts(Workbench& bench);
bool RunScriptAlone(Workbench& bench, const std::string& file);
bool PlayScript(Workbench& bench, const std::string& file);

// story_targets.cpp
FileNames PickLists(Workbench& bench);
FileNames PickScreenSettings(Workbench& bench);
FileNames PickStartUpFiles(Workbench& bench);
FileNames PickSceneTable(Workbench& bench);
FileNames WriteSaves(Workbench& bench);
FileNames WriteSystemFile(Workbench& bench);
bool ReadList(Workbench& bench, const std::string& file);
bool ShowScreen(Workbench& bench, const std::string& file);
bool StartAndTour(Workbench& bench, const std::string& file);
bool ReadSceneTable(Workbench& bench, const std::string& file);
bool ResumeFromSave(Workbench& bench, const std::string& file);

// tactics_targets.cpp
void OpenHeadquarters(Workbench& bench);
/// Clicks through its pages.
void TourHeadquarters(Workbench& bench);
FileNames PickTables(Workbench& bench);
FileNames PickMaps(Workbench& bench);
FileNames PickEvents(Workbench& bench);
FileNames WriteCarryOver(Workbench& bench);
bool PlayWithTables(Workbench& bench, const std::string& file);
bool FightBattle(Workbench& bench, const std::string& file);
bool CarryOver(Workbench& bench, const std::string& file);

}  // namespace hextale
