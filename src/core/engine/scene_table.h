#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace hextale {

/// The scenes that the gallery can replay, in one group for each character. A scene is a run of
/// labels in one script. A group or scene that does not exist has script 0 and no labels.
class CSceneTable {
 public:
  /// Reads `spt\scene.dat`; without it, reports that and holds a table of one scene.
  static CSceneTable Load();
  /// Keeps the scenes that are whole.
  explicit CSceneTable(ByteView file);

  int GetGroupCount() const { return static_cast<int>(groups_.size()); }
  int GetSceneCount(int group) const;
  int GetMarkedSceneCount(int group) const;
  int GetSceneScript(int group, int scene) const;
  bool IsSceneMarked(int group, int scene) const { return GetScene(group, scene).id < 0; }
  int GetLabelCount(int group, int scene) const;
  /// The script's scene entry for that part of the replay; -1 when there is no such part.
  int GetLabel(int group, int scene, int part) const;
  /// Like GetLabel, but -1 also for a part that need not have been played to see the scene.
  int GetRequiredLabel(int group, int scene, int part) const;

 private:
  struct Scene {
    int32_t id = 0;               ///< The script's number, negative for a marked scene.
    std::vector<int32_t> labels;  ///< From 1, negative where not required.
  };

  const Scene& GetScene(int group, int scene) const;
  int32_t GetStoredLabel(int group, int scene, int part) const;

  std::vector<std::vector<Scene>> groups_;
};

}  // namespace hextale
