/*
 * Converts a SavedGame to the bytes of a save file and back, and judges whether a save's version
 * can still be loaded. Serialize and Parse walk the same sequence of chunks, so a change of order
 * in one needs the same change in the other. The INFO chunk near the front says which optional
 * chunks follow, and Parse checks its counts before relying on them. Records are stored as their
 * raw bytes, so their sizes are part of the format. Any chunk that is missing, cut short or of the
 * wrong size makes Parse return nothing.
 */
#include "core/save/saved_game.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/save_chunk_header.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

// The values are written into the chunk headers, so they must not be renumbered. kOmakeClassChunk
// also serves as the number of chunks before it, which is 8.
enum ChunkType : uint32_t {
  kHeaderChunk,
  kInfoChunk,
  kGameStatusChunk,
  kMiniCgChunk,
  kGameVarChunk,
  kEffectChunk,
  kEffectFileNameChunk,
  kMessageChunk,
  kOmakeClassChunk,
  kFirstExtChunk,
};

struct SaveInfo {
  uint32_t chunkCount = 0;
  int32_t dataVersion = 0;
  uint32_t extChunkCount = 0;
  uint32_t hasOmakeClass = 0;
  std::array<uint32_t, 4> zero{};

  /// Every file has the chunks that come before OMAKECLASS.
  uint64_t CountChunks() const {
    // The sum is made in 64 bits so that a huge extension count from a file cannot wrap round to a
    // plausible total. With the optional chunk and two extensions it is 8 + 1 + 2 = 11.
    return uint64_t{kOmakeClassChunk} + hasOmakeClass + extChunkCount;
  }
};
static_assert(sizeof(SaveInfo) == 32);

/// The most that a save's chunks of a size not fixed by the layout hold: a screen's pixels.
constexpr int64_t kScreenBytes = int64_t{kScreenWidth} * kScreenHeight * sizeof(Pixel);

constexpr int64_t ChunkSize(int64_t body) { return sizeof(SaveChunkHeader) + body; }

/// The pixels follow.
struct MiniCgHeader {
  Size size;
  std::array<uint32_t, 2> zero{};
};
static_assert(sizeof(MiniCgHeader) == 16);

void WriteChunk(ByteWriter& file, uint32_t type, std::string_view name, ByteView body) {
  // The stored size includes the header itself, and ReadChunk takes it off again.
  SaveChunkHeader header{static_cast<uint32_t>(sizeof header + body.size()), type};
  header.name.Set(name);
  file.Write(header);
  file.Append(body);
}

Bytes PackThumbnail(const SaveThumbnail& thumbnail) {
  ByteWriter body;
  body.Write(MiniCgHeader{thumbnail.size});
  for (const Pixel pixel : thumbnail.pixels) body.Write(pixel);
  return body.GetBytes();
}

/// The next chunk's body; nothing when the file does not hold it whole.
std::optional<ByteView> ReadChunk(ByteReader& file) {
  const auto header = file.Read<SaveChunkHeader>();
  // A size below the header's would wrap round in the subtraction that follows and ask for a huge
  // body.
  if (header.size < sizeof header) return std::nullopt;
  const ByteView body = file.Take(header.size - sizeof header);
  if (file.Failed()) return std::nullopt;
  return body;
}

// The body must match the record exactly; a longer one fails just as a shorter one does. The type
// and name in the header are not compared.
template <Record T>
bool ReadChunkAs(ByteReader& file, T& record) {
  const auto body = ReadChunk(file);
  return body && body->size() == sizeof record && ByteReader(*body).Read(record);
}

bool ReadThumbnail(ByteReader& file, SaveThumbnail& thumbnail) {
  // A chunk that cannot be read becomes an empty body, for which the header read fails.
  ByteReader body(ReadChunk(file).value_or(ByteView{}));
  const Size size = body.Read<MiniCgHeader>().size;
  if (body.Failed() || size.w < 0 || size.h < 0) return false;
  const uint64_t count = uint64_t(size.w) * size.h;
  // The pixels must fill the rest of the body exactly, so 132 by 100 needs 13200 of them. The test
  // comes before the allocation, which therefore cannot outgrow what the file really holds.
  if (count * sizeof(Pixel) != body.Remaining()) return false;
  thumbnail = {size, std::vector<Pixel>(count)};
  for (Pixel& pixel : thumbnail.pixels) body.Read(pixel);
  return true;
}

}  // namespace

// Copies the overlap row by row, since the two pictures differ in row length. From 4 by 3 to 2 by
// 5, two pixels come from each of three rows, and the last two rows keep the vector's initial
// value. `newSize` must not be negative.
SaveThumbnail SaveThumbnail::CroppedTo(Size newSize) const {
  SaveThumbnail cropped{newSize, std::vector<Pixel>(newSize.w * newSize.h)};
  for (int y = 0; y < std::min(size.h, newSize.h); ++y) {
    std::copy_n(pixels.begin() + y * size.w, std::min(size.w, newSize.w),
                cropped.pixels.begin() + y * newSize.w);
  }
  return cropped;
}

Bytes SavedGame::Serialize() const {
  SaveInfo info{.dataVersion = dataVersion,
                .extChunkCount = static_cast<uint32_t>(extensions.size()),
                .hasOmakeClass = subModes.has_value()};
  // The total depends on the two fields set above, so it is filled in afterwards.
  info.chunkCount = static_cast<uint32_t>(info.CountChunks());

  ByteWriter file;
  WriteChunk(file, kHeaderChunk, headerName, {});
  WriteChunk(file, kInfoChunk, "INFO", BytesOf(info));
  WriteChunk(file, kGameStatusChunk, "GAMESTATUS", BytesOf(status));
  WriteChunk(file, kMiniCgChunk, "MINICG", PackThumbnail(thumbnail));
  WriteChunk(file, kGameVarChunk, "GAMEVAR", BytesOf(variables));
  WriteChunk(file, kEffectChunk, "EFFECT", BytesOf(layers));
  WriteChunk(file, kEffectFileNameChunk, "EFFECTFILENAME", BytesOf(layerPictures));
  WriteChunk(file, kMessageChunk, "MESSAGE", BytesOf(texts));
  if (subModes) WriteChunk(file, kOmakeClassChunk, "OMAKECLASS", BytesOf(*subModes));
  for (uint32_t i = 0; i < extensions.size(); ++i) {
    // Types go on from 9 while names count from 1, so the first extension has type 9 and the name
    // EXT1, even when OMAKECLASS is left out.
    WriteChunk(file, kFirstExtChunk + i, fmt::format("EXT{}", i + 1), extensions[i]);
  }
  return file.GetBytes();
}

// The optional sub-mode table is always counted, so the limit holds for saves with it and without
// it.
int64_t SavedGame::GetMaxFileSize(std::span<const size_t> extensionSizes) {
  int64_t size = ChunkSize(0) + ChunkSize(sizeof(SaveInfo)) + ChunkSize(sizeof(status)) +
                 ChunkSize(sizeof(MiniCgHeader) + kScreenBytes) + ChunkSize(sizeof(variables)) +
                 ChunkSize(sizeof(layers)) + ChunkSize(sizeof(layerPictures)) +
                 ChunkSize(sizeof(texts)) + ChunkSize(sizeof(SubModeTable));
  for (const size_t body : extensionSizes) {
    size += std::max(ChunkSize(static_cast<int64_t>(body)), kScreenBytes);
  }
  return size;
}

std::optional<SavedGame> SavedGame::Parse(ByteView bytes) {
  SavedGame save;
  // ReadChunk hands out bodies only, so the name in the first header is fetched through a reader
  // of its own.
  save.headerName = ByteReader(bytes).Read<SaveChunkHeader>().name.View();

  ByteReader file(bytes);
  SaveInfo info;
  if (!ReadChunk(file) || !ReadChunkAs(file, info)) return std::nullopt;
  // The flag enters the count as a number, so anything but 0 or 1 is refused.
  if (info.hasOmakeClass > 1 || info.chunkCount != info.CountChunks()) return std::nullopt;
  save.dataVersion = info.dataVersion;

  // The operands run from left to right and stop at the first failure, so this is the order of the
  // chunks in the file.
  const bool complete = ReadChunkAs(file, save.status) && ReadThumbnail(file, save.thumbnail) &&
                        ReadChunkAs(file, save.variables) && ReadChunkAs(file, save.layers) &&
                        ReadChunkAs(file, save.layerPictures) && ReadChunkAs(file, save.texts);
  if (!complete) return std::nullopt;
  if (info.hasOmakeClass && !ReadChunkAs(file, save.subModes.emplace())) return std::nullopt;
  // The count comes from the file, but each round uses up at least a header's bytes, so the loop
  // ends with the data at the latest. The bodies are copied, so the result does not depend on
  // `bytes`.
  for (uint32_t i = 0; i < info.extChunkCount; ++i) {
    const auto body = ReadChunk(file);
    if (!body) return std::nullopt;
    save.extensions.emplace_back(body->begin(), body->end());
  }
  return save;
}

std::string GetSavePath(int number) { return fmt::format("sav\\data{}.sav", number); }

// A version packs its steps into bytes. For a program at 0x010305, a save at 0x010300 is
// compatible because the low byte is ignored, and one at 0x000900 is too old. One at 0x010200 is
// old or too old, depending on where the player was. Newer saves must be sorted out first, since
// the later tests only look for smaller parts.
SaveVersion CheckSaveVersion(const SavedGame& save, int32_t programVersion) {
  constexpr int32_t kHigh = 0xFF0000;
  constexpr int32_t kMiddle = 0xFF00;
  if (save.dataVersion > programVersion) return SaveVersion::kNewer;
  if ((save.dataVersion & kHigh) < (programVersion & kHigh)) return SaveVersion::kTooOld;
  if ((save.dataVersion & kMiddle) >= (programVersion & kMiddle)) return SaveVersion::kCompatible;
  // A middle step changes the sub-scripts, so that a position inside one means nothing any more.
  const GameStatus& status = save.status;
  // A choice counts only when it was reached inside a sub-script, that is, at a script level above
  // 0.
  const bool inStory = status.mode == kModePrintMessage ||
                       (status.mode == kModeSelectMessage && status.scriptLevel > 0);
  return inStory ? SaveVersion::kTooOld : SaveVersion::kOld;
}

}  // namespace hextale
