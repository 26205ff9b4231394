// The commands, functions and variables through which story scripts use the tactics game.

#include "base/text.h"
#include "core/engine/mode_base.h"
#include "game/app/tactics_game.h"
#include "game/data/campaign_edits.h"
#include "game/data/carry_over.h"

namespace hextale {

// Turns names into the numbers that the loaded scripts use. The three groups keep the order of
// their name tables, so slot i of functionNumbers_ belongs to kGameFunctions[i] and slot i of
// variableNumbers_ to the GameVar with value i. Until this has run, the variable and function
// slots hold 0, so GetGameVar, SetGameVar and GameFunction must not be used earlier.
void CTacticsGame::FindScriptNames() {
  for (size_t i = 0; i < kGameFunctions.size(); ++i) {
    functionNumbers_[i] = FindFunctionNumber(kGameFunctions[i].name);
  }
  headquartersCommand_ = FindCommandNumber(kHeadquartersCommand);
  destinationCommand_ = FindCommandNumber(kDestinationCommand);
  for (size_t i = 0; i < kGameVarNames.size(); ++i) {
    variableNumbers_[i] = GetVariableIndex(Cp932(kGameVarNames[i]));
  }
}

int32_t CTacticsGame::GetGameVar(GameVar variable) const {
  // The enumerator itself is the index, so GameVar and kGameVarNames must be changed together and
  // keep the same order.
  return GetVar(variableNumbers_[static_cast<size_t>(variable)]);
}

void CTacticsGame::SetGameVar(GameVar variable, int32_t value) {
  SetVar(variableNumbers_[static_cast<size_t>(variable)], value);
}

void CTacticsGame::GameCommand(int number, ScriptArguments arguments) {
  // A name that the scripts lack is stored as -1. Without this test, number -1 would equal a
  // missing headquarters command and open that screen.
  if (number < 0) return;
  if (number == headquartersCommand_) {
    stSystem& system = Tables().system;
    // The headquarters opens on the force page with force 0 and selection 0, whatever these fields
    // held from the last visit.
    system.hqPage = HeadquartersPage::kForce;
    system.hqForce = 0;
    system.hqSelect = 0;
    OpenScreen(kModeHeadquarters, arguments);
  } else if (number == destinationCommand_) {
    OpenScreen(kModeDestinationSelect, arguments);
  }
}

void CTacticsGame::OpenScreen(GameModeNumber mode, ScriptArguments arguments) {
  // The arguments are handed over before the change of mode is asked for, so the screen has them
  // when it starts.
  if (CModeBase* screen = GetMode(mode)) screen->SetArguments(arguments);
  SetNextMode(mode);
}

void CTacticsGame::GameFunction(int number, ScriptArguments arguments) {
  if (number < 0) return;
  for (size_t i = 0; i < kGameFunctions.size(); ++i) {
    // A call with too few arguments is dropped silently. CallFunction indexes the arguments
    // unchecked, so argumentsNeeded must cover the highest index read there: kSetFUnit reads
    // arguments[2] and therefore needs 3.
    if (number == functionNumbers_[i] && arguments.size() >= kGameFunctions[i].argumentsNeeded) {
      CallFunction(kGameFunctions[i].id, arguments);
    }
  }
}

void CTacticsGame::CallFunction(GameFunctionId function, ScriptArguments arguments) {
  switch (function) {
    case GameFunctionId::kAddUnit:
      // The second argument may be left out and then counts as 1, so this function needs just one.
      return AddPlayerUnit(arguments[0], ArgumentOr(arguments, 1, /*fallback=*/1));
    case GameFunctionId::kChangeWeapon:
      return SetPlayerUnitWeapon(arguments[0], arguments[1]);
    case GameFunctionId::kSetLevel:
      return SetPlayerUnitLevel(arguments[0], arguments[1]);
    case GameFunctionId::kAddLevel:
      return AddPlayerUnitLevel(arguments[0], arguments[1]);
    case GameFunctionId::kVekInit:
      // The reset has to come first, or it would wipe what the start of the campaign has just
      // entered.
      ResetNewGame();
      return BeginCampaign(/*afterEnding=*/GetGameVar(GameVar::kEndCount) > 0);
    case GameFunctionId::kWeapEnter:
      return EnterUnitStock(arguments[0], arguments[1]);
    case GameFunctionId::kSkillEnter:
      return SetSkillState(arguments[0], arguments[1]);
    case GameFunctionId::kCalcPoint:
      return AddStrategyPoints(arguments[0], arguments[1]);
    case GameFunctionId::kBaseDspOn:
      return ShowAreaLocation(arguments[0], arguments[1]);
    case GameFunctionId::kBaseDspOff:
      return HideAreaLocation(arguments[0], arguments[1]);
    case GameFunctionId::kSetFSkill:
      return AddForceSkill(arguments[0], arguments[1]);
    case GameFunctionId::kSetFUnit:
      return AddForceUnit(arguments[0], arguments[1], arguments[2]);
    case GameFunctionId::kSceanFinish:
      MergeSysDat();
      return;
  }
}

}  // namespace hextale
