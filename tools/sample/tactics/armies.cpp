// The unit types, their pilots and the five forces.

#include "sample/tactics/sample_ids.h"
#include "sample/tactics/soldiers.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace sample_ids;

// Fills the game's tables of unit types, pilots and forces from constant data. AddArmies is the
// way in: MakeUnitType turns each design into a weapon row, with MakeAttack building its two
// attacks, and AddPilot writes the rows for those who fly or lead it. A pilot refers to a unit
// type by number, and that same number indexes the weapon table, so the two tables must agree. All
// results go into the GameTables that the TacticsSample owns, and nothing is kept here between
// calls.
enum Kind : uint16_t { kFlier = 1, kVessel, kArmoured, kMounted, kInfantry, kSiege, kMissile };

// The defaults let a design write {} for a target class that it has no weapon against: its damage,
// attacks, ammo and range are then all 0. Flags come last so that a plain weapon can leave them
// out.
struct Arms {
  std::string_view name;
  int16_t damage = 0;  ///< The least; the most is half as much again.
  int16_t attacks = 0;
  int16_t ammo = 0;
  int16_t hit = 0;
  int16_t rangeMin = 0;
  int16_t rangeMax = 0;
  uint16_t flags = 0;
};

// The entries of kUnitDesigns are filled by position, so a field added or moved here shifts the
// meaning of each value after it. The ground weapon comes before the air weapon.
struct UnitDesign {
  UnitType type;
  std::string_view name;
  MoveType moveType;
  Kind kind;
  uint16_t unitClass;
  int16_t maxHp;
  int16_t armour;  ///< The percent of damage that it wards off.
  int16_t evasion;
  int16_t move;
  uint16_t price;
  uint16_t flags;
  Arms againstGround;
  Arms againstAir;
};

// Onager and Scorpio are the designs that go without this flag.
constexpr uint16_t kMobile = kWeaponAttacksAfterMoving;

// The order of the entries is free, since AddArmies files each one under its type. Two entries
// with one type would not add up: the later would overwrite the earlier.
constexpr UnitDesign kUnitDesigns[] = {
    {kPikemen,
     "Pikemen",
     kOnFoot,
     kInfantry,
     1,
     90,
     10,
     5,
     4,
     100,
     kMobile | kWeaponCaptures,
     {"Pike", 16, 2, 12, 85, 1, 1, kAttackFirstStrike},
     {"Pike", 10, 1, 12, 65, 1, 1}},
    {kArchers,
     "Archers",
     kOnFoot,
     kMissile,
     2,
     70,
     0,
     10,
     4,
     140,
     kMobile,
     {"Bow", 12, 2, 8, 80, 1, 2},
     {"Bow", 20, 2, 8, 90, 1, 2}},
    {kKnights,
     "Knights",
     kWheeled,
     kMounted,
     1,
     110,
     15,
     5,
     6,
     220,
     kMobile,
     {"Lance", 38, 1, 10, 90, 1, 1},
     {}},
    {kGolem,
     "Golem",
     kHeavy,
     kArmoured,
     1,
     160,
     30,
     0,
     3,
     320,
     kMobile,
     {"Fists", 24, 2, 14, 75, 1, 1},
     {"Boulder", 20, 1, 4, 55, 1, 1}},
    {kOnager,
     "Onager",
     kWheeled,
     kSiege,
     3,
     60,
     0,
     0,
     3,
     260,
     0,
     {"Stones", 42, 1, 6, 80, 2, 4},
     {}},
    {kScorpio,
     "Scorpio",
     kWheeled,
     kMissile,
     2,
     70,
     5,
     0,
     3,
     200,
     0,
     {"Bolts", 20, 1, 6, 75, 1, 2},
     {"Bolts", 44, 1, 6, 95, 1, 4}},
    {kGriffin,
     "Griffin",
     kWinged,
     kFlier,
     4,
     90,
     5,
     20,
     7,
     300,
     kMobile,
     {"Talons", 16, 2, 10, 85, 1, 1},
     {"Talons", 14, 3, 8, 90, 1, 1}},
    {kAirship,
     "Airship",
     kFloating,
     kVessel,
     5,
     120,
     10,
     0,
     5,
     360,
     kMobile,
     {"Firepots", 40, 1, 5, 80, 1, 1},
     {"Harpoon", 16, 1, 5, 70, 1, 1}},
    {kScouts,
     "Scouts",
     kOnFoot,
     kInfantry,
     1,
     65,
     0,
     25,
     5,
     120,
     kMobile | kWeaponCaptures | kWeaponIgnoresZones,
     {"Daggers", 8, 3, 12, 90, 1, 1},
     {}},
    {kMages,
     "Mages",
     kHovering,
     kSiege,
     3,
     60,
     0,
     10,
     4,
     280,
     kMobile,
     {"Spark", 30, 1, 6, 90, 1, 2, kAttackIgnoresTerrain},
     {"Gale", 26, 1, 6, 85, 1, 2}},
    {kDrake,
     "Drake",
     kSoaring,
     kFlier,
     5,
     120,
     15,
     10,
     6,
     600,
     kMobile,
     {"Flame", 16, 2, 8, 85, 1, 1, kAttackIgnoresTerrain},
     {"Fangs", 28, 1, 8, 85, 1, 1}},
};

// A leader without a force leaves the last member out, and the empty name tells AddArmies to skip
// the force. Corvin is the one such entry.
struct Leader {
  Character character;
  UnitType unitType;
  std::string_view force;
};

constexpr Leader kLeaders[] = {{kElin, kKnights, "Crown Guard"}, {kWren, kArchers, "Rangers"},
                               {kMaren, kMages, "Star Circle"},  {kBram, kPikemen, "Old Pikes"},
                               {kRowan, kGriffin, "Sky Watch"},  {kCorvin, kDrake}};

stOffence MakeAttack(const Arms& arms, uint16_t targetClass) {
  // The product is worked out as an int, and without the cast the braces would refuse to narrow
  // it. The Lance's 38 gives 38 * 3 / 2 = 57, so it deals 38 to 57. An odd damage would round
  // down.
  return {.name = Field(arms.name),
          .targetClass = targetClass,
          .damageMin = arms.damage,
          .damageMax = static_cast<int16_t>(arms.damage * 3 / 2),
          .attackCount = arms.attacks,
          .ammo = arms.ammo,
          .hit = arms.hit,
          .rangeMin = arms.rangeMin,
          .rangeMax = arms.rangeMax,
          .attackFlags = arms.flags};
}

stWeapon MakeUnitType(const UnitDesign& design) {
  // Whether a type counts as an air unit is read from the order of MoveType: kWinged and whatever
  // follows it do. A new way of moving on the ground must therefore be declared before kWinged.
  stWeapon type{.name = Field(design.name),
                .air = design.moveType >= kWinged,
                .moveType = design.moveType,
                .maxHp = design.maxHp,
                .evasion = design.evasion,
                .recovery = 20,
                .move = design.move,
                .weaponFlags = design.flags,
                .icon = design.type,
                .unitClass = design.unitClass,
                .price = design.price,
                .kind = design.kind};
  // Armour is turned round into the share of damage that gets through: the Golem's 30 becomes 70
  // percent. The same defence goes into every slot, so armour does not depend on the attacker's
  // class.
  type.defence.fill(
      {.damagePercent = static_cast<int16_t>(100 - design.armour), .criticalBonus = 3});
  // The class is both the slot and the attack's targetClass, so the two must be changed together.
  type.attack[kGroundClass] = MakeAttack(design.againstGround, kGroundClass);
  type.attack[kAirClass] = MakeAttack(design.againstAir, kAirClass);
  return type;
}

/// `talent` is how much better than a recruit the pilot is at everything.
stCharactorBase& AddPilot(GameTables& tables, int16_t type, std::string_view name,
                          UnitType unitType, int16_t portrait, int16_t talent) {
  // The whole row is replaced, and members not named here fall back to their defaults. A caller
  // must therefore set extras such as charFlags afterwards, through the returned reference. A
  // talent of 3 gives agility 3, accuracy 12 and recovery 25; a talent of 0 still leaves a
  // recovery of 10.
  return tables.charBase[type] = {.name = Field(name),
                                  .level = 1,
                                  .agility = talent,
                                  .accuracy = static_cast<int16_t>(4 * talent),
                                  .recovery = static_cast<int16_t>(10 + 5 * talent),
                                  .weapon = static_cast<uint16_t>(unitType),
                                  .portrait = portrait,
                                  .type = type};
}

}  // namespace

// Talent sets the ranks apart: raiders have 0, guards, soldiers and Nettle 1, Thorn 2, and the
// leaders 3.
void AddArmies(TacticsSample& tactics) {
  GameTables& tables = tactics.GetTables();
  for (const UnitDesign& design : kUnitDesigns) {
    tables.weapons[design.type] = MakeUnitType(design);
    // Each design gets a guard and a raider under separate pilot numbers, so a map can place
    // either with the same unit type. They share a name and a portrait across all designs.
    AddPilot(tables, Guard(design.type), "Guard", design.type, kGuardPortrait, 1);
    AddPilot(tables, Raider(design.type), "Raider", design.type, kRaiderPortrait, 0);
  }
  // A soldier's number serves as both the table row and the portrait, and the same holds for
  // Nettle, Thorn and the leaders below.
  for (const auto& [soldier, unitType, look] : GetSoldierDesigns()) {
    AddPilot(tables, soldier, look.name, unitType, soldier, 1);
  }
  AddPilot(tables, kNettle, "Nettle", kPikemen, kNettle, 1);
  AddPilot(tables, kThorn, "Thorn", kKnights, kThorn, 2);
  for (const auto& [character, unitType, force] : kLeaders) {
    AddPilot(tables, character, art::NameOf(FigureOf(character)), unitType, character, 3)
        .charFlags = kCharCommander;
    if (force.empty()) continue;
    // The force stores its commander counted from 0, while characters count from 1, hence the
    // subtraction.
    tables.GetForce(character) = {.name = Field(force),
                                  .commander = static_cast<int16_t>(character - 1)};
  }
}

}  // namespace hextale
