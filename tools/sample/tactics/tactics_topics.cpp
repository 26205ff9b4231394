/*
 * Writes the whole tactics game in one pass. Settings and script names go straight to the sample,
 * while the topics gather tables and picture sheets in one shared TacticsSample. Its Finish writes
 * what has been gathered, so a new topic has to be called above it.
 */
#include "sample/tactics/tactics_topics.h"

#include "game/data/ext_save_block.h"
#include "sample/tactics/script_calls.h"
#include "sample/tactics/tactics_sample.h"

namespace hextale {
namespace {

/// The game looks all of these up as it starts.
void AddScriptNames(Sample& sample) {
  // Relies on GameVar counting from 0 without gaps, in step with kGameVarNames.
  for (size_t i = 0; i < kGameVarNames.size(); ++i) GameVariable(sample, static_cast<GameVar>(i));
  for (const GameFunctionInfo& function : kGameFunctions) sample.Function(function.name);
  sample.Command(kHeadquartersCommand);
  sample.Command(kDestinationCommand);
}

}  // namespace

void WriteTacticsGame(Sample& sample) {
  // The size is taken from the struct, so the setting follows when ExtSaveBlock changes.
  sample.Settings("game")
      .Set("extSaveDataNumber", 1)
      .Set("extSaveDataSize1", static_cast<int>(sizeof(ExtSaveBlock)));

  TacticsSample tactics(sample);
  AddScriptNames(sample);
  AddArmies(tactics);
  AddTerrain(tactics);
  AddSkills(tactics);
  AddAreas(tactics);
  AddUnitIcons(tactics);
  AddDigits(tactics);

  // The battle map
  AddBattleMaps(tactics);
  AddBattleMarks(tactics);
  AddBattleControls(tactics);

  // Panels and popups
  AddUnitPanels(tactics);
  AddPortraits(tactics);
  AddMapPanels(tactics);
  AddUnitList(tactics);
  AddBattlePopups(tactics);
  AddBattleEvents(tactics);

  // Between battles
  AddHeadquartersFrame(tactics);
  AddAreaMapPage(tactics);
  AddForcePages(tactics);
  AddUnitsPage(tactics);
  AddSkillPage(tactics);
  AddDestinations(tactics);

  tactics.Finish();
}

}  // namespace hextale
