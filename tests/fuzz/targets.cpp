/*
 * Holds the one table that ties each target's name to its two functions and its number of quick
 * runs. Several targets share a use function and differ only in the files prepared for it.
 */
#include "fuzz/targets.h"

namespace hextale {

std::span<const FuzzTarget> GetFuzzTargets() {
  // Static, because the returned span only points at the array. Targets that restart the game for
  // each input get a single run, while those that only call a reader get up to 300.
  static constexpr FuzzTarget kTargets[] = {
      {"picture", WritePictures, DrawPicture, 300},
      {"jpeg", WriteJpegPictures, DrawPicture, 300},
      {"picture_pack", WritePack, DrawFromPack, 200},
      {"bitmap_font", WriteFonts, PrintWithFont, 50},
      {"wave", WriteWaves, PlayWave, 300},
      {"voice_pack", WriteVoicePack, PlayFromVoicePack, 300},
      {"ogg", WriteMusic, PlayMusic, 200},
      {"playlist", WritePlaylists, PlayMusic, 50},
      {"list", PickLists, ReadList, 300},
      {"screen_settings", PickScreenSettings, ShowScreen, 10},
      {"start_up_lists", PickStartUpFiles, StartAndTour, 1},
      {"scene_table", PickSceneTable, ReadSceneTable, 300},
      {"script_alone", WritePlainScripts, RunScriptAlone, 300},
      {"script", WriteShortScripts, PlayScript, 10},
      {"save", WriteSaves, ResumeFromSave, 8},
      {"system_file", WriteSystemFile, StartAndTour, 1},
      {"tables", PickTables, PlayWithTables, 2},
      {"map", PickMaps, FightBattle, 3},
      {"events", PickEvents, FightBattle, 3},
      {"carry_over", WriteCarryOver, CarryOver, 8},
  };
  return kTargets;
}

}  // namespace hextale
