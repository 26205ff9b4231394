#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hextale {

/// A run through the story that waits for nobody, as F4 and F5 start it.
struct SkipRun {
  bool running = false;
  bool skipsDrawing = false;
  bool stopsAtUnread = false;  ///< Otherwise it goes on to the next choice.
};

/// Whether the message window shows, and what the script asked for its next message or wait.
struct MessageWindowState {
  enum Request : int32_t { kNoRequest = -1, kHide = 0, kShow = 1 };

  bool shown = false;
  int32_t pending = kNoRequest;  ///< Scripts may store any value; the others do nothing.
};

/// What a script may take out of the player's hands. 0 leaves it to the player.
struct ScriptOverrides {
  int32_t autoMode = 0;
  int32_t configMask = 0;  ///< A bit for each extra option that cannot be changed.
  int32_t messageSpeed = 0;
  int32_t clickLock = 0;
  int32_t skipLock = 0;
  int32_t keyLock = 0;
};

/// What the galleries have chosen.
struct GalleryChoice {
  int cgChara = 0;
  int cgNumber = 0;
  int sceneChara = 0;
  int sceneNumber = 0;
  int miniGame = 0;
};

/// What the story's scripts have set, apart from variables, layers and sounds.
struct StoryState {
  SkipRun skipRun;
  MessageWindowState window;
  ScriptOverrides overrides;
  int32_t messageNumber = 0;
  int32_t choiceNumber = 0;
  int32_t transitionPattern = 0;
  int32_t transitionLength = 0;
  std::array<std::string, 2> debugTitles;
  bool sceneReplay = false;
  int replayPart = 0;
  bool systemScriptMode = false;
};

}  // namespace hextale
