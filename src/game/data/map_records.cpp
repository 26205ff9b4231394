/*
 * Answers questions about a cell by following indexes: a chip names an object of the current map,
 * the object names a category, and the category may replace the chip's terrain kind. Nothing is
 * cached, so a capture shows in the next answer.
 */
#include "game/data/map_records.h"

#include <algorithm>

#include "game/data/game_tables.h"

namespace hextale {

const stMapCategory& stMapObject::GetCategory() const { return Tables().categories[category]; }

bool stMapObject::IsCapturableBy(int side) const {
  return category != 0 && owner != side && GetCategory().IsCapturable();
}

bool stMapObject::SuppliesMoveType(int moveType) const {
  return category != 0 && GetCategory().SuppliesMoveType(moveType);
}

bool stMapObject::Capture(int side) {
  durability = GetCategory().durability;
  owner = side;
  return GetCategory().IsBase();
}

// The methods here test HasObject() before they call this, since index 0 would lead to objects[0].
stMapObject& stMapChip::GetMapObject() const { return Tables().map.objects[object]; }

int stMapChip::GetEffectiveKind() const {
  if (!HasObject() || GetMapObject().category == 0) return kind;
  // A chip of kind 3 whose category overrides with 16 counts as 16; with an override of 0 it stays
  // 3.
  const int kindOverride = GetMapObject().GetCategory().kindOverride;
  return kindOverride != 0 ? kindOverride : kind;
}

const stMapKind& stMapChip::GetMapKind() const { return Tables().mapKinds[GetEffectiveKind()]; }

int stMapChip::GetDefence(int moveType) const { return GetMapKind().defence[moveType]; }

int stMapChip::GetMoveCost(int moveType) const {
  return std::max<int>(GetMapKind().moveCost[moveType], 0);
}

bool stMapChip::IsCapturableBy(int side) const {
  return HasObject() && GetMapObject().IsCapturableBy(side);
}

bool stMapChip::SuppliesUnit(int side, int moveType) const {
  return HasObject() && GetMapObject().IsOwnedBy(side) && GetMapObject().SuppliesMoveType(moveType);
}

}  // namespace hextale
