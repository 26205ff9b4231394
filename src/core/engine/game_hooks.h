#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/bytes.h"
#include "core/script/script_callback.h"

namespace hextale {

/// What a game's own class may add to the engine's game object: it is told of the moments of a
/// frame, of a story and of the modes, runs the script's commands that the engine does not know,
/// and keeps its own chunks in a save. Every hook does nothing unless overridden.
class GameHooks {
 public:
  virtual ~GameHooks() = default;

  virtual void OnModeInit(int /*mode*/) {}
  virtual void OnModeExit(int /*exitCode*/) {}
  /// A message is clicked forward, or the screen changes.
  virtual void OnCutSound() {}
  /// A complete message waits for the player.
  virtual void OnMessageWait() {}

  // The bodies of a save's extension chunks, which count from 0.
  /// Fills the body; false fails the save.
  virtual bool WriteExtSaveData(std::span<uint8_t> /*body*/, int /*chunk*/) { return true; }
  /// Changes nothing; false refuses the save. Asked of every chunk before any is read.
  virtual bool CheckExtSaveData(ByteView /*body*/, int /*chunk*/) const { return true; }
  virtual void ReadExtSaveData(ByteView /*body*/, int /*chunk*/) {}

 protected:
  /// The commands and functions of a script that the engine does not know.
  virtual void GameCommand(int /*number*/, ScriptArguments) {}
  virtual void GameFunction(int /*number*/, ScriptArguments) {}
  virtual void OnCommandYield() {}
  virtual void OnNewGame() {}
  virtual void OnResumeAfterLoad() {}
  /// A few words for the save's slot to show.
  virtual std::string GetSaveTitle() const { return {}; }
  virtual void OnBossComing() {}

  enum class Arrow { kUp, kDown, kLeft, kRight };
  virtual void OnArrowKey(Arrow) {}

  // In the order in which a frame calls them.
  virtual void OnFrameBegin(int /*elapsedMs*/) {}
  virtual void BeforeModeCalc() {}
  virtual void AfterModeCalc() {}
  virtual void BeforeSubModeCalc() {}
  virtual void AfterSubModeCalc() {}
  virtual void BeforeModePrint() {}
  virtual void AfterModePrint() {}
  virtual void BeforeSubModePrint() {}
  virtual void AfterSubModePrint() {}
  virtual void BeforePresent() {}
  virtual void BeforeFlip() {}
  virtual void AfterFlip() {}
  virtual void BeforeModeSwitch() {}
  virtual void AfterModeSwitch() {}
  virtual void OnFrameEnd() {}
};

}  // namespace hextale
