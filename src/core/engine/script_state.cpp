#include "core/engine/script_state.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"
#include "settings/settings_view.h"

namespace hextale {
namespace {

constexpr int kSystemScriptCapacity = 0x4000;
constexpr int kStoryScriptCapacity = 0x80000;

/// Decimal, or hexadecimal after "0x".
uint32_t ReadKey(const CSettingsView& settings, std::string_view key) {
  const std::string text = settings.GetString(key);
  if (!EqualsIgnoringCase(text.substr(0, 2), "0x")) return ParseInt(text);
  uint32_t value = 0;
  std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
  return value;
}

}  // namespace

std::optional<int> FindPairNumber(const CStringTable& list, std::string_view name) {
  const int cell = list.Find(name);
  if (cell < 0) return std::nullopt;
  return cell / 2;
}

ScriptState::ScriptState(CScriptCallback& callback, const CSettingsView& settings)
    : keys{ReadKey(settings, "scriptKeyStart"), ReadKey(settings, "scriptKeyStep"),
           ReadKey(settings, "scriptAddStep")},
      levels{Level{CScriptVM(callback, keys, kSystemScriptCapacity)},
             Level{CScriptVM(callback, keys, kStoryScriptCapacity)},
             Level{CScriptVM(callback, keys)}} {
  if (settings.GetFlag("noScriptFlag")) return;
  levels[0].vm.Load(ScriptPath("sys"));
  scriptList.LoadText("spt\\project.xtx");
  functionList.LoadText("spt\\function.xtx");
  commandList.LoadText("spt\\command.xtx");
  stopSkipFunction = FindPairNumber(functionList, "stopf5");
  saveSystemFileFunction = FindPairNumber(functionList, "savesystemfile");
  layerFunction = FindPairNumber(functionList, "layer");
}

bool ScriptState::Load(int target, std::string_view name) {
  // The name may lie in the very script that is replaced.
  const int number = std::max(scriptList.Find(name), 0);
  if (!levels[target].vm.Load(ScriptPath(name))) return false;
  levels[target].scriptNumber = number;
  return true;
}

void ScriptState::Restart() {
  level = 0;
  Current().vm.Restart();
}

}  // namespace hextale
