#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/script/script_vm.h"
#include "settings/string_table.h"

namespace hextale {

class CSettingsView;

/// The story's scripts: the system script on level 0, and the sub-scripts that it calls.
struct ScriptState {
  static constexpr int kLevelCount = 3;

  struct Level {
    CScriptVM vm;
    std::string name = {};  ///< Empty until a script has been put there.
    int scriptNumber = 0;   ///< Its row among the marks of read messages and played scenes.
  };

  /// A script command that opens one of the engine's screens.
  struct CommandMode {
    int command;
    int mode;
  };

  /// With `noScriptFlag` nothing is read, and no level ever has anything to run.
  ScriptState(CScriptCallback& callback, const CSettingsView& settings);

  Level& Current() { return levels[level]; }
  /// Puts a level at the start of that script. After a failure it keeps the script that it held,
  /// from its start.
  bool Load(int target, std::string_view name);
  /// Puts a level at a position of that script; with an empty name it keeps the one that it has.
  void Resume(int target, std::string_view name, const ScriptPosition& position);
  /// Whether there is such a script, and the position lies in it.
  bool CanResume(int target, std::string_view name, const ScriptPosition& position) const;
  /// Back to the start of the system script.
  void Restart();

  /// How a save names the script of a level: by its place in the list, or else by -1, which names
  /// none. On level 0, 0 is the system script and the places count from 1, since only a jump brings
  /// another script there.
  int32_t ToSavedNumber(int target, std::string_view name) const;
  /// Empty for a number that names no script.
  std::string_view FromSavedNumber(int target, int32_t number) const;

  const ScriptKeys keys;
  std::array<Level, kLevelCount> levels;
  int level = 0;
  bool running = false;
  /// A call or jump whose script did not load: its level, the script that it stands in and the
  /// position after it.
  struct FailedChange {
    int level;
    std::string script;
    int pc;
    bool operator==(const FailedChange&) const = default;
  };
  /// This frame's. The script that is kept runs from its start, so one that comes round again
  /// could do so for ever within the frame.
  std::vector<FailedChange> failedChanges;
  bool comesRound = false;  ///< The script has come round to one of them, which ends the frame.

  CStringTable scriptList;
  CStringTable commandList;
  CStringTable functionList;
  std::vector<CommandMode> commandModes;
  std::optional<int> stopSkipFunction, saveSystemFileFunction, layerFunction;
};

/// The number of the pair that has a cell with this text.
std::optional<int> FindPairNumber(const CStringTable& list, std::string_view name);

}  // namespace hextale
