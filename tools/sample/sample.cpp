/*
 * Gathers what the topics of the sample game contribute and turns it into files at the end. Lists
 * and scripts are created when first mentioned and found again by path or name, so topics can add
 * to them in any order. Slow jobs run beside this on their own threads. Finish waits for them and
 * then builds the scripts, variables, scenes and lists, so anything added later is not written.
 */
#include "sample/sample.h"

#include <fmt/core.h>

#include "sample/script_keys.h"

namespace hextale {
namespace {

constexpr std::string_view kCommandList = "spt\\command.xtx";
constexpr std::string_view kFunctionList = "spt\\function.xtx";
constexpr std::string_view kSoundList = "spt\\selist.xtx";
constexpr std::string_view kMusicList = "spt\\bgmlist.xtx";

/// For the second cell of a pair, where nothing reads it.
constexpr std::string_view kUnused = "-";

}  // namespace

Sample::Sample(std::string root) : FolderWriter(std::move(root)) {
  // The engine reads these lists at every start.
  for (const auto path : {kCommandList, kFunctionList, kSoundList, kMusicList}) List(path);
  List("plm\\systemse.xtx");
  List("plm\\sceneVoice.xtx");
  Character("--", "nobody");  // Character 0 has no voices.
  // Listed here, before any topic can add a script, so that the system script comes first.
  ScriptNumber(kSystemScript);
  // These settings and the Build call in Finish must use the same keys, or the scripts would not
  // match what the game is told.
  Settings("game")
      .Set("scriptKeyStart", fmt::format("{:#x}", kSampleScriptKeys.start))
      .Set("scriptKeyStep", fmt::format("{:#x}", kSampleScriptKeys.keyStep))
      .Set("scriptAddStep", fmt::format("{:#x}", kSampleScriptKeys.addStep));
}

ListBuilder& Sample::Settings(std::string_view name) {
  return List(fmt::format("init\\{}.xtx", name));
}

ScriptVar Sample::Variable(std::string_view name, VariableScope scope) {
  return variables_.Add(name, scope);
}

ScriptVar Sample::VariableAt(std::string_view name, int number) {
  return variables_.AddAt(name, number);
}

int Sample::Command(std::string_view name) { return List(kCommandList).AddPair(name, kUnused); }

int Sample::Function(std::string_view name) { return List(kFunctionList).AddPair(name, kUnused); }

int Sample::Sound(std::string_view file) { return List(kSoundList).AddPair(file, kUnused); }

int Sample::Music(std::string_view file, std::string_view title) {
  ListBuilder& list = List(kMusicList);
  // Skipped for an empty title, so that a mention without one doesn't overwrite the title given by
  // another.
  if (!title.empty()) list.Set(file, title);
  return list.AddPair(file, kUnused) + 1;
}

int Sample::Movie(std::string_view file) {
  return List("spt\\movielist.xtx").AddPair(file, kUnused) + 1;
}

int Sample::Character(std::string_view letters, std::string_view name) {
  return List("spt\\charaname.xtx").AddPair(letters, name);
}

SampleCg Sample::Cg(int list, std::string_view item) {
  // The list number is padded to two digits: list 3 is `spt\cglist03.xtx`.
  return {list, List(fmt::format("spt\\cglist{:02}.xtx", list)).AddCell(item) + 1};
}

int Sample::ScriptNumber(std::string_view name) { return List("spt\\project.xtx").AddCell(name); }

ScriptBuilder& Sample::Script(std::string_view name) {
  // Lists the script as well, so each one written by Finish also has its number. The returned
  // reference stays valid while other scripts are added, as a map doesn't move its elements.
  ScriptNumber(name);
  return scripts_[std::string(name)];
}

// The job starts at once on a thread of its own. The members have no lock, hence the rule that
// jobs only write files. An exception that leaves a job ends the program.
void Sample::InBackground(std::function<void()> job) { jobs_.emplace_back(std::move(job)); }

void Sample::Finish() {
  // Destroying a jthread joins it, so this line waits for every job.
  jobs_.clear();
  for (const auto& [name, script] : scripts_) {
    Write(fmt::format("spt\\{}.spt", name), script.Build(kSampleScriptKeys));
  }
  Write("spt\\var.fxf", variables_.Build());
  Write("spt\\scene.dat", scenes_.Build());
  for (const auto& [path, list] : lists_) Write(path, list.Build());
}

}  // namespace hextale
