/*
 * Checks how a saved game becomes bytes and is read back. MakeSave fills the optional parts as
 * well, and the tests compare its chunks with a table, cut its bytes short and measure the largest
 * saves against the bound on file size. The remaining tests need no file: they crop a thumbnail
 * and compare the data version of a save with that of the program.
 */
#include "core/save/saved_game.h"

#include <gtest/gtest.h>

#include "core/save/save_chunk_header.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

SavedGame MakeSave() {
  // The name is longer than the 15 characters that its chunk keeps, so that the cut shows.
  SavedGame save{.headerName = "A_NAME_THAT_IS_TOO_LONG", .dataVersion = 0x010203};
  save.thumbnail = {{2, 2}, {1, 2, 3, 4}};
  save.subModes.emplace().AddSubMode(1, 7, 15);
  save.extensions = {Bytes(5, 0xAA), Bytes{}};
  return save;
}

TEST(SaveFile, IsARunOfNamedChunks) {
  // A size counts the 32 bytes of the chunk's header: five bytes of extension give 37, and an
  // empty extension 32. The thumbnail has 16 bytes before its pixels, and four pixels of four
  // bytes add 16 more.
  const struct {
    const char* name;
    uint32_t size;
    std::vector<uint32_t> firstWords;
  } chunks[] = {{"A_NAME_THAT_IS_", 32},
                {"INFO", 64, {11, 0x010203, 2, 1, 0, 0, 0, 0}},
                {"GAMESTATUS", 5024},
                {"MINICG", 48 + 16, {2, 2, 0, 0, 1, 2, 3, 4}},
                {"GAMEVAR", 4128},
                {"EFFECT", 16416},
                {"EFFECTFILENAME", 4128},
                {"MESSAGE", 8224},
                {"OMAKECLASS", 12832},
                {"EXT1", 37, {0xAAAAAAAA}},
                {"EXT2", 32}};
  const Bytes bytes = MakeSave().Serialize();
  ByteReader file(bytes);
  for (uint32_t type = 0; const auto& chunk : chunks) {
    SCOPED_TRACE(chunk.name);
    const auto header = file.Read<SaveChunkHeader>();
    EXPECT_EQ(header.name.View(), chunk.name);
    EXPECT_EQ(header.type, type++);
    // An assertion, since the size decides how many bytes are taken below. With a wrong one the
    // later chunks would be read from the wrong place.
    ASSERT_EQ(header.size, chunk.size);
    ByteReader body(file.Take(header.size - sizeof header));
    for (const uint32_t word : chunk.firstWords) EXPECT_EQ(body.Read<uint32_t>(), word);
  }
  EXPECT_EQ(file.Remaining(), 0u);
  EXPECT_EQ(SavedGame::Parse(bytes).value().Serialize(), bytes);
  // Byte 64 follows the 32 bytes of the first chunk and the 32 of the INFO header, so it is the
  // low byte of the chunk count. Without OMAKECLASS, EXT1 and EXT2, 11 becomes 8.
  EXPECT_EQ(SavedGame{}.Serialize()[64], 8) << "the number of chunks without the optional ones";
}

TEST(SaveFile, DoesNotParseWhenCutAnywhere) {
  const Bytes bytes = MakeSave().Serialize();
  // Cuts of 1 to 80 bytes are tried one by one, which covers the small chunks at the end. Longer
  // cuts go in steps of 97 to save time.
  for (size_t missing = 1; missing <= bytes.size(); missing += missing < 80 ? 1 : 97) {
    EXPECT_FALSE(SavedGame::Parse(ByteView(bytes).first(bytes.size() - missing))) << missing;
  }
}

// The bound against swollen files must leave room for the largest save that a game writes: a
// thumbnail as large as the screen, the sub modes, and extensions smaller or larger than a screen.
TEST(SaveFile, TheLargestSavesOfAGameFitItsBound) {
  const size_t screen = size_t{kScreenWidth} * kScreenHeight * sizeof(Pixel);
  // Sizes just above the screen, several screens and an empty extension beside a large one, as the
  // bound depends on the extensions.
  const std::vector<size_t> extensionSets[] = {{}, {5}, {screen}, {screen + 1, 0}, {3 * screen}};
  for (const bool subModes : {false, true}) {
    for (const std::vector<size_t>& sizes : extensionSets) {
      SavedGame save;
      save.thumbnail = {{kScreenWidth, kScreenHeight},
                        std::vector<Pixel>(kScreenWidth * kScreenHeight)};
      if (subModes) save.subModes.emplace();
      for (const size_t size : sizes) save.extensions.emplace_back(size);
      EXPECT_LE(std::ssize(save.Serialize()), SavedGame::GetMaxFileSize(sizes))
          << subModes << " " << sizes.size();
    }
  }
}

TEST(SaveFile, AThumbnailOfAnotherSizeKeepsWhatOverlaps) {
  const SaveThumbnail thumbnail{{3, 2}, {1, 2, 3, 4, 5, 6}};
  // Rows are cut or filled with zeros one at a time: of 1 2 3 and 4 5 6 remain 1 2 and 4 5, and a
  // third row of zeros is added.
  EXPECT_EQ(thumbnail.CroppedTo({2, 3}).pixels, (std::vector<Pixel>{1, 2, 4, 5, 0, 0}));
  EXPECT_EQ(thumbnail.CroppedTo({4, 1}).pixels, (std::vector<Pixel>{1, 2, 3, 0}));
}

TEST(SaveFile, AMiddleVersionStepSparesSavesOutsideTheSubScripts) {
  using enum SaveVersion;
  // The version is compared byte by byte. A different last byte is harmless unless the save is
  // newer, and a step in the first is too much anywhere. A step in the middle byte is too much on
  // a message page, and also at a choice when the script level is not 0.
  const struct {
    int32_t saved, program;
    int mode, scriptLevel;
    SaveVersion expected;
  } cases[] = {{0x010203, 0x010203, kModePrintMessage, 1, kCompatible},
               {0x010201, 0x010205, kModePrintMessage, 1, kCompatible},
               {0x010205, 0x010203, kModePrintMessage, 1, kNewer},
               {0x010200, 0x020000, kFirstGameMode, 0, kTooOld},
               {0x010100, 0x010200, kModePrintMessage, 0, kTooOld},
               {0x010100, 0x010200, kModeSelectMessage, 1, kTooOld},
               {0x010100, 0x010200, kModeSelectMessage, 0, kOld},
               {0x010100, 0x010200, kFirstGameMode, 2, kOld}};
  for (const auto& c : cases) {
    SavedGame save{.dataVersion = c.saved};
    save.status.mode = c.mode;
    save.status.scriptLevel = c.scriptLevel;
    EXPECT_EQ(CheckSaveVersion(save, c.program), c.expected) << &c - cases;
  }
}

}  // namespace
}  // namespace hextale
