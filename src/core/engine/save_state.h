#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/engine/mode_number.h"
#include "core/engine/script_state.h"
#include "core/save/save_slot_layout.h"
#include "media/layers/effect_layer_record.h"

namespace hextale {

/// The story as it stood when a system screen was entered. The layers keep their own records.
struct SaveSnapshot {
  struct Level {
    std::string name;
    ScriptPosition position;
  };

  bool messageWindowShown = false;
  std::array<std::string, kLayerCount> layerPictures;
  int scriptLevel = 0;
  std::array<Level, ScriptState::kLevelCount> levels;
};

/// How the game's save files are made up, and what it keeps only for them.
struct SaveState {
  /// Both lists may say how the files are made up.
  SaveState(const CSettingsView& game, const CSettingsView& dataFile);

  CSaveSlotLayout slotLayout;
  std::string headerName;
  int32_t dataVersion;
  std::vector<size_t> extensionSizes;
  bool savesSubModes;

  SaveSnapshot snapshot;
  bool restoreRequested = false;
  int textMode = kModePrintMessage;
  int heroineNumber = 0;
  int specialNumber = 30;  ///< For the slot to show.
  int specialNumberVariable = -1;
};

}  // namespace hextale
