// The topics of the sample's tactics game, a source file each.
#pragma once

namespace hextale {

class Sample;
class TacticsSample;

/// Writes them all.
void WriteTacticsGame(Sample& sample);

// What all screens share
void AddArmies(TacticsSample& tactics);
void AddTerrain(TacticsSample& tactics);
void AddSkills(TacticsSample& tactics);
void AddAreas(TacticsSample& tactics);
void AddUnitIcons(TacticsSample& tactics);
void AddDigits(TacticsSample& tactics);

// The battle map
void AddBattleMaps(TacticsSample& tactics);
void AddBattleMarks(TacticsSample& tactics);
void AddBattleControls(TacticsSample& tactics);

// Panels and popups
void AddUnitPanels(TacticsSample& tactics);
void AddPortraits(TacticsSample& tactics);
void AddMapPanels(TacticsSample& tactics);
void AddUnitList(TacticsSample& tactics);
void AddBattlePopups(TacticsSample& tactics);
void AddBattleEvents(TacticsSample& tactics);

// Between battles
void AddHeadquartersFrame(TacticsSample& tactics);
void AddAreaMapPage(TacticsSample& tactics);
void AddForcePages(TacticsSample& tactics);
void AddUnitsPage(TacticsSample& tactics);
void AddSkillPage(TacticsSample& tactics);
void AddDestinations(TacticsSample& tactics);

}  // namespace hextale
