/*
 * Copies the live tables into a save block and back. ForEachTable pairs each stored table with its
 * live one, and Capture, Parse and Restore all go through it, so a table added there is saved,
 * checked and restored alike. Restore checks nothing itself and relies on Parse having refused
 * unsound records.
 */
#include "game/data/ext_save_block.h"

#include "game/data/record_checks.h"

namespace hextale {
namespace {

/// Calls `visit(inBlock, inTables)` for everything that is stored as it is.
template <typename Block, typename Visitor>
void ForEachTable(Block& block, Visitor visit) {
  GameTables& tables = Tables();
  visit(block.system, tables.system);
  visit(block.map, tables.map);
  visit(block.battleUnits, tables.battleUnits);
  visit(block.playerUnits, tables.playerUnits);
  visit(block.enemyUnits, tables.enemyUnits);
  visit(block.playerWeapons, tables.playerWeapons);
  visit(block.enemyWeapons, tables.enemyWeapons);
  // The block holds six forces, so the loop runs to its size; the enemy camp, force 7, has a field
  // of its own below.
  for (size_t i = 0; i < block.forces.size(); ++i) visit(block.forces[i], tables.forces[i]);
  visit(block.areas, tables.areas);
  visit(block.skills, tables.skills);
  visit(block.unitStock, tables.unitStock);
  visit(block.enemyCamp, tables.GetForce(kEnemyCampForce));
  visit(block.camp3Force, tables.camp3Force);
  visit(block.camp4Force, tables.camp4Force);
}

}  // namespace

std::unique_ptr<ExtSaveBlock> ExtSaveBlock::Capture() {
  auto block = std::make_unique<ExtSaveBlock>();
  ForEachTable(*block, [](auto& stored, const auto& live) { stored = live; });
  // Kept out of ForEachTable because only the count of an event is stored.
  for (int i = 0; i < kEventCount; ++i) block->eventCounts[i] = Tables().events[i].count;
  return block;
}

std::unique_ptr<ExtSaveBlock> ExtSaveBlock::Parse(ByteView bytes) {
  auto block = std::make_unique<ExtSaveBlock>();
  if (!ByteReader(bytes).Read(*block)) return nullptr;
  // Whatever the bytes held here never reaches the live tables.
  for (stUnit& unit : block->battleUnits) unit.aiTarget = 0;
  bool sound = true;
  // The live side is ignored, so a refused block leaves the game unchanged.
  ForEachTable(*block, [&](const auto& stored, const auto&) { sound = sound && IsSound(stored); });
  return sound ? std::move(block) : nullptr;
}

void ExtSaveBlock::Restore() const {
  ForEachTable(*this, [](const auto& stored, auto& live) { live = stored; });
  for (int i = 0; i < kEventCount; ++i) {
    Tables().events[i].count = static_cast<int16_t>(eventCounts[i]);
  }
}

}  // namespace hextale
