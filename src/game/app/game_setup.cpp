// The game's screens, the overlays that run beside each, and the loading of its data.

#include <fmt/core.h>

#include <initializer_list>

#include "core/engine/sub_mode_table.h"
#include "game/app/tactics_game.h"
#include "game/data/table_files.h"
#include "game/modes/game_mode_base.h"
#include "platform/platform.h"

// The battle map
#include "game/battle/battle_buttons.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/deployment_mode.h"
#include "game/battle/hit_mark_mode.h"
#include "game/battle/mark_modes.h"
#include "game/battle/scroll_bar_mode.h"

// Panels and popups
#include "game/battle/battle_talk_mode.h"
#include "game/battle/key_state_mode.h"
#include "game/battle/map_info_panel_mode.h"
#include "game/battle/minimap_mode.h"
#include "game/screens/battle_popups.h"
#include "game/screens/battle_result_mode.h"
#include "game/screens/stage_start_mode.h"
#include "game/screens/unit_list_mode.h"
#include "game/screens/unit_list_panel_mode.h"
#include "game/screens/unit_panels.h"

// Between battles
#include "game/screens/destination_select_mode.h"
#include "game/screens/headquarters/headquarters_mode.h"

namespace hextale {
namespace {

// The game takes ownership through the unique_ptr, while the mode is given a reference back to the
// game. The modes must therefore go before the game does, which ~CTacticsGame sees to.
template <typename Mode>
void Add(CTacticsGame& game) {
  game.AddMode(std::make_unique<Mode>(game));
}

/// The map itself, with its marks and buttons, and the deployment on it.
void AddBattleMapModes(CTacticsGame& game) {
  Add<CBattleMapMode>(game);
  Add<CDeploymentMode>(game);
  Add<CStatusMarkMode>(game);
  Add<CObjectMarkMode>(game);
  Add<CHitMarkMode>(game);
  Add<CCursorMarkerMode>(game);
  Add<CSystemButtonMode>(game);
  Add<CEndTurnButtonMode>(game);
  Add<CUnitListButtonMode>(game);
  Add<CConditionsButtonMode>(game);
  Add<CCloseButtonMode>(game);
  Add<CScrollBarMode>(game);
  Add<CAutoBattleButtonMode>(game);
}

/// What is shown over the map, before it and after it.
void AddPanelsAndPopups(CTacticsGame& game) {
  Add<CStageStartMode>(game);
  Add<CBattleResultMode>(game);
  Add<CUnitListMode>(game);
  Add<CBattleTalkMode>(game);
  Add<CKeyStateMode>(game);
  Add<CMinimapMode>(game);
  Add<CMapInfoPanelMode>(game);
  Add<CEnemyUnitPanelMode>(game);
  Add<CPlayerUnitPanelMode>(game);
  Add<CUnitListPanelMode>(game);
  Add<CUnitInfoPanelMode>(game);
  Add<CConditionsPopupMode>(game);
  Add<CSubMissionPopupMode>(game);
  Add<CTurnBannerMode>(game);
}

void AddModesBetweenBattles(CTacticsGame& game) {
  Add<CHeadquartersMode>(game);
  Add<CDestinationSelectMode>(game);
  // This button is a mode of its own and appears beside the destination screen through the pairing
  // in AddOverlays.
  Add<CDestinationBackButtonMode>(game);
}

/// Overlays are stepped and drawn in the order given, but not during fades.
void AddOverlays(SubModeTable& table) {
  // The engine reads nothing from the other two bits, but saves hold them.
  constexpr int kFlags = kSubModeCalc | kSubModePrint | 0x09;
  // Pairs one screen with each of its overlays. The same overlay may be listed under several
  // screens: there is one mode object for it, so its state is shared between them.
  const auto add = [&](GameModeNumber screen, std::initializer_list<GameModeNumber> overlays) {
    for (const GameModeNumber overlay : overlays) table.AddSubMode(screen, overlay, kFlags);
  };
  // The key state comes last in each list that has it, so it is stepped and drawn after the other
  // overlays of that screen.
  add(kModeBattleMap, {kModeMinimap, kModeMapInfoPanel, kModeAutoBattleButton, kModePlayerUnitPanel,
                       kModeEnemyUnitPanel, kModeSystemButton, kModeEndTurnButton,
                       kModeUnitListButton, kModeConditionsButton, kModeKeyState});
  // The talk keeps the panels and buttons of the map in view, except for the auto battle button
  // and the key state. CSystemButtonMode::IsInert holds its button still during this mode.
  add(kModeBattleTalk,
      {kModePlayerUnitPanel, kModeEnemyUnitPanel, kModeMinimap, kModeMapInfoPanel,
       kModeSystemButton, kModeEndTurnButton, kModeUnitListButton, kModeConditionsButton});
  // The close button serves this list and the conditions popup. CCloseButtonMode::OnClick tells
  // the two apart by the current mode, so another screen that lists the button also needs a branch
  // there.
  add(kModeUnitList, {kModeMinimap, kModePlayerUnitPanel, kModeSystemButton, kModeCloseButton,
                      kModeScrollBar, kModeKeyState});
  add(kModeHeadquarters, {kModeKeyState});
  add(kModeDeployment, {kModeMinimap, kModeMapInfoPanel, kModeKeyState});
  add(kModeDestinationSelect, {kModeDestinationBackButton, kModeKeyState});
  add(kModeConditionsPopup, {kModeCloseButton});
}

/// For whoever makes data files with tools of their own.
void ReportRecordSizes() {
  // The first entry and stArea carry plain numbers, while the rest follow the types through sizeof
  // and change with them.
  constexpr std::pair<std::string_view, size_t> kRecords[] = {
      {"stStruct ", 1},
      {"stSystem ", sizeof(stSystem)},
      {"stMapInfo ", sizeof(stMapInfo)},
      {"stMapLocation ", sizeof(stMapLocation)},
      {"stMapEnemy ", sizeof(stMapEnemy)},
      {"stMapKind ", sizeof(stMapKind)},
      {"stMapCategory ", sizeof(stMapCategory)},
      {"stMapObject ", sizeof(stMapObject)},
      {"stMapChip ", sizeof(stMapChip)},
      {"stMapData ", sizeof(stMapData)},
      {"stCharactorBase ", sizeof(stCharactorBase)},
      {"stDefence ", sizeof(stDefence)},
      {"stOffence ", sizeof(stOffence)},
      {"stWeapon", sizeof(stWeapon)},
      {"stUnit ", sizeof(stUnit)},
      {"stArea ", 16},
      {"stRealFight ", sizeof(stRealFight)},
      {"stButtonCood ", sizeof(stButtonCood)},
      {"stPartsCood ", sizeof(stPartsCood)},
      {"stMarkCood ", sizeof(stMarkCood)},
  };
  // The names bring their own space before the equals sign: "stArea " with 16 prints "stArea =
  // 16", while "stWeapon" has none and prints "stWeapon=" and its size.
  for (const auto& [name, size] : kRecords) DebugLine(fmt::format("{}= {}", name, size));
}

}  // namespace

// Runs from the constructor before LoadGameData, so the constructor of a mode can't count on
// loaded tables or pictures. The overlays are paired after the modes on both sides of each pair
// have been added.
void CTacticsGame::CreateGameModes() {
  // Both ends of the range are included, so the engine's mode numbers have to stay consecutive
  // from kModeNothing to kModeCodecError.
  for (int mode = kModeNothing; mode <= kModeCodecError; ++mode) CreateMode(mode);
  AddBattleMapModes(*this);
  AddPanelsAndPopups(*this);
  AddModesBetweenBattles(*this);
  AddOverlays(GetSubModeTable());
  ReportRecordSizes();
  RegisterCommandMode(kModePrintMovie, "printmovie");
}

// The pictures and fixed tables are loaded during construction and stay for the life of the game.
// The last step is the one that a script can repeat, through kVekInit.
void CTacticsGame::LoadGameData() {
  pictures_.Load();
  LoadFixedTables();
  ResetNewGame();
}

// Clears the two search maps along with the tables, because their results describe units and
// ground of the battle being forgotten. Pictures are left alone. The constructor empties the
// forces after this, whereas kVekInit goes straight on to BeginCampaign.
void CTacticsGame::ResetNewGame() {
  moveMap_ = {};
  influenceMap_ = {};
  ResetCampaignTables();
}

}  // namespace hextale
