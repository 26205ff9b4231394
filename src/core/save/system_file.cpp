/*
 * Holds the player's settings and the seen, heard and played flags in memory, and reads and writes
 * them as one file of consecutive blocks. ListBlocks sets the sequence for both Parse and Save.
 * Defaults are put in place before a file is read, so whatever the file lacks keeps a usable
 * value. The flag tables are only shapes, computed from the list counts in the constructor, that
 * map a row and a column to a bit in the stored words.
 */
#include "core/save/system_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "base/arithmetic.h"
#include "base/bytes.h"
#include "core/save/save_chunk_header.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr std::string_view kPath = "sav\\sysfile.sav";
constexpr std::string_view kFallbackPath = "sav\\sysfile.org";
constexpr int kDefaultScripts = 64;
constexpr int kDefaultCgLists = 20;
constexpr int kMaxRows = 256;
constexpr int kMaxMusicPlays = 9999;

void ReportProblem(std::string_view problem) {
  ShowBox(Cp932(fmt::format("システムファイル:{}が{}", kPath, problem)), "Error");
}

// Text copied from a file can fill its field to the last byte without a terminator; such a text is
// set anew from its own view.
template <size_t N>
void Terminate(FixedText<N>& text) {
  if (!text.IsTerminated()) text.Set(text.View());
}

}  // namespace

struct CSystemFile::Block {
  const char* name;
  uint32_t type;
  std::span<uint8_t> payload;
};

// The payloads point into `blocks_`, so Parse fills the members by writing through them. Blocks
// are matched by position and not by type, so a new order would put stored data into the wrong
// members.
std::array<CSystemFile::Block, CSystemFile::kBlockCount> CSystemFile::ListBlocks() {
  return {{{"FILE INFO", 0, WritableBytesOf(blocks_.info)},
           {"SYSTEM DATA", 1, WritableBytesOf(blocks_.data)},
           {"MES FLAG", 5, WritableBytesOf(blocks_.messages)},
           {"SYSTEMVAR", 6, WritableBytesOf(blocks_.variables)},
           {"CGFLAG", 7, WritableBytesOf(blocks_.cgs)},
           {"SCENEFLAG", 8, WritableBytesOf(blocks_.scenes)},
           {"FILMFLAG", 9, WritableBytesOf(blocks_.films)},
           {"VOICEFLAG", 10, WritableBytesOf(blocks_.voices)},
           {"MOVIEFLAG", 11, WritableBytesOf(blocks_.movies)},
           {"MUSICFLAG", 12, WritableBytesOf(blocks_.musicPlays)}}};
}

CSystemFile::CSystemFile(ListCounts counts) : cgListFileCount_(counts.cgListFiles) {
  SetupFlagTables(counts);
  Reset();
}

void CSystemFile::SetupFlagTables(ListCounts counts) {
  const int scripts = counts.scripts ? std::clamp(counts.scripts, 2, kMaxRows) : kDefaultScripts;
  // Rounding up keeps bit positions stable while the list grows: 65 and 128 scripts both count as
  // 128 rows. At 129 the width halves, and a stored bit then stands for another row and column.
  const int scriptRows = std::bit_ceil<unsigned>(scripts);
  messages_ = {scripts, int{sizeof blocks_.messages} * 8 / scriptRows};
  films_ = {scripts, int{sizeof blocks_.films} * 8 / scriptRows};

  // The CG table has room for 5, 10, 20, ... rows, or for one or two that are a little wider.
  const int lists = counts.cgListFiles ? std::min(counts.cgListFiles, kMaxRows) : kDefaultCgLists;
  // For 12 lists, (12 + 4) / 5 is 3, which rounds up to 4 and gives 512 columns. One list gets
  // 8192 and two get 4096 each.
  const int cgWidth = lists <= 2 ? 8192 / lists : 2048 / std::bit_ceil<unsigned>((lists + 4) / 5);
  cgs_ = {lists, cgWidth};
  // Each row takes whole words of 32 bits. With 20 lists, 256 / 20 gives 12 words, or 384 columns.
  movies_ = {lists, kMaxRows / lists * 32};
}

void CSystemFile::Reset() {
  blocks_ = {};
  blocks_.info[0] = kBlockCount;
  blocks_.data.saveTime = GetClock().GetLocalTime();
  blocks_.data.familyName.Set(Cp932("汐見"));
  blocks_.data.givenName.Set(Cp932("遼"));
  blocks_.data.fontFace.Set(Cp932("ＭＳ ゴシック"));
}

bool CSystemFile::Load(bool showMessage) {
  // The reader passes over what a block has beyond its size here, so a file may be larger than
  // ours; one many times as large is damaged.
  constexpr int64_t kMaxFileSize = 16 * (sizeof(Blocks) + kBlockCount * sizeof(SaveChunkHeader));
  Reset();
  std::optional<Bytes> file = ReadFileOrEmpty(kPath, kMaxFileSize);
  // A file that exists but gave no data is remembered, and Save then refuses to write over it,
  // even after the fallback has been loaded.
  fileIsUnreadable_ = !file && FileExists(kPath);
  if (!file) file = ReadFileOrEmpty(kFallbackPath, kMaxFileSize);
  if (!file) {
    if (showMessage) ReportProblem("見つかりません");
    // With neither file present, this creates one with the defaults. The result is still false,
    // since nothing was loaded.
    Save(/*showMessage=*/false);
    return false;
  }
  Parse(*file);
  return true;
}

// A block that is cut short keeps its defaults as far as it is missing; a surplus is passed over.
void CSystemFile::Parse(ByteView file) {
  int blocksRead = 0;
  for (const Block& block : ListBlocks()) {
    const size_t size = ByteReader(file).Read<uint32_t>();
    // The count starts as our own from Reset. The first block overwrites it with the file's, which
    // limits the blocks from the second on. A size too small to hold its own field, or larger than
    // what is left, ends the reading.
    if (blocksRead++ >= blocks_.info[0] || size < sizeof(uint32_t) || size > file.size()) break;
    // A block no larger than a header has no payload; it leaves the defaults and is just stepped
    // over.
    if (size > sizeof(SaveChunkHeader)) {
      const ByteView stored = file.first(size).subspan(sizeof(SaveChunkHeader));
      std::copy_n(stored.begin(), std::min(stored.size(), block.payload.size()),
                  block.payload.begin());
    }
    file = file.subspan(size);
  }
  Terminate(blocks_.data.familyName);
  Terminate(blocks_.data.givenName);
  Terminate(blocks_.data.fontFace);
}

bool CSystemFile::Save(bool showMessage) {
  // A loaded file may have brought another count, but all blocks are written here.
  blocks_.info[0] = kBlockCount;
  blocks_.data.saveTime = GetClock().GetLocalTime();
  ++blocks_.data.saveCount;

  ByteWriter file;
  for (const Block& block : ListBlocks()) {
    SaveChunkHeader header{uint32_t(sizeof header + block.payload.size()), block.type};
    header.name.Set(fmt::format("{:15}", block.name));
    file.Write(header);
    file.Append(block.payload);
  }
  // The order matters: the flag is tested first, so a file that could not be read is not opened
  // for writing.
  const bool saved = !fileIsUnreadable_ && WriteFile(kPath, file.GetBytes());
  if (!saved && showMessage) ReportProblem("saveできませんでした");
  return saved;
}

// A position outside the table is ignored. With a width of 512, row 2 and column 5 give bit 1029,
// which is bit 5 of word 32.
void CSystemFile::BitTable::Set(std::span<uint32_t> words, int row, int column) const {
  if (!InRange(row, rows) || !InRange(column, width)) return;
  const int bit = row * width + column;
  words[bit / 32] |= 1u << bit % 32;
}

// A position outside the table reads as not set, which matches Set ignoring it.
bool CSystemFile::BitTable::Get(std::span<const uint32_t> words, int row, int column) const {
  if (!InRange(row, rows) || !InRange(column, width)) return false;
  const int bit = row * width + column;
  return words[bit / 32] >> bit % 32 & 1;
}

// Voices use a whole entry per character instead of a bit, so no table shape is involved.
void CSystemFile::SetVoiceFlag(int chara) {
  if (InRange(chara, blocks_.voices.size())) blocks_.voices[chara] = 1;
}

bool CSystemFile::GetVoiceFlag(int chara) const {
  return InRange(chara, blocks_.voices.size()) && blocks_.voices[chara] != 0;
}

void CSystemFile::CountMusicPlay(int track) {
  if (!InRange(track, blocks_.musicPlays.size())) return;
  int32_t& plays = blocks_.musicPlays[track];
  // Clamping before the addition stops the count at 9999 without overflow, and turns a negative
  // value from a file into 1.
  plays = std::clamp(plays, 0, kMaxMusicPlays - 1) + 1;
}

bool CSystemFile::IsMusicHeard(int track) const {
  return InRange(track, blocks_.musicPlays.size()) && blocks_.musicPlays[track] > 0;
}

}  // namespace hextale
