// The dialogues and sub-missions of a battle.

#include "game/battle/battle_map_mode.h"

namespace hextale {

void CBattleMapMode::TriggerEvent(EventTrigger /*trigger*/) {
  // PENDING(battle): prepare the dialogue, and run it as a nested level if there is one
}

void CBattleMapMode::RewardSubMission(MissionCondition /*kind*/) {
  // PENDING(battle): check, grant the reward, mark it done, run the popup, trigger its event
}

}  // namespace hextale
