/*
 * Prepares script files and runs them, either in a bare CScriptVM that reports to a Listener or
 * inside the running game. The prepare functions leave scripts in the bench's folder as
 * unscrambled 32-bit words and set the script keys to zero to match. Both ways of running go
 * through LoadWithoutLoops, which edits the words and loads the result under kRunningScript, so
 * the chosen file itself is left alone. The keys must therefore be zero before anything is loaded,
 * which is why WriteShortScripts calls WritePlainScripts first.
 */
#include <fmt/core.h>

#include <array>

#include "authoring/script_builder.h"
#include "core/engine/script_state.h"
#include "effects/common/effect_factory.h"
#include "fuzz/targets.h"
#include "game/app/tactics_game.h"

namespace hextale {
namespace {

using Words = std::vector<uint32_t>;

/// No script can name this one, and so none can call itself for ever.
constexpr std::string_view kRunningScript = "running.bin";
constexpr std::string_view kPicture = "ta_companion1";

Words ReadWords(const Workbench& bench, std::string_view file) {
  const Bytes bytes = bench.folder.Read(file);
  ByteReader reader(bytes);
  Words words;
  for (uint32_t word = 0; reader.Read(word);) words.push_back(word);
  return words;
}

void WriteWords(const Workbench& bench, std::string_view file, const Words& words) {
  bench.folder.Write(file, {reinterpret_cast<const uint8_t*>(words.data()), words.size() * 4});
}

/// A script may loop without ever yielding, and the game lets it. So this one ends instead of going
/// back.
bool LoadWithoutLoops(const Workbench& bench, std::string_view file, CScriptVM& vm) {
  Words words = ReadWords(bench, file);
  for (size_t i = 0; i < words.size(); ++i) {
    const auto code = static_cast<ScriptControlCode>(words[i]);
    // Jump targets count words from the start of the file. A jump at word 10 to word 4, or to word
    // 10 itself, is replaced, while one to word 12 stays. The scan doesn't tell codes from
    // operands, so an operand equal to one of these codes is treated the same way.
    const bool goesBack =
        code == ScriptControlCode::kJump && i + 1 < words.size() && words[i + 1] <= i;
    if (goesBack || code == ScriptControlCode::kEndOfScript) {
      // Only the code is replaced and its operand stays behind, so no word moves and the remaining
      // forward jumps still land where they did.
      words[i] = static_cast<uint32_t>(ScriptControlCode::kEndOfGame);
    }
  }
  WriteWords(bench, kRunningScript, words);
  // Another script comes in between, since the loaded one is not read again.
  return vm.Load(ScriptPath("sys")) && vm.Load(kRunningScript);
}

/// Touches all that a script hands over.
class Listener : public CScriptCallback {
 public:
  void SystemCommand(SystemCommandCode, ScriptArguments operands, std::string_view text) override {
    Keep(operands);
    text_ = text;
  }
  void CmdSelect(const ScriptChoice& choice) override {
    Keep(choice.questionRows);
    Keep(choice.choices);
  }
  void SetVoiceFileName(std::string_view name) override { text_ = name; }
  void Command(int, ScriptArguments arguments) override { Keep(arguments); }
  void Function(int, ScriptArguments arguments) override { Keep(arguments); }
  // The cast wraps any number into 0 to 255, so 256 reads cell 0 and -1 reads cell 255. A damaged
  // variable number therefore stays inside the array.
  int32_t GetVar(int number) const override { return variables_[static_cast<uint8_t>(number)]; }
  // System variables share the cells of the ordinary ones, so a value set through SetVar shows up
  // in both.
  int32_t GetSystemVar(int number) override { return GetVar(number); }
  void SetVar(int number, int32_t value) override {
    variables_[static_cast<uint8_t>(number)] = value;
  }

 private:
  // Copying is what does the touching: every value in the range is read, so a range that reaches
  // past its memory shows up here and not later.
  void Keep(ScriptArguments values) { values_.assign(values.begin(), values.end()); }

  std::array<int32_t, 256> variables_{};
  std::vector<int32_t> values_;
  std::string text_;
};

// Spreads the known effects over new scripts, three to each, one on each layer. Seven effects
// would give scripts of three, three and one. The list must not be empty on entry, since the last
// line appends to its final script whether or not an effect was found.
void AddEffectScripts(std::vector<ScriptBuilder>& scripts) {
  constexpr int kEffectNumbers = 256;
  constexpr int kEffectsPerScript = 3;
  int count = 0;
  for (int effect = 0; effect < kEffectNumbers; ++effect) {
    // Numbers without an entry don't advance the count, so the layers fill without gaps.
    if (!FindEffectEntry(effect)) continue;
    const int layer = count++ % kEffectsPerScript;
    if (layer == 0) scripts.emplace_back();
    scripts.back()
        .LoadPicture(layer, kPicture)
        .SetLayerRects(layer, {0, 0, 90, 60}, {30, 20, 90, 60})
        .StartEffect(layer, effect, {6, 3, 2, 5, 4, 3, 2, 1, 2, 3, 4, 5});
    if (layer == kEffectsPerScript - 1) scripts.back().Wait(4);
  }
  // A last script with only one or two effects has had no wait yet and gets it here. If it was
  // full, it simply waits twice.
  scripts.back().Wait(4);
}

/// The system commands that only take numbers, and the game's own commands and functions.
void AddCallScripts(std::vector<ScriptBuilder>& scripts) {
  constexpr int kListedNumbers = 20;
  ScriptBuilder system, functions;
  // Relies on the codes between these two being consecutive; a command added between them is
  // called too, with the same three operands.
  for (auto code = static_cast<uint32_t>(SystemCommandCode::kShowMessageWindow);
       code <= static_cast<uint32_t>(SystemCommandCode::kSetKeyLock); ++code) {
    system.System(static_cast<SystemCommandCode>(code), {1, 1, 1});
  }
  scripts.push_back(system.Say("Elin", "Set."));
  for (int number = 0; number < kListedNumbers; ++number) functions.Function(number, {1, 1, 1});
  for (int command = 0; command < 5; ++command) {
    // Each script starts with its own copy of the twenty function calls and ends in a different
    // command, so the commands 0 to 4 are tried apart from each other.
    scripts.push_back(ScriptBuilder(functions).Command(command, {1, 1, 2, 3}));
  }
}

}  // namespace

FileNames WritePlainScripts(Workbench& bench) {
  Listener listener;
  // The keys have to be taken before the settings are overridden, because the files are still
  // scrambled with the old ones.
  const ScriptKeys keys = ScriptState(listener, CSettingsView::Load("game")).keys;
  bench.folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
  const FileNames files = bench.List("spt", ".spt");
  for (const std::string& file : files) {
    Words words = ReadWords(bench, file);
    // Descrambling depends on a word's position as well as on its value, so the index must count
    // from the start of the file.
    for (uint32_t i = 0; i < words.size(); ++i) words[i] = keys.Descramble(words[i], i);
    WriteWords(bench, file, words);
  }
  return files;
}

bool RunScriptAlone(Workbench& bench, const std::string& file) {
  constexpr int kMostYields = 200;
  Listener listener;
  CScriptVM vm(listener);
  if (!LoadWithoutLoops(bench, file, vm)) return false;
  bool failed = false;
  // Caps the number of resumes, so that a script which yields again and again still comes to an
  // end.
  for (int i = 0; i < kMostYields && !failed; ++i) {
    const ScriptYieldCode yield = vm.Run();
    // Answers a choice in place of a player: the position found for the case becomes the next one
    // to run.
    if (yield == ScriptYieldCode::kSelect) vm.SetPC(vm.FindCase(-1, 1));
    failed = yield == ScriptYieldCode::kFailed;
  }
  // Tries the lookups by number as well, whether or not the run failed. Their results don't affect
  // what is returned.
  for (int number = 0; number < 4; ++number) {
    vm.GetString(number);
    if (vm.SeekMessage(number)) vm.Run();
    if (vm.SeekSelect(number)) vm.FindCase(-1, number);
    if (vm.JumpToScene(number)) vm.Run();
  }
  return !failed;
}

FileNames WriteShortScripts(Workbench& bench) {
  // The returned names aren't needed. The call is made for the zero keys and for the sample's own
  // scripts, such as the one LoadWithoutLoops loads in between, which must be plain as well.
  WritePlainScripts(bench);
  std::vector<ScriptBuilder> scripts(5);
  scripts[0].Say("Elin", "A #赤red#白 word\nand 日本語。", "el001").Continue("More.");
  scripts[1].PlayMusic(1).PlaySound(1).PlayVoice("el001", {}).FullPage("One\ntwo").StopMusic();
  scripts[2].Choose({.question = {"Well?"}, .options = {{"Yes"}, {"No"}}, .timeLimit = 100});
  // The lambda adds to the same builder while Transition is at work on it, through a reference to
  // the list. The list must not grow during that call, so the functions that append scripts come
  // later.
  scripts[3].Transition(5, 3, [&] { scripts[3].ShowPicture(0, kPicture); });
  scripts[4].MarkCg(1, 1).CallScript("prelude");
  AddCallScripts(scripts);
  AddEffectScripts(scripts);

  FileNames files;
  for (ScriptBuilder& script : scripts) {
    files.push_back(fmt::format("script{}.bin", files.size()));
    // Every script gets a closing page here, the appended ones included.
    bench.folder.Write(files.back(), script.Say("", "End.").Build());
  }
  return files;
}

bool PlayScript(Workbench& bench, const std::string& file) {
  // Resume comes before any use of GetGame, since it may replace the player and its game.
  Player& player = bench.Resume();
  bench.GetGame().StartNewGame();
  // Loading follows StartNewGame so that this script takes over the game's own VM. From here on
  // the result is true, whatever the script does while it plays.
  if (!LoadWithoutLoops(bench, file, bench.GetGame().GetCurrentScriptVM())) return false;
  player.Frames(3);
  bench.ClickOn(2);
  return true;
}

}  // namespace hextale
