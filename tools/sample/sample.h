#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "authoring/folder_writer.h"
#include "authoring/list_builder.h"
#include "authoring/scene_table_builder.h"
#include "authoring/script_builder.h"
#include "authoring/variable_list_builder.h"

namespace hextale {

/// The script that a new game starts.
inline constexpr std::string_view kSystemScript = "sys";

/// A picture of the gallery, as ScriptBuilder::MarkCg takes it.
struct SampleCg {
  int list;
  int item;
};

/// The sample game while it is being written. Each of its topics writes its own files and adds to
/// the lists that they all share.
class Sample : public FolderWriter {
 public:
  explicit Sample(std::string root);

  /// The list file with that path. It exists from its first mention, even if it stays empty.
  ListBuilder& List(std::string_view path) { return lists_[std::string(path)]; }
  /// The list `init\NAME.xtx`.
  ListBuilder& Settings(std::string_view name);

  // Each of these gives the number by which scripts know the thing, and lists it at its first
  // mention. So topics share things by name, in any order.
  ScriptVar Variable(std::string_view name, VariableScope scope = VariableScope::kStory);
  ScriptVar VariableAt(std::string_view name, int number);
  int Command(std::string_view name);
  int Function(std::string_view name);
  int Sound(std::string_view file);
  /// The title may be left to another mention.
  int Music(std::string_view file, std::string_view title = {});
  int Movie(std::string_view file);
  /// The speaker of the voices whose names start with these two letters.
  int Character(std::string_view letters, std::string_view name);
  /// `item` is the picture's name with its attributes; lists count from 1.
  SampleCg Cg(int list, std::string_view item);
  int ScriptNumber(std::string_view name);

  /// The script `spt\NAME.spt`. It has to end itself, as a rule with EndSubScript.
  ScriptBuilder& Script(std::string_view name);

  /// What the scene gallery can replay.
  SceneTableBuilder& Scenes() { return scenes_; }

  /// For slow encoding, which is done by the time of Finish. The job may only write files.
  void InBackground(std::function<void()> job);

  /// The last step: writes all scripts and lists.
  void Finish();

 private:
  std::map<std::string, ListBuilder> lists_;
  std::map<std::string, ScriptBuilder> scripts_;
  VariableListBuilder variables_;
  std::vector<std::jthread> jobs_;
  SceneTableBuilder scenes_;
};

}  // namespace hextale
