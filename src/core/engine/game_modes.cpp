/*
 * Owns the mode objects and moves the game between them. Each nesting level has its own current
 * mode, next mode and print flag, and the accessors for the current and next mode work on the top
 * level, so an inner level can switch modes while the outer one keeps its place. A switch ends the
 * old mode and the sub-modes that only it had, then starts the new mode and those that only it
 * has; sub-modes common to both run on undisturbed.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_state.h"
#include "core/engine/nested_level_host.h"
#include "media/graphics/screen.h"
#include "platform/platform.h"

namespace hextale {
namespace {

// The callers swap the two modes to ask opposite questions: which sub-modes are left behind, and
// which are new.
bool IsOnlyIn(const SubModeTable& table, int subMode, int mode, int otherMode) {
  return table.FindSubMode(mode, subMode) != -1 && table.FindSubMode(otherMode, subMode) == -1;
}

}  // namespace

void CCommonGame::ReadClassDisableFlags() {
  for (int mode = 0; mode < kModeCount; ++mode) {
    if (GetModeName(mode).empty() || mode == kModeCdError) continue;
    modes_->disabled[mode] = settings_.GetFlag(fmt::format("{}ClassDisable", GetModeName(mode)));
  }
}

bool CCommonGame::IsModeDisabled(int mode) const {
  return InRange(mode, kModeCount) && modes_->disabled[mode];
}

bool CCommonGame::CreateMode(int mode) {
  // An existing object is kept and gives false. AddMode, in contrast, replaces what is there and
  // does not ask whether the mode is disabled.
  if (!InRange(mode, kModeCount) || GetMode(mode) || IsModeDisabled(mode)) return false;
  modes_->objects[mode] = modeFactory_(mode, *this);
  return GetMode(mode) != nullptr;
}

void CCommonGame::AddMode(std::unique_ptr<CModeBase> mode) {
  const int number = mode->GetModeNumber();
  if (InRange(number, kModeCount)) modes_->objects[number] = std::move(mode);
}

void CCommonGame::DestroyModes() {
  for (auto& mode : modes_->objects) mode.reset();
}

CModeBase* CCommonGame::GetMode(int mode) {
  return InRange(mode, kModeCount) ? modes_->objects[mode].get() : nullptr;
}

int CCommonGame::GetCurrentMode() const { return modes_->Top().mode; }

int CCommonGame::GetModeOfLevel(int level) const {
  return InRange(level, modes_->levels.size()) ? modes_->levels[level].mode : kNoMode;
}

void CCommonGame::SetCurrentMode(int mode) {
  DebugLine(fmt::format("[mode={}]", mode));
  modes_->Top().mode = mode;
  // Modes of nested levels are not remembered, so the last text mode is one of the outermost
  // level.
  if (GetNestingLevel() == 0) RememberTextMode(mode);
}

int CCommonGame::GetNextMode() const { return modes_->Top().nextMode; }

void CCommonGame::SetNextMode(int mode) { modes_->Top().nextMode = mode; }

int CCommonGame::GetLastTextMode() const { return modes_->lastTextMode; }

void CCommonGame::RememberTextMode(int mode) {
  if (IsTextMode(mode)) modes_->lastTextMode = mode;
}

void CCommonGame::InitMode(int mode) {
  if (CModeBase* object = GetMode(mode)) object->GeneralInit();
}

void CCommonGame::EndMode(int mode) {
  if (CModeBase* object = GetMode(mode)) object->End();
}

void CCommonGame::SetReturnModeOf(int mode, int returnMode) {
  if (CModeBase* object = GetMode(mode)) object->SetReturnMode(returnMode);
}

void CCommonGame::SwitchMode() {
  const int from = GetCurrentMode();
  if (from == kModeLogo) ResetFrameLag();
  EndMode(from);
  // Read after the old mode has ended, so a request made while it ends still counts. Only the low
  // eight bits name the mode: 0x105 leads to mode 5.
  const int to = GetNextMode() & 0xFF;
  SetCurrentMode(to);
  EndSubModes(from, to);
  InitMode(to);
  StartSubModes(from, to);
  RequestFullRedraw();
}

SubModeTable& CCommonGame::GetSubModeTable() { return modes_->subModes; }

void CCommonGame::SwitchSubModes(int from, int to) {
  EndSubModes(from, to);
  StartSubModes(from, to);
}

void CCommonGame::EndSubModes(int from, int to) {
  for (int mode = 0; mode < kModeCount; ++mode) {
    if (IsOnlyIn(modes_->subModes, mode, from, to)) EndMode(mode);
  }
}

void CCommonGame::StartSubModes(int from, int to) {
  for (int mode = 0; mode < kModeCount; ++mode) {
    if (GetMode(mode) && IsOnlyIn(modes_->subModes, mode, to, from)) GetMode(mode)->Init();
  }
}

void CCommonGame::CalcSubModes() {
  for (const SubModeEntry entry : modes_->subModes.GetSubModes(GetCurrentMode())) {
    CModeBase* mode = GetMode(entry.GetMode());
    // Without kSubModeCalc the entry is passed over, even if its flag for calculating during a
    // fade is set.
    if (mode && entry.GetFlags() & kSubModeCalc) {
      mode->CalcAsSubMode(entry.GetFlags() & kSubModeCalcDuringFade);
    }
  }
}

void CCommonGame::PrintSubModes() {
  for (const SubModeEntry entry : modes_->subModes.GetSubModes(GetCurrentMode())) {
    CModeBase* mode = GetMode(entry.GetMode());
    if (mode && entry.GetFlags() & kSubModePrint) {
      mode->PrintAsSubMode(entry.GetFlags() & kSubModePrintDuringFade);
    }
  }
}

int CCommonGame::GetNestingLevel() const { return modes_->nestingLevel; }

// Runs a mode on top of the present one and comes back when that level has been left. Without a
// host, or at the deepest level, it returns false and changes nothing.
bool CCommonGame::BeginNestedLevel(int mode, int printLower) {
  if (!levelHost_ || GetNestingLevel() == ModeState::kMaxNestingLevel) return false;
  const int outerMode = GetCurrentMode();
  // The flag belongs to the outer level, so it must be stored before the level goes up and Top()
  // means the inner one.
  modes_->Top().printFlag = printLower;
  ++modes_->nestingLevel;
  SetCurrentMode(mode);
  DebugLine("[Thread Start]");
  levelHost_->RunLevel([&] {
    SwitchSubModes(outerMode, mode);
    InitMode(mode);
    RequestFullRedraw();
  });

  // The inner level may have switched modes since it began, so the mode to end is asked for anew.
  const int innerMode = GetCurrentMode();
  EndMode(innerMode);
  --modes_->nestingLevel;
  SwitchSubModes(innerMode, GetCurrentMode());
  RequestFullRedraw();
  DebugLine(fmt::format("[level={}]", GetNestingLevel()));
  return true;
}

void CCommonGame::EndNestedLevel() {
  if (GetNestingLevel() > 0) levelHost_->LeaveLevel();
}

void CCommonGame::PrintLowerLevels() {
  // Goes down from the level below the top for as long as the flag is 1, then prints upwards so
  // that higher levels cover lower ones. At nesting level 3, with flag 1 on level 2 and flag 2 on
  // level 1, it stops at level 1 and prints levels 1 and 2. A level with flag 0 ends the descent
  // and is not printed itself.
  int lowest = std::max(GetNestingLevel() - 1, 0);
  while (lowest > 0 && modes_->levels[lowest].printFlag == 1) --lowest;
  for (int level = lowest; level < GetNestingLevel(); ++level) {
    CModeBase* mode = GetMode(GetModeOfLevel(level));
    if (mode && modes_->levels[level].printFlag != 0) mode->GeneralPrint();
  }
}

}  // namespace hextale
