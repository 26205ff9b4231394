// What screens ask of one another by way of the game.

#include <fmt/core.h>

#include "base/text.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "core/engine/story_screens.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace hextale {

// The mode is kept both as an override of the story and in the configuration, so a change has to
// go through here to keep the two equal.
void CCommonGame::SetAutoMode(int mode) {
  story_.overrides.autoMode = mode;
  SetConfig(kConfigAutoMode, mode);
}

// Without a message screen the request is dropped.
void CCommonGame::ShowMessageWindow(bool visible) {
  if (auto* screen = GetModeAs<MessageScreen>(kModePrintMessage)) screen->SetWindowVisible(visible);
}

void CCommonGame::AddBacklogLine(std::string_view text, Rgb color) {
  if (auto* backLog = GetModeAs<BackLogScreen>(kModeBackLog)) backLog->AddLine(text, color);
}

void CCommonGame::SetBacklogLineColor(int back, Rgb color) {
  if (auto* backLog = GetModeAs<BackLogScreen>(kModeBackLog)) backLog->SetLineColor(back, color);
}

void CCommonGame::InitExtSubModes() { StartSubModes(kNoMode, GetCurrentMode()); }

// True only on a click inside an area, whose number is then kept in gallery_.miniGame. Merely
// pointing at an area asks for the fast mouse and returns false.
bool CCommonGame::CheckMiniGameArea(int mode) {
  auto* screen = GetModeAs<MiniGameScreen>(kModeMiniGame);
  const int area = screen ? screen->FindCheckArea(mode) : -1;
  if (area < 0) return false;
  RequestFastMouse();
  if (!input_.mouse.IsClicked(kLeftButton)) return false;
  gallery_.miniGame = area;
  return true;
}

void CCommonGame::ToggleBossComing() {
  SetBossComing(!IsBossComing());
  // The hook is called on switching on, not on switching off.
  if (IsBossComing()) OnBossComing();
}

std::string CCommonGame::MakeLogFileName() const {
  const LocalTime now = GetClock().GetLocalTime();
  // Numbers aren't padded, so 5 minutes stay a single digit, and two calls within one second give
  // the same name.
  return Cp932(fmt::format("{}年{}月{}日{}時{}分{}秒.txt", now.year, now.month, now.day, now.hour,
                           now.minute, now.second));
}

}  // namespace hextale
