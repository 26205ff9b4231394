// The dialogues and missions that interrupt a battle.

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/battle_talk_mode.h"
#include "game/data/campaign_edits.h"
#include "game/rules/sub_missions.h"
#include "game/screens/battle_popups.h"

namespace hextale {
namespace {

/// The mystery parts count from 1, and the unlocks follow them.
void GrantSpecialPart(CTacticsGame& game, int part) {
  stSystem& system = Tables().system;
  // Counted before anything is granted, since afterwards the sum could no longer be 0.
  const bool isFirst = system.CountMysteryParts() + system.CountUnlocks() == 0;
  if (part <= kMysteryPartCount) {
    // Remembering the earlier state means the variable is set by the part that completes the set,
    // and not again by a duplicate.
    const bool hadAll = system.HasAllMysteryParts();
    system.mysteryParts[part - 1] = 1;
    if (!hadAll && system.HasAllMysteryParts()) game.SetGameVar(GameVar::kAllMysteryParts, 1);
  } else {
    // Unlocks count from 0. If there were 8 mystery parts, part 8 would fill the last slot, at
    // index 7, and part 9 would become unlock 0.
    const int unlock = part - 1 - kMysteryPartCount;
    // The unlock variables must follow kUnlock in GameVar without a gap, in the order of
    // system.unlocks.
    game.SetGameVar(GameVar::kUnlock + unlock, 1);
    system.unlocks[unlock] = 1;
  }
  if (isFirst) game.SetGameVar(GameVar::kMysteryPartFound, 1);
}

// The one value means something different for each kind: an amount of points, a unit, a stock
// entry, a skill or a special part.
void GrantMissionReward(CTacticsGame& game, const MissionRecord& mission) {
  const int value = mission.rewardValue;
  switch (mission.rewardKind) {
    case MissionReward::kPoints:
      return Tables().system.AddPoints(value);
    case MissionReward::kUnit:
      return AddPlayerUnit(value, /*level=*/1);
    case MissionReward::kStock:
      return EnterUnitStock(value, /*mark=*/1);
    case MissionReward::kSkill:
      // Missions number skills from 1 and the skill table from 0, so a reward of 5 develops skill
      // 4.
      return SetSkillState(value - 1, /*developed=*/1);
    case MissionReward::kSpecialPart:
      return GrantSpecialPart(game, value);
    case MissionReward::kNone:
      return;
  }
}

}  // namespace

void CBattleMapMode::TriggerEvent(EventTrigger trigger) {
  // The cast is taken from the fields as they stand now, so callers must set the unit concerned
  // before they trigger the event.
  const TalkCast cast{selected_, target_, lastDestroyed_, lastDamaged_};
  // Most triggers may pass without a word; the talk opens only when Prepare accepts the trigger
  // and cast.
  if (game_.GetModeAs<CBattleTalkMode>(kModeBattleTalk)->Prepare(trigger, cast)) {
    game_.BeginNestedLevel(kModeBattleTalk);
  }
}

void CBattleMapMode::RewardSubMission(MissionCondition kind) {
  const int slot = CheckSubMissions(kind);
  // A negative slot means that no mission was fulfilled. Past this point the current area and the
  // mission record are taken to exist.
  if (slot < 0) return;
  AreaBaseRecord& area = *Tables().FindCurrentArea();
  GrantMissionReward(tactics_, *Tables().FindMission(area.missions[slot]));
  // The mark is kept per slot of the area, beside the mission number in the same slot.
  area.missionDone[slot] = 1;
  game_.GetModeAs<CSubMissionPopupMode>(kModeSubMissionPopup)->SetMission(area.missions[slot]);
  game_.BeginNestedLevel(kModeSubMissionPopup);
  TriggerEvent(EventTrigger::kMissionAchieved);
}

}  // namespace hextale
