/*
 * Holds the rules of the campaign's stored records: which units a skill affects, what a force may
 * hold, and how phases and points change. The records keep ids and numbers rather than pointers,
 * so methods that need another record look it up in Tables(), which must be loaded by then.
 */
#include "game/data/campaign_records.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "game/data/game_tables.h"

namespace hextale {
namespace {

constexpr int kPhaseWaitFrames = 6;

int CountSet(std::span<const uint8_t> flags) {
  return std::ranges::count_if(flags, [](uint8_t flag) { return flag != 0; });
}

}  // namespace

std::string GetUnitFilterName(int filter) {
  // Indexed by UnitFilter, so the order must match it. Kinds begin at entry 4: filter 6 names kind
  // 3, the same kind that AppliesTo computes.
  constexpr std::string_view kNames[] = {"なし", "全て",   "空",   "地上",   "戦闘機", "攻撃ヘリ",
                                         "戦車", "装甲車", "歩兵", "自走砲", "対空"};
  return Cp932(kNames[InRange(filter, std::size(kNames)) ? filter : kFilterNone]);
}

std::optional<int> SkillRequirement::GetTrack() const {
  // Reference 903 gives track 2; a skill id such as 5 gives a negative number and so no track.
  const int track = reference - kFirstTrack;
  return InRange(track, kDevTrackCount) ? std::optional(track) : std::nullopt;
}

int SkillRecord::GetBonus(int index) const {
  return InRange(index, kSkillBonusCount) ? bonus[index] : 0;
}

bool SkillRecord::AppliesTo(const stWeapon& unitType) const {
  switch (unitFilter) {
    case kFilterAll:
      return true;
    case kFilterAir:
      return unitType.air == kAirClass;
    case kFilterGround:
      return unitType.air == kGroundClass;
    default:
      // The lower bound keeps kFilterNone from being turned into a kind number, which would be -3.
      return unitFilter >= kFilterFirstKind && unitType.kind == unitFilter - kFilterFirstKind + 1;
  }
}

const stCharactorBase& ForceRecord::GetCommanderRecord() const {
  return Tables().charBase[commander + 1];
}

// The clamp keeps GetSkills inside the array. Slots past the count keep their ids and count again
// when it is raised.
void ForceRecord::SetSkillCount(int count) { skillCount = std::clamp(count, 0, kForceSkillSlots); }

int ForceRecord::SumSkillCost() const {
  int sum = 0;
  for (const int id : GetSkills()) {
    if (const SkillRecord* skill = Tables().FindSkill(id)) sum += skill->cost;
  }
  return sum;
}

int ForceRecord::CountUnits() const {
  return std::ranges::count_if(units, [](int slot) { return slot > 0; });
}

bool ForceRecord::CanTakeSkill(const SkillRecord& skill) const {
  // Looks at groups alone, not at cost or free slots. A skill that is already held shares its own
  // group, so it is refused too.
  return std::ranges::none_of(GetSkills(), [&](int id) {
    const SkillRecord* held = Tables().FindSkill(id);
    return held && held->group == skill.group;
  });
}

void stSystem::SetPhase(BattlePhase next) {
  phase = next;
  phaseWait = kPhaseWaitFrames;
}

void stSystem::CountDownPhaseWait() {
  if (phaseWait > 0) --phaseWait;
}

void stSystem::AddPoints(int amount) { points = Saturate(int64_t{points} + amount); }

void stSystem::SubtractPoints(int amount) {
  // With 30 points, subtracting 50 gives -20, which becomes 0.
  points = std::max(Saturate(int64_t{points} - amount), 0);
}

// Stage and location count from 1, the area lookup from 0.
int stSystem::GetAreaIndex() const { return FindAreaIndex(stage - 1, location - 1); }

int stSystem::CountMysteryParts() const { return CountSet(mysteryParts); }

int stSystem::CountUnlocks() const { return CountSet(unlocks); }

bool stSystem::IsComputerSide(int someSide) const {
  return Tables().map.info.computerSide[someSide] != 0;
}

}  // namespace hextale
