/*
 * Implements what pilots, unit types and battle units can do beyond holding their fields. A unit
 * stores only its side and two indexes; its pilot and its own copy of the unit type live in that
 * side's tables and are looked up on each call. CreateFromMapEntry writes the pilot first, then
 * Equip copies the type and derives HP, moves and ammunition from it. Those lookups check no
 * index, so side and indexes must be valid before most other methods are called.
 */
#include "game/data/unit_records.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "game/data/force_skills.h"
#include "game/data/game_tables.h"

namespace hextale {

// The value is converted to uint16_t before the comparison, so -1 becomes 65535 and is cut to
// kMaxExp.
void stCharactorBase::SetExp(int value) { exp = std::min<uint16_t>(value, kMaxExp); }

void stCharactorBase::StartAtLevel(int newLevel) {
  // The experience is taken from the clamped level: 5 gives 400, and 120 becomes level 99 with
  // 9800, which is still below kMaxExp.
  level = std::clamp(newLevel, 1, kMaxLevel);
  SetExp((level - 1) * kExpPerLevel);
}

const stWeapon& stCharactorBase::GetWeaponRecord() const { return Tables().weapons[weapon]; }

const stOffence* stWeapon::GetAttack(int entry) const {
  return InRange(entry, kAttackEntryCount) ? &attack[entry] : nullptr;
}

int stWeapon::FindAttackForClass(int targetClass) const {
  for (int entry = 0; entry < kAttackEntryCount; ++entry) {
    // An entry left all zero has target class 0 and so matches kGroundClass; a match alone does
    // not mean a usable armament, which is why CanAttackClassOf also looks at the capacity.
    if (attack[entry].targetClass == targetClass) return entry;
  }
  return -1;
}

std::string stWeapon::GetMoveTypeName() const {
  constexpr std::string_view kNames[kMoveTypeCount] = {"装軌", "装輪", "ホバー",  "徒歩",
                                                       "飛行", "ヘリ", "ＶＴＯＬ"};
  return Cp932(kNames[moveType]);
}

std::string stWeapon::GetKindName() const {
  constexpr std::string_view kNames[kUnitKindCount] = {"なし",   "戦闘機", "ヘリ",   "戦車",
                                                       "装甲車", "歩兵",   "自走砲", "対空砲"};
  return Cp932(kNames[kind]);
}

void stUnit::SetCell(Cell cell) {
  x = cell.x;
  y = cell.y;
}

void stUnit::SetMoveCell(Cell cell) {
  moveX = cell.x;
  moveY = cell.y;
}

void stUnit::SetStartCell(Cell cell) {
  startX = cell.x;
  startY = cell.y;
}

void stUnit::SetScreenPos(Point position) {
  screenX = position.x;
  screenY = position.y;
}

// The reference leads into the shared table, so a change through it stays there, and a copied
// stUnit still refers to the same pilot.
stCharactorBase& stUnit::GetCharacter() const { return Tables().GetUnitTable(side)[tableIndex]; }

stWeapon& stUnit::GetWeapon() const { return Tables().GetWeaponTable(side)[weaponIndex]; }

const stCharactorBase& stUnit::GetDisplayCharacter() const {
  const stCharactorBase& own = GetCharacter();
  int force = own.force != 0 ? kEnemyCampForce : 0;
  // For the player, the unit's own force number goes before the pilot's. If that leaves 0 or -1,
  // the pilot stands for itself.
  if (side == kPlayerSide) force = forceNo != 0 ? forceNo : own.force;
  return force > 0 ? Tables().GetForce(force).GetCommanderRecord() : own;
}

// HP, ammunition, status and position keep their old values, so an entry that is used again needs
// Equip.
void stUnit::Reset() {
  state = UnitState::kFree;
  side = 0;
  aiFlag = 0;
  SetMoveCell(kNoCell);
}

void stUnit::Equip(int newSide, int index) {
  Reset();
  // This has to follow Reset, which sets the side to 0, and come before the lookups below, which
  // pick their tables by side and index.
  side = newSide;
  tableIndex = weaponIndex = index;
  // The entry may have held a unit that was destroyed or left behind.
  status = UnitStatus::kNormal;
  // The copy must exist before HP, moves and ammunition are taken from it. The status is cleared
  // earlier, because kSlowed would halve the move points.
  GetWeapon() = GetCharacter().GetWeaponRecord();
  hp = GetWeapon().maxHp;
  movePoints = GetTurnMovePoints();
  RefillAmmo();
}

bool stUnit::CreateFromMapEntry(const stMapEnemy& entry, int index) {
  if (!entry.PlacesUnit()) return false;
  stCharactorBase& pilot = Tables().GetUnitTable(entry.side)[index];
  // The pilot has to be in the table before Equip, which reads the unit type and agility from it.
  pilot = Tables().MakePilot(entry.type, entry.level);
  pilot.charFlags = entry.charFlags;

  Equip(entry.side, index);
  // Equip leaves the state at kFree, so it is set afterwards. With kActed the unit stands on the
  // map but is not ready.
  state = UnitState::kActed;
  SetCell(entry.GetCell());
  SetStartCell(entry.GetCell());
  facing = entry.facing;
  aiMode = entry.aiMode;
  return true;
}

int stUnit::GetMaxHp() const { return GetWeapon().maxHp + SumForceSkillBonus(*this, kBonusMaxHp); }

int stUnit::GetTurnMovePoints(int bonus) const {
  // Agility is halved before the sum: agility 7 and move 5 give 3 + 5 = 8 points, or 4 when
  // slowed.
  const int points = GetCharacter().agility / 2 + GetWeapon().move + bonus;
  return status == UnitStatus::kSlowed ? points / 2 : points;
}

void stUnit::SpendMovePoints(int cost) { movePoints = std::max(movePoints - cost, 0); }

bool stUnit::CanCapture() const {
  return (GetWeapon().weaponFlags & kWeaponCaptures) || HasForceSkillFlag(*this, kSkillCaptures);
}

bool stUnit::CanAttackAfterMoving() const {
  return (GetWeapon().weaponFlags & kWeaponAttacksAfterMoving) ||
         HasForceSkillFlag(*this, kSkillAttacksAfterMoving);
}

bool stUnit::IgnoresZones() const {
  return (GetWeapon().weaponFlags & kWeaponIgnoresZones) ||
         HasForceSkillFlag(*this, kSkillIgnoresZones);
}

bool stUnit::CanAttackClassOf(const stUnit& other) const {
  const stWeapon& weapon = GetWeapon();
  // A missing armament passes through as -1, which GetAttack turns into null.
  const stOffence* attack = weapon.GetAttack(weapon.FindAttackForClass(other.GetWeapon().air));
  return attack && attack->ammo != 0;
}

const stOffence* stUnit::GetAttackForClass(int targetClass) const {
  if (!InRange(targetClass, kAttackEntryCount) || ammo[targetClass] == 0) return nullptr;
  return GetWeapon().GetAttack(GetWeapon().FindAttackForClass(targetClass));
}

void stUnit::UseAmmoAgainst(const stUnit& other) {
  int16_t& left = ammo[other.GetWeapon().air];
  if (left > 0) --left;
}

void stUnit::RefillAmmo() {
  for (int entry = 0; entry < kAttackEntryCount; ++entry) {
    ammo[entry] = GetWeapon().attack[entry].ammo;
  }
}

int stUnit::GetRepairNeed() const {
  constexpr int kOutOfAmmo = 61;
  constexpr int kLastRound = 40;
  constexpr int kHasStatus = 10;

  const stWeapon& weapon = GetWeapon();
  // A negative skill bonus does not lower the maximum used here below that of the unit type.
  const int maxHp = std::max<int>(weapon.maxHp, GetMaxHp());
  // For example, 60 of 80 HP gives 25; one round left in a slot adds 40, and a status 10 more, for
  // 75 in all.
  int need = Divide((maxHp - hp) * 100, maxHp);
  for (const int entry : {kGroundClass, kAirClass}) {
    // Without this, a unit that has no such armament would count as out of ammunition.
    if (weapon.attack[entry].ammo == 0) continue;
    if (ammo[entry] == 0) need += kOutOfAmmo;
    if (ammo[entry] == 1) need += kLastRound;
  }
  if (status != UnitStatus::kNormal) need += kHasStatus;
  return static_cast<int16_t>(need);
}

}  // namespace hextale
