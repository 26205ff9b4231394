/*
 * Spends points on development tracks and unlocks the skills whose requirements are then met.
 * RaiseTrack changes a track's level, IsMet compares levels and other skills' states with a
 * requirement, and DevelopNextSkill moves one skill at a time from undeveloped to developed. All
 * of it works directly on the game tables.
 */
#include "game/rules/skill_development.h"

#include <algorithm>

#include "game/data/game_tables.h"

namespace hextale {
namespace {

bool IsMet(const SkillRequirement& requirement) {
  // An empty requirement slot counts as met, so that it doesn't block the all_of in
  // IsSkillDevelopable.
  if (!requirement.IsPresent()) return true;
  // A requirement of 3 is met from a stored level of 2.
  if (const std::optional<int> track = requirement.GetTrack()) {
    // Requirements count levels as they are shown: from 1.
    return Tables().system.devLevel[*track] + 1 >= requirement.value;
  }
  const SkillRecord* other = Tables().FindSkill(requirement.reference);
  if (!other || other->state == SkillState::kHidden) return false;
  const bool hasAppeared = other->state != SkillState::kUndeveloped;
  // A value of 0 asks that the other skill has not appeared yet, and any other value that it has.
  return hasAppeared == (requirement.value != 0);
}

}  // namespace

std::optional<int> GetNextLevelCost(int track) {
  const int level = Tables().system.devLevel[track];
  if (level >= kMaxDevLevel) return std::nullopt;
  // Prices are stored under the level they lead to: going from 2 to 3 costs levelCost[3].
  return Tables().skillLevels[track].levelCost[level + 1];
}

bool CanRaiseTrack(int track) {
  const std::optional<int> cost = GetNextLevelCost(track);
  return cost && Tables().system.points >= *cost;
}

bool RaiseTrack(int track) {
  if (!CanRaiseTrack(track)) return false;
  // Pay before raising, because the price is looked up from the current level.
  Tables().system.SubtractPoints(*GetNextLevelCost(track));
  ++Tables().system.devLevel[track];
  return true;
}

bool IsSkillDevelopable(const SkillRecord& skill) {
  return skill.state == SkillState::kUndeveloped &&
         std::ranges::any_of(skill.requirements, &SkillRequirement::IsPresent) &&
         std::ranges::all_of(skill.requirements, IsMet);
}

int DevelopNextSkill(int afterId) {
  // Passing the last id back in continues the pass. A skill with a lower id that has become
  // developable since needs a new pass from 0.
  for (int id = afterId + 1; id <= kSkillCount; ++id) {
    SkillRecord& skill = *Tables().FindSkill(id);
    if (!IsSkillDevelopable(skill)) continue;
    skill.state = SkillState::kDeveloped;
    return id;
  }
  return 0;
}

std::vector<int> BuildDevelopedSkillList() {
  std::vector<int> list(kSkillCount);
  for (int id = 1; id <= kSkillCount; ++id) {
    const int place = Tables().FindSkill(id)->listOrder - 1;
    if (InRange(place, kSkillCount)) list[place] = id;
  }
  std::erase_if(list, [](int id) {
    const SkillRecord* skill = Tables().FindSkill(id);
    // Also drops the places that no skill took, which still hold 0.
    return !skill || skill->state != SkillState::kDeveloped;
  });
  return list;
}

}  // namespace hextale
