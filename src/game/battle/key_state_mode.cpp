/*
 * Keeps two snapshots of the keyboard, so that a press shows as a key that is down in the newer
 * one and up in the older. Calc takes one sample per call, and CheckShortcutKeys reads the result
 * for a screen.
 */
#include "game/battle/key_state_mode.h"

#include "core/engine/common_game.h"
#include "game/battle/battle_sounds.h"
#include "platform/window.h"

namespace hextale {
namespace {

struct Shortcut {
  int key;
  int mode;
};
constexpr Shortcut kShortcuts[] = {{'S', kModeSave}, {'L', kModeLoad}, {'C', kModeConfig}};

}  // namespace

void CKeyStateMode::Init() {
  CGameModeBase::Init();
  Clear();
}

void CKeyStateMode::End() {
  CGameModeBase::End();
  Clear();
}

void CKeyStateMode::Clear() {
  current_.reset();
  previous_.reset();
}

int CKeyStateMode::Calc() {
  // Must come before the loop, which overwrites the current sample.
  previous_ = current_;
  const Window& window = game_.GetWindow();
  for (int key = 0; key < kKeyCount; ++key) current_[key] = window.IsKeyDown(key);
  return kNoMode;
}

bool CKeyStateMode::CheckShortcutKeys(CGameModeBase& screen) const {
  if (!game_.GetWindow().HasFocus()) return false;
  // One shortcut per call: with several keys pressed at once, the table's order decides.
  for (const auto& [key, mode] : kShortcuts) {
    if (!IsPressed(key)) continue;
    game_.PlaySystemSound(kBattleSoundButton);
    screen.SetPendingMode(mode);
    return true;
  }
  return false;
}

}  // namespace hextale
