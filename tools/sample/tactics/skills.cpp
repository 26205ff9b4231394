// The skills, and what it costs to develop them.

#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace sample_ids;

// The order matters: AtLevel adds the value to the number of the first track.
enum Track { kAttackTrack, kDefenceTrack, kSupportTrack, kSpecialTrack };

/// Levels are as the page shows them: a track starts at 1.
constexpr SkillRequirement AtLevel(Track track, int16_t level) {
  return {static_cast<int16_t>(SkillRequirement::kFirstTrack + track), level};
}

// A required skill uses the same record as a required track level, with the skill's id in place of
// the track and a level of 1.
constexpr SkillRequirement After(Skill skill) { return {skill, 1}; }

constexpr int16_t kFilterMissiles = kFilterFirstKind + 6;

// An amount of 0 marks an unused slot, which MakeSkill skips, so the default index never takes
// effect.
struct Bonus {
  SkillBonus index = kBonusMaxHp;
  int16_t amount = 0;
};

// The table below fills this by position. An entry that needs a later field has to write out those
// before it, which is why Whetted has two zeros ahead of its kindness of -2.
struct SkillDesign {
  Skill skill;
  std::string_view name;
  std::string_view description;  ///< Lines of up to 15 letters.
  int16_t cost;
  int16_t filter;
  std::array<SkillRequirement, 3> requirements;
  std::array<Bonus, 2> bonuses{};
  uint16_t flags = 0;
  int16_t brightness = 0;
  int16_t kindness = 0;
};

// AddSkills stores each entry by its skill id, so the order here has no effect. Effects that are
// not amounts, such as refilling ammunition, are given as a flag with empty bonuses. Defence
// bonuses are negative when they reduce damage: -10 stands for 10% less.
constexpr SkillDesign kSkillDesigns[] = {
    {kKeenEye,
     "Keen Eye",
     "Hit rate +10.",
     1,
     kFilterAll,
     {AtLevel(kAttackTrack, 2)},
     {{{kBonusHit, 10}}},
     0,
     2},
    {kWhetted,
     "Whetted",
     "Each blow deals\n4 more damage.",
     2,
     kFilterAll,
     {AtLevel(kAttackTrack, 3)},
     {{{kBonusDamageMin, 4}, {kBonusDamageMax, 4}}},
     0,
     0,
     -2},
    {kVolley,
     "Volley",
     "Bows shoot\nonce more.",
     3,
     kFilterMissiles,
     {AtLevel(kAttackTrack, 4), After(kKeenEye)},
     {{{kBonusAttackCount, 1}}}},
    {kLongbow,
     "Longbow",
     "Bows reach one\ncell farther.",
     3,
     kFilterMissiles,
     {AtLevel(kAttackTrack, 3), AtLevel(kSupportTrack, 3)},
     {{{kBonusRangeMax, 1}}}},
    {kBulwark,
     "Bulwark",
     "Ground units\ntake 10% less\ndamage.",
     2,
     kFilterGround,
     {AtLevel(kDefenceTrack, 3)},
     {{{kBonusDefence, -10}}},
     0,
     0,
     2},
    {kStout,
     "Stout",
     "HP +15.",
     1,
     kFilterAll,
     {AtLevel(kDefenceTrack, 2)},
     {{{kBonusMaxHp, 15}}},
     0,
     0,
     2},
    {kNimble,
     "Nimble",
     "Fliers evade\n15% more often.",
     2,
     kFilterAir,
     {AtLevel(kDefenceTrack, 4)},
     {{{kBonusEvasion, 15}}},
     0,
     2},
    {kMarch,
     "March",
     "Ground units\nmove one cell\nfarther.",
     2,
     kFilterGround,
     {AtLevel(kSupportTrack, 2)},
     {{{kBonusMove, 1}}},
     0,
     3},
    {kForage,
     "Forage",
     "Ammunition is\nrefilled every\nturn.",
     2,
     kFilterAll,
     {AtLevel(kSupportTrack, 3)},
     {},
     kSkillResupplies},
    {kMending,
     "Mending",
     "Wounds heal\nevery turn,\nanywhere.",
     4,
     kFilterAll,
     {AtLevel(kSupportTrack, 5)},
     {},
     kSkillRepairs,
     0,
     4},
    {kAmbush,
     "Ambush",
     "Slip through\nenemy zones of\ncontrol.",
     3,
     kFilterGround,
     {AtLevel(kSpecialTrack, 3)},
     {},
     kSkillIgnoresZones,
     -3},
    {kBanner,
     "Banner",
     "Any unit can\ncapture towns\nand castles.",
     1,
     kFilterAll,
     {AtLevel(kSpecialTrack, 2)},
     {},
     kSkillCaptures,
     2,
     1},
    {kFortune,
     "Fortune",
     "Every hit deals\nits greatest\ndamage.",
     4,
     kFilterAll,
     {},
     {},
     kSkillMaxDamage},
};

// Simpler than a full design: one bonus, with no flags and no requirements.
struct Custom {
  std::string_view name;
  std::string_view description;
  Bonus bonus;
  int16_t brightness;
  int16_t kindness;
};

// The position determines the skill id, counted from kFirstCustom, which is 14. "Squint" at index
// 2 is therefore skill 16, and inserting an entry before it would renumber it.
constexpr Custom kCustoms[kCustomCount] = {
    {"Tea Time", "HP +8.", {kBonusMaxHp, 8}, 3, 3},
    {"Porridge", "HP +10.", {kBonusMaxHp, 10}, -3, 2},
    {"Squint", "Hit rate +5.", {kBonusHit, 5}, -2, 0},
    {"Darts", "Hit rate +4.", {kBonusHit, 4}, 4, 0},
    {"Duck!", "Evasion +5.", {kBonusEvasion, 5}, 2, 0},
    {"Tiptoe", "Evasion +4.", {kBonusEvasion, 4}, -2, 3},
    {"Pot Lids", "Take 5% less\ndamage.", {kBonusDefence, -5}, 2, 0},
    {"Woollens", "Take 4% less\ndamage.", {kBonusDefence, -4}, 0, 4},
    {"Naps", "Towns heal 10%\nmore.", {kBonusRecovery, 10}, 0, 2},
    {"Ballads", "Towns heal 8%\nmore.", {kBonusRecovery, 8}, 5, 0},
    {"Scowl", "The best blows\ndeal 4 more.", {kBonusDamageMax, 4}, -3, -3},
    {"Bellow", "The best blows\ndeal 3 more.", {kBonusDamageMax, 3}, 3, -3},
    {"Elbows", "The worst blows\ndeal 3 more.", {kBonusDamageMin, 3}, 0, -4},
};

// Turns a custom into a full design so that MakeSkill serves both tables. The fields left out fall
// back to empty requirements, no flags and a second bonus of amount 0.
SkillDesign DesignCustom(int index) {
  const Custom& custom = kCustoms[index];
  return {.skill = static_cast<Skill>(kFirstCustom + index),
          .name = custom.name,
          .description = custom.description,
          .cost = 1,
          .filter = kFilterAll,
          .bonuses = {custom.bonus},
          .brightness = custom.brightness,
          .kindness = custom.kindness};
}

// List order and group are both the skill's own id, so no two skills share a group.
SkillRecord MakeSkill(const SkillDesign& design) {
  SkillRecord skill{.name = Field(design.name),
                    .cost = design.cost,
                    .unitFilter = design.filter,
                    .skillFlags = design.flags,
                    .description = Field(design.description),
                    .requirements = design.requirements,
                    .brightnessDelta = design.brightness,
                    .kindnessDelta = design.kindness,
                    .listOrder = design.skill,
                    .group = design.skill};
  for (const auto& [index, amount] : design.bonuses) {
    if (amount == 0) continue;
    skill.bonus[index] = amount;
    // Bonuses from kBonusDefence onwards have a separate slot against the air class, and both
    // slots get the same amount. Bulwark's -10 is thus written twice, so that it counts against
    // fliers too.
    if (index >= kBonusDefence) skill.bonus[AgainstClass(index, kAirClass)] = amount;
  }
  return skill;
}

}  // namespace

// Ids start at 1 and table slots at 0, hence the subtraction. The 13 designs fill slots 0 to 12
// and the 13 customs slots 13 to 25, so the table needs at least 26.
void AddSkills(TacticsSample& tactics) {
  GameTables& tables = tactics.GetTables();
  for (const SkillDesign& design : kSkillDesigns)
    tables.skills[design.skill - 1] = MakeSkill(design);
  for (int i = 0; i < kCustomCount; ++i) {
    tables.skills[kFirstCustom - 1 + i] = MakeSkill(DesignCustom(i));
  }
  for (SkillLevelRecord& track : tables.skillLevels) {
    // Every track costs the same: level 1 takes 100 points, level 3 takes 300. Slot 0 is left
    // untouched.
    for (int level = 1; level <= kMaxDevLevel; ++level) track.levelCost[level] = 100 * level;
  }
}

}  // namespace hextale
