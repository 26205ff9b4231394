#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/save/system_data.h"
#include "core/script/script_variables.h"

namespace hextale {

/// How many scripts and CG lists the game has. They decide how the tables of marks divide into
/// rows, so a change gives every stored mark another meaning.
struct ListCounts {
  int scripts = 0;
  int cgListFiles = 0;
};

/// What outlives a play-through: the player's settings, the global variables, and the marks of
/// what has been read, seen and heard. A mark outside its table is ignored and reads as unset.
class CSystemFile {
 public:
  explicit CSystemFile(ListCounts counts);

  /// Reads `sav\sysfile.sav`, or else its fallback `sav\sysfile.org`. Without either, writes a file
  /// of defaults and returns false. A file that is there but unreadable is never replaced.
  bool Load(bool showMessage);
  bool Save(bool showMessage);

  SystemData& GetData() { return blocks_.data; }
  const SystemData& GetData() const { return blocks_.data; }
  std::span<int32_t, kGlobalVariables.count> GetGlobalVariables() {
    return std::span(blocks_.variables).first<kGlobalVariables.count>();
  }
  int GetCgListFileCount() const { return cgListFileCount_; }

  void SetMessageFlag(int script, int message) { messages_.Set(blocks_.messages, script, message); }
  bool GetMessageFlag(int script, int message) const {
    return messages_.Get(blocks_.messages, script, message);
  }
  void SetFilmFlag(int script, int label) { films_.Set(blocks_.films, script, label); }
  bool GetFilmFlag(int script, int label) const { return films_.Get(blocks_.films, script, label); }
  void SetCgFlag(int list, int cg) { cgs_.Set(blocks_.cgs, list, cg); }
  bool GetCgFlag(int list, int cg) const { return cgs_.Get(blocks_.cgs, list, cg); }
  void SetMovieFlag(int row, int movie) { movies_.Set(blocks_.movies, row, movie); }
  bool GetMovieFlag(int row, int movie) const { return movies_.Get(blocks_.movies, row, movie); }

  void SetVoiceFlag(int chara);
  bool GetVoiceFlag(int chara) const;
  void CountMusicPlay(int track);
  bool IsMusicHeard(int track) const;

 private:
  /// How the bits of a block divide into rows.
  struct BitTable {
    void Set(std::span<uint32_t> words, int row, int column) const;
    bool Get(std::span<const uint32_t> words, int row, int column) const;

    int rows = 0;
    int width = 0;
  };

  /// The blocks without their headers, in file order.
  struct Blocks {
    std::array<int32_t, 8> info{};  ///< The number of blocks comes first.
    SystemData data;
    std::array<uint32_t, 8192> messages{};
    std::array<int32_t, 128> variables{};
    std::array<uint32_t, 320> cgs{};
    std::array<uint32_t, 512> scenes{};
    std::array<uint32_t, 4096> films{};
    std::array<int32_t, 256> voices{};
    std::array<uint32_t, 256> movies{};
    std::array<int32_t, 256> musicPlays{};
  };

  struct Block;
  static constexpr int kBlockCount = 10;

  std::array<Block, kBlockCount> ListBlocks();
  void SetupFlagTables(ListCounts counts);
  void Reset();
  void Parse(std::span<const uint8_t> file);

  Blocks blocks_;
  BitTable messages_, films_, cgs_, movies_;
  int cgListFileCount_;
  bool fileIsUnreadable_ = false;
};

}  // namespace hextale
