#include "fuzz/targets.h"

namespace hextale {

std::span<const FuzzTarget> GetFuzzTargets() {
  static constexpr FuzzTarget kTargets[] = {
      {"picture", WritePictures, DrawPicture, 300},
      {"jpeg", WriteJpegPictures, DrawPicture, 300},
      {"picture_pack", WritePack, DrawFromPack, 200},
      {"bitmap_font", WriteFonts, PrintWithFont, 100},
      {"wave", WriteWaves, PlayWave, 300},
      {"voice_pack", WriteVoicePack, PlayFromVoicePack, 300},
      {"ogg", WriteMusic, PlayMusic, 200},
      {"playlist", WritePlaylists, PlayMusic, 100},
      {"list", PickLists, ReadList, 300},
      {"settings", PickStartUpFiles, StartAndTour, 2},
      {"scene_table", PickSceneTable, ReadSceneTable, 300},
      {"script_alone", WritePlainScripts, RunScriptAlone, 300},
      {"script", WriteShortScripts, PlayScript, 20},
      {"save", WriteSaves, ResumeFromSave, 20},
      {"system_file", WriteSystemFile, StartAndTour, 2},
      {"tables", PickTables, PlayWithTables, 4},
      {"map", PickMaps, FightBattle, 6},
      {"events", PickEvents, FightBattle, 6},
      {"carry_over", WriteCarryOver, CarryOver, 20},
  };
  return kTargets;
}

}  // namespace hextale
