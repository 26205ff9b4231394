/*
 * Drives CSystemFile in a temporary folder and checks the result from two sides: raw words at
 * fixed places in the stored file, and what an object holds after a load. Tests that look at
 * stored words call Save first, because StoredWord reads the disk and not the object. Damage is
 * done to the file's bytes between a save and a load. Messages to the player are picked up from
 * platform.boxes.
 */
#include "core/save/system_file.h"

#include "platform/file.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

constexpr char kPath[] = "sav\\sysfile.sav";
// The tables follow one another, and the entries read here begin 32 bytes into a table: 32800 is
// 32 + 32768, and 1056 is 32 + 256 * 4. The music table ends at 57376 + 1056 = 58432, the size
// expected of a new file.
constexpr size_t kData = 64, kMessages = kData + 2048, kVariables = kMessages + 32800,
                 kCgs = kVariables + 544, kFilms = kCgs + 1312 + 2080, kVoices = kFilms + 16416,
                 kMovies = kVoices + 1056, kMusic = kMovies + 1056;

class SystemFile : public PlatformTest {
 protected:
  SystemFile() { folder.MakeFolder("sav"); }

  // Reads the whole file again on each call, so a value shows up here only once it has been saved.
  int32_t StoredWord(size_t offset) {
    const Bytes stored = folder.Read(kPath);
    return ByteReader(ByteView(stored).subspan(offset)).Read<int32_t>();
  }

  CSystemFile file{{}};
};

TEST_F(SystemFile, AFirstStartWritesTheDefaults) {
  EXPECT_FALSE(file.Load(true));
  EXPECT_EQ(platform.boxes.at(0), "Error: システムファイル:sav\\sysfile.savが見つかりません");
  const Bytes stored = folder.Read(kPath);
  ASSERT_EQ(stored.size(), 58432u);
  EXPECT_STREQ(AsText(stored).data() + kData + 16, "SYSTEM DATA    ");
  EXPECT_EQ(Utf8(AsText(stored).data() + kData + 224), "汐見");
  // Offsets count from the start of the data block. Its first word, 2048, is the block's own
  // length, kMessages - kData.
  const std::pair<size_t, int32_t> words[] = {{0, 2048}, {72, 800}, {92, 1},  {96, 30},
                                              {136, 2},  {188, 90}, {204, 1}, {212, 90},
                                              {1932, 0}, {1944, 2}};
  for (const auto& [offset, value] : words) EXPECT_EQ(StoredWord(kData + offset), value) << offset;
}

TEST_F(SystemFile, MarksLandOnTheBitsThatTheListCountsGiveThem) {
  // Scenes played take half the width of messages read; movies have as many rows as CG lists.
  const struct {
    ListCounts counts;
    int messageWidth, cgWidth, movieWidth;
  } cases[] = {{{0, 0}, 4096, 512, 384},    {{1, 2}, 131072, 4096, 4096},
               {{3, 5}, 65536, 2048, 1632}, {{17, 6}, 8192, 1024, 1344},
               {{65, 21}, 2048, 256, 384},  {{300, 161}, 1024, 32, 32}};
  for (const auto& [counts, messageWidth, cgWidth, movieWidth] : cases) {
    SCOPED_TRACE(testing::Message() << counts.scripts << " " << counts.cgListFiles);
    CSystemFile marked(counts);
    marked.SetMessageFlag(1, 5);
    marked.SetFilmFlag(1, 6);
    marked.SetCgFlag(1, 3);
    marked.SetMovieFlag(1, 4);
    marked.SetCgFlag(0, cgWidth);  // Past its row.
    // Cut down to eight bits, 256 would become row 0, whose first word has to stay 0.
    marked.SetCgFlag(256, 0);
    marked.SetMovieFlag(0, movieWidth);
    // Taken without a check of the row's width, this bit would be the first of row 1, and the word
    // compared with 1 << 6 below would be 65. The marks past the CG and movie rows work the same
    // way.
    marked.SetFilmFlag(0, messageWidth / 2);
    ASSERT_TRUE(marked.Save(false));
    // Row 1 starts one width after row 0. With one script, 131072 bits are 16384 bytes, half of
    // the message table.
    EXPECT_EQ(StoredWord(kMessages + 32 + messageWidth / 8), 1 << 5);
    EXPECT_EQ(StoredWord(kFilms + 32 + messageWidth / 16), 1 << 6);
    EXPECT_EQ(StoredWord(kCgs + 32 + cgWidth / 8), 1 << 3);
    // Movie widths are cut to a multiple of 32 bits: five lists share 1024 * 8 = 8192 bits, and
    // 8192 / 5 = 1638 becomes 1632.
    EXPECT_EQ(StoredWord(kMovies + 32 + movieWidth / 8), 1 << 4);
    for (const size_t table : {kMessages, kFilms, kCgs, kMovies})
      EXPECT_EQ(StoredWord(table + 32), 0);
    CSystemFile loaded(counts);
    EXPECT_TRUE(loaded.Load(false) && loaded.GetMessageFlag(1, 5) && !loaded.GetMessageFlag(0, 5));
    EXPECT_TRUE(loaded.GetFilmFlag(1, 6) && loaded.GetMovieFlag(1, 4) &&
                !loaded.GetMovieFlag(1, 5));
  }
}

TEST_F(SystemFile, PlayCountsStopAt9999AndVoiceMarksStayInTheirTable) {
  for (int i = 0; i < 10000; ++i) file.CountMusicPlay(7);
  // A table has entries 0 to 255, so 256 and -1 have to be ignored; entry 256 of the music would
  // lie past the end of the file.
  file.CountMusicPlay(256);
  file.CountMusicPlay(-1);
  for (const int chara : {-1, 0, 255, 256}) file.SetVoiceFlag(chara);
  ASSERT_TRUE(file.Save(false));
  EXPECT_EQ(StoredWord(kMusic + 32 + 7 * 4), 9999);
  EXPECT_EQ(StoredWord(kMusic + 32 + 8 * 4), 0);
  EXPECT_EQ(StoredWord(kVoices + 32), 1);
  EXPECT_EQ(StoredWord(kVoices + 32 + 255 * 4), 1);
  EXPECT_EQ(StoredWord(kVoices + 32 + 254 * 4), 0);
  EXPECT_TRUE(file.IsMusicHeard(7) && !file.IsMusicHeard(8) && !file.IsMusicHeard(256));
  EXPECT_TRUE(file.GetVoiceFlag(255) && !file.GetVoiceFlag(256) && !file.GetVoiceFlag(-1));
}

TEST_F(SystemFile, ADamagedFileGivesWhatIsWholeAndDefaultsForTheRest) {
  file.GetData().bgmVolume = 77;
  file.GetGlobalVariables()[0] = 5;
  ASSERT_TRUE(file.Save(false));
  const Bytes whole = folder.Read(kPath);
  // Each case damages a fresh copy of the whole file but loads it into the same object. A default
  // in the result therefore also shows that Load drops what the object held before.
  const auto load = [&](const std::function<void(Bytes&)>& damage) {
    Bytes damaged = whole;
    damage(damaged);
    folder.Write(kPath, damaged);
    file.Load(false);
    return std::pair(file.GetData().bgmVolume, file.GetGlobalVariables()[0]);
  };
  // Cuts the file 40 bytes into the variables, which take 544; the incomplete table counts as
  // missing.
  EXPECT_EQ(load([](Bytes& b) { b.resize(kVariables + 40); }), std::pair(77, 0));
  EXPECT_EQ(load([](Bytes& b) { b[32] = 3; }), std::pair(77, 0));
  EXPECT_EQ(load([](Bytes& b) { b[32] = 200; }), std::pair(77, 5));
  // Makes the block's length negative: 2048 with 0xFF as its highest byte. Nothing after it can be
  // located, so the variables fall back too.
  EXPECT_EQ(load([](Bytes& b) { b[kData + 3] = 0xFF; }), std::pair(90, 0));
  // The length 0x800 becomes 0x808, and eight bytes are put in to match. The tables behind must be
  // found by the stored length, not by a fixed offset.
  EXPECT_EQ(load([](Bytes& b) { b[kData] = 8, b.insert(b.begin() + kMessages, 8, 0xFF); }),
            std::pair(77, 5));
  // Leaves no terminating zero in the name's 32 bytes; the loaded name has to stop at 15.
  load([](Bytes& b) { std::fill_n(&b[kData + 224], 32, 'x'); });
  EXPECT_EQ(file.GetData().familyName.View().size(), 15u);
}

TEST_F(SystemFile, AnUnreadableFileIsNeverReplaced) {
  file.GetData().bgmVolume = 77;
  ASSERT_TRUE(file.Save(false));
  folder.Write("sav\\sysfile.org", folder.Read(kPath));
  folder.Remove(kPath);
  // A link whose target does not exist: the name is there but cannot be opened. The real file has
  // to be removed first, or symlink fails because the path is taken.
  ASSERT_EQ(symlink("on-a-disk-that-is-away", folder.PathOf(kPath).c_str()), 0);

  CSystemFile next({});
  EXPECT_TRUE(next.Load(true));
  EXPECT_EQ(next.GetData().bgmVolume, 77);
  EXPECT_FALSE(next.Save(true));
  // Writing through the link would have created its target, and replacing the link would have left
  // a readable file; either way this open would succeed.
  EXPECT_FALSE(OpenFile(kPath));
  // Being the first box, it also shows that the load from sysfile.org reported nothing.
  EXPECT_EQ(platform.boxes.at(0), "Error: システムファイル:sav\\sysfile.savがsaveできませんでした");
}

}  // namespace
}  // namespace hextale
