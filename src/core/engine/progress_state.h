#pragma once

#include <vector>

#include "core/engine/scene_table.h"
#include "core/engine/scene_voice_list.h"
#include "settings/string_table.h"

namespace hextale {

class CSettingsView;

/// What there is to be seen, and whether a script that hurries by still marks it as seen.
struct ProgressState {
  ProgressState(const CSettingsView& settings, int cgListCount);

  std::vector<CStringTable> cgLists;
  const bool hasSceneTable;
  const CSceneTable scenes;  ///< Empty unless hasSceneTable.
  const CSceneVoiceList sceneVoices;
  CStringTable movieList;
  const bool marksInBackScript;
  const bool marksSkippedCgs;
  const bool marksSkippedScenes;
  const bool marksSkippedMessages;
  bool titleVisitCounted = false;
};

}  // namespace hextale
