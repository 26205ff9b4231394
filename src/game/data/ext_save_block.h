// What the tactics game keeps in a save slot.
#pragma once

#include <memory>

#include "base/bytes.h"
#include "game/data/game_tables.h"

namespace hextale {

struct ExtSaveBlock {
  stSystem system;
  stMapData map;
  BattleUnitTable battleUnits{};
  UnitTable playerUnits{};
  UnitTable enemyUnits{};
  UnitWeaponTable playerWeapons{};
  UnitWeaponTable enemyWeapons{};
  std::array<ForceRecord, kAlliedCampForce> forces{};
  AreaTable areas{};
  SkillTable skills{};
  UnitTable unitStock{};
  ForceRecord enemyCamp;
  ForceRecord camp3Force;
  ForceRecord camp4Force;
  std::array<int32_t, kEventCount> eventCounts{};

  /// The tables as they are now.
  static std::unique_ptr<ExtSaveBlock> Capture();

  /// The block that `bytes` begin with; null when they are too few or a record is not sound.
  static std::unique_ptr<ExtSaveBlock> Parse(ByteView bytes);

  /// Puts the tables back. The events' other fields come from the battle's files, so load those
  /// first.
  void Restore() const;
};
static_assert(sizeof(ExtSaveBlock) == 212144 && offsetof(ExtSaveBlock, battleUnits) == 12512 &&
              offsetof(ExtSaveBlock, playerWeapons) == 37088 &&
              offsetof(ExtSaveBlock, forces) == 139488 &&
              offsetof(ExtSaveBlock, skills) == 156672 &&
              offsetof(ExtSaveBlock, enemyCamp) == 209664 &&
              offsetof(ExtSaveBlock, eventCounts) == 210096);

}  // namespace hextale
