// hextale-sample OUT: writes the sample game into the folder OUT.

#include <cstdio>

#include "core/save/save_chunk_header.h"
#include "sample/art/fonts.h"
#include "sample/extras/extras_screens.h"
#include "sample/gallery/effect_sprites.h"
#include "sample/minigames/mini_games.h"
#include "sample/movie/movies.h"
#include "sample/sample.h"
#include "sample/sound/sounds.h"
#include "sample/story/chapters.h"
#include "sample/system/system_screens.h"
#include "sample/tactics/tactics_topics.h"
#include "sample/widgets/engine_widgets.h"

namespace hextale {
namespace {

void WriteProgramSettings(Sample& sample) {
  sample.Settings("mainControl")
      .Set("windowTitle", "Hextale")
      .Set("className", "hextale")
      .Set("mutexName", "HextaleSample");
  sample.Settings("game");
}

/// The system file to start from: it counts one block, its own, so all else keeps its default.
void WriteFallbackSystemFile(Sample& sample) {
  SaveChunkHeader header{.size = 64};
  // The blanks at the end are part of the name as it is stored.
  header.name.Set("FILE INFO      ");
  ByteWriter file;
  file.Write(header);
  // The braces set the first of the eight numbers to 1 and the other seven to 0, 32 bytes in all
  // after the header.
  file.Write(std::array<int32_t, 8>{1});
  sample.Write("sav\\sysfile.org", file.GetBytes());
}

// Runs each part's writer on the same sample, which gathers their files and settings. Finish has
// to stay last, after every part has made its additions.
void WriteSample(Sample& sample) {
  WriteProgramSettings(sample);
  art::WriteSpriteFont(sample);
  art::WriteStoryFont(sample);
  WriteFallbackSystemFile(sample);
  WriteSounds(sample);
  WriteMovies(sample);
  WriteEngineWidgets(sample);
  WriteEffectSprites(sample);
  WriteSystemMenu(sample);
  WriteSaveAndLoadScreens(sample);
  WriteConfigScreen(sample);
  WriteTacticsGame(sample);
  WriteStory(sample);
  WriteExtras(sample);
  WriteMiniGames(sample);
  sample.Finish();
}

}  // namespace
}  // namespace hextale

int main(int argc, char** argv) {
  // Takes exactly one argument, the folder. Anything else prints the usage and returns 2 before a
  // Sample is made; reaching the end of main returns 0.
  if (argc != 2) {
    std::fputs("usage: hextale-sample OUT\n", stderr);
    return 2;
  }
  hextale::Sample sample(argv[1]);
  hextale::WriteSample(sample);
}
