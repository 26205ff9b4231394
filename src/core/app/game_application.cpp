#include "core/app/game_application.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/random.h"
#include "core/app/game_threads.h"
#include "core/app/startup_checks.h"
#include "core/engine/cg_list_name.h"
#include "core/engine/common_game.h"
#include "core/save/system_file.h"
#include "media/graphics/screen.h"
#include "platform/file.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "settings/string_table.h"

namespace hextale {
namespace {

int CountCgLists() {
  int count = 0;
  while (count < kMaxCgLists && OpenFile(GetCgListFileName(count + 1))) ++count;
  return count;
}

int CountScripts(const CSettingsView& gameSettings) {
  CStringTable scripts;
  if (gameSettings.GetFlag("noScriptFlag") || !scripts.LoadText("spt\\project.xtx")) return 1;
  return scripts.GetCount();
}

/// Pulls a window that was last seen on a larger desktop back onto this one.
Point KeepOnDesktop(Point position, Size window) {
  const Size desktop = GetPlatform().GetDesktop().size;
  return {std::max(std::min(position.x, desktop.w - window.w), 0),
          std::max(std::min(position.y, desktop.h - window.h), 0)};
}

}  // namespace

CGameApplication::CGameApplication()
    : mainControl_(CSettingsView::Load("mainControl")),
      gameSettings_(CSettingsView::Load("game")) {}

CGameApplication::~CGameApplication() {
  if (!game_) return;
  threads_.reset();
  if (!game_->IsQuitting()) game_->PrepareQuit();
  TakeLastPlace();
  const bool saved = systemFile_->Save(/*showMessage=*/true);
  game_.reset();
  // The player may have mended the cause while the box was up.
  if (!saved) systemFile_->Save(/*showMessage=*/false);
}

bool CGameApplication::Start(const GameFactory& makeGame) {
  if (!RunStartupChecks()) return false;
  // Only now, since loading may write the file, and that must not happen to another instance's.
  systemFile_ =
      std::make_unique<CSystemFile>(ListCounts{CountScripts(gameSettings_), CountCgLists()});
  systemFile_->Load(/*showMessage=*/true);
  if (!CreateMainWindow()) return false;
  game_ = makeGame(*window_, *systemFile_);
  threads_ = std::make_unique<GameThreads>(*game_, *window_);
  return true;
}

bool CGameApplication::RunStartupChecks() {
  if (!CheckMachine(mainControl_) || !CheckSingleInstance(mainControl_)) return false;
  InitRandomSeed();
  return true;
}

void CGameApplication::InitRandomSeed() {
  const int seed = mainControl_.GetInt("initRandomSeed", -1);
  if (seed > 0) SeedRandom(seed);
  if (seed == -1) {
    const LocalTime now = GetClock().GetLocalTime();
    const int day = (now.year * 12 + now.month) * 31 + now.day;
    SeedRandom(((day * 24u + now.hour) * 60 + now.minute) * 60 + now.second);
  }
}

bool CGameApplication::CreateMainWindow() {
  const SystemData& saved = systemFile_->GetData();
  const Size size = GetWindowSize(mainControl_);
  window_ = GetPlatform().OpenWindow({
      .className = mainControl_.GetString("className", "kvocommongamebytobrik"),
      .title = GetWindowTitle(mainControl_, gameSettings_),
      .screenSize = kScreenSize,
      .clientSize = size,
      .position = KeepOnDesktop(saved.windowPosition, size),
      .fullScreen = saved.fullScreen != 0,
  });
  if (!window_) ShowBox("The window could not be opened.", "Error");
  return window_ != nullptr;
}

bool CGameApplication::Step() {
  while (true) {
    HandleEvents();
    if (game_->IsQuitting()) return false;
    const int64_t untilDue = threads_->GetDueTime() - GetClock().Now();
    if (untilDue <= 0) break;
    window_->WaitForEvent(Saturate(untilDue));
  }
  threads_->RunFrame();
  return true;
}

void CGameApplication::MainLoop() {
  while (Step()) {
  }
}

// A close in the middle of a frame leaves the window's events unread, and so does the wait while
// the sound fades out. Where the window stands now is where the player wants it next time.
void CGameApplication::TakeLastPlace() {
  if (const std::optional<Point> place = window_->GetPlace()) {
    game_->WindowProc({WindowEvent::kMoved, 0, *place});
  }
}

void CGameApplication::HandleEvents() {
  while (!game_->IsQuitting()) {
    const std::optional<WindowEvent> event = window_->PollEvent();
    if (!event) break;
    game_->WindowProc(*event);
  }
}

}  // namespace hextale
