#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/script/script_callback.h"
#include "core/script/script_format.h"

namespace hextale {

/// A record that lies wholly inside its script.
struct ScriptRecord {
  int position = 0;
  int next = 0;  ///< The position of the record after it.
  ScriptRecordKind kind{};
  uint32_t code = 0;
  ScriptArguments operands;

  bool Is(ScriptControlCode control) const {
    return kind == ScriptRecordKind::kControl && code == static_cast<uint32_t>(control);
  }
  bool IsYielding(SystemCommandCode command) const {
    return kind == ScriptRecordKind::kYieldingSystemCommand &&
           code == static_cast<uint32_t>(command);
  }
};

/// The descrambled words of a script. Every reader gives nothing when what it is asked for does not
/// lie inside them.
class ScriptCode {
 public:
  /// Keeps at most `capacity` words. False, with nothing changed, when the file is missing or ends
  /// within its header.
  bool Load(std::string_view path, int capacity, ScriptKeys keys);

  bool IsLoaded() const { return !words_.empty(); }
  int GetLength() const { return static_cast<int>(words_.size()); }

  /// The words from that position to the end.
  ScriptArguments GetWordsFrom(int position) const;
  /// Whether the record there is the empty one that ends the records.
  bool IsEndMarker(int position) const { return GetWord(position) == 0; }
  std::optional<ScriptRecord> GetRecord(int position) const;

  std::optional<std::string_view> GetMessageText(int index) const;
  std::optional<std::string_view> GetString(int index) const;
  std::optional<int32_t> GetIntConstant(int index) const;
  std::optional<int> GetJumpTarget(int64_t entry) const;
  std::optional<int> GetSceneStart(int scene) const;

 private:
  std::optional<int32_t> GetWord(int64_t position) const;
  std::optional<int32_t> GetTableEntry(int table, int64_t index) const;
  std::optional<std::string_view> GetText(int table, int index) const;

  std::vector<int32_t> words_;
  ScriptFileHeader header_{};
};

/// The choice that the operands of a choice record describe; nothing when they do not add up.
std::optional<ScriptChoice> ParseScriptChoice(ScriptArguments operands);

}  // namespace hextale
