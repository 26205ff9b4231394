/*
 * Holds one virtual machine for each script level and keeps its name and row in step with what it
 * has loaded. The constructor reads the keys, hands them to the machines, then loads the system
 * script and the name lists. Saves refer to scripts by number: ToSavedNumber and FromSavedNumber
 * translate, CanResume tests a position without changing a level, and Resume goes there.
 */
#include "core/engine/script_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "base/text.h"
#include "platform/platform.h"
#include "settings/settings_view.h"

namespace hextale {
namespace {

constexpr std::string_view kSystemScript = "sys";
constexpr int kSystemScriptCapacity = 0x4000;
constexpr int kStoryScriptCapacity = 0x80000;

/// Digits alone, after a sign.
bool IsDecimal(std::string_view text) {
  // One sign at most is taken off, so "-12" passes while "-" and "--12" do not.
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

/// Decimal, or hexadecimal after "0x".
uint32_t ReadKey(const CSettingsView& settings, std::string_view key) {
  const std::string text = settings.GetString(key);
  const bool isHex = EqualsIgnoringCase(text.substr(0, 2), "0x");
  uint32_t value = 0;
  bool isWhole = true;
  if (isHex) {
    const std::string_view digits = std::string_view(text).substr(2);
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Both tests are needed: "0x" has no digits and fails, while "0x1G" gives 1 without an error
    // but stops at the G.
    isWhole = read.ec == std::errc() && read.ptr == digits.data() + digits.size();
  } else {
    value = ParseInt(text);
    // An empty text counts as whole, so it brings no message.
    isWhole = text.empty() || IsDecimal(text);
  }
  // A key that is read as something else descrambles every script into nonsense.
  if (!isWhole) {
    DebugLine(
        fmt::format("init\\game.xtx: {} {} is read as {:#x}: give it in decimal, or in "
                    "hexadecimal after 0x",
                    key, text, value));
  }
  return value;
}

}  // namespace

std::optional<int> FindPairNumber(const CStringTable& list, std::string_view name) {
  const int cell = list.Find(name);
  if (cell < 0) return std::nullopt;
  // The cells lie in pairs and either one finds its pair: cells 6 and 7 both give 3.
  return cell / 2;
}

// The machines are built from `keys`, so `keys` must stay declared ahead of `levels` in the
// struct.
ScriptState::ScriptState(CScriptCallback& callback, const CSettingsView& settings)
    : keys{ReadKey(settings, "scriptKeyStart"), ReadKey(settings, "scriptKeyStep"),
           ReadKey(settings, "scriptAddStep")},
      levels{Level{CScriptVM(callback, keys, kSystemScriptCapacity)},
             Level{CScriptVM(callback, keys, kStoryScriptCapacity)},
             Level{CScriptVM(callback, keys)}} {
  // Set even when nothing gets loaded, because CanResume compares a saved name with it.
  levels[0].name = kSystemScript;
  // Leaves the lists and the function numbers empty.
  if (settings.GetFlag("noScriptFlag")) return;
  if (!levels[0].vm.Load(ScriptPath(kSystemScript))) {
    ErrorLine(
        "spt\\sys.spt is missing or shorter than a script's header, so the game has nothing "
        "to play");
  }
  scriptList.LoadText("spt\\project.xtx");
  functionList.LoadText("spt\\function.xtx");
  commandList.LoadText("spt\\command.xtx");
  stopSkipFunction = FindPairNumber(functionList, "stopf5");
  saveSystemFileFunction = FindPairNumber(functionList, "savesystemfile");
  layerFunction = FindPairNumber(functionList, "layer");
}

bool ScriptState::Load(int target, std::string_view name) {
  // The name may lie in the very script that is replaced.
  const std::string ownName(name);
  if (!levels[target].vm.Load(ScriptPath(ownName))) return false;
  // The name changes only after the load has succeeded, so it still fits the old script after a
  // failure.
  levels[target].name = ownName;
  // A script that is not in the list shares row 0 with the list's first.
  levels[target].scriptNumber = std::max(scriptList.Find(ownName), 0);
  return true;
}

void ScriptState::Resume(int target, std::string_view name, const ScriptPosition& position) {
  // A script that is already in place is not read again; only its position changes.
  if (!name.empty() && name != levels[target].name) Load(target, name);
  levels[target].vm.SetPosition(position);
}

bool ScriptState::CanResume(int target, std::string_view name,
                            const ScriptPosition& position) const {
  const CScriptVM& vm = levels[target].vm;
  // The system script is read only once, and a game may do without it.
  if (target == 0 && name == levels[0].name) return vm.Contains(position);
  return !name.empty() && vm.CouldLoad(ScriptPath(name), position);
}

void ScriptState::Restart() {
  // Must come first, since Current() goes by `level`.
  level = 0;
  Current().vm.Restart();
}

int32_t ScriptState::ToSavedNumber(int target, std::string_view name) const {
  if (target == 0 && EqualsIgnoringCase(name, kSystemScript)) return 0;
  for (int place = 0; place < scriptList.GetCount(); ++place) {
    // The script in place 4 is saved as 5 on level 0 and as 4 on the levels above it.
    if (EqualsIgnoringCase(scriptList.GetCell(place), name)) return target == 0 ? place + 1 : place;
  }
  return -1;
}

std::string_view ScriptState::FromSavedNumber(int target, int32_t number) const {
  if (target > 0) return scriptList.GetCell(number);
  // Undoes the shift by one: 5 on level 0 gives cell 4 again. For other levels the number is the
  // cell itself.
  return number == 0 ? kSystemScript : scriptList.GetCell(number - 1);
}

}  // namespace hextale
