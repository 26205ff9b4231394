/*
 * Gives the tactics modes fixed numbers and marks the range of the overlays. The numbers have
 * gaps, so a loop over that range also meets 71 and 74, which no enumerator here names.
 */
#pragma once

namespace hextale {

/// The tactics game's screens and overlays.
enum GameModeNumber : int {
  kModeStageStart = 51,
  kModeBattleMap = 52,
  kModeBattleResult = 53,
  kModeUnitList = 54,
  kModeHeadquarters = 55,
  kModeDeployment = 56,
  kModeDestinationSelect = 57,
  kModeBattleTalk = 68,
  kModeKeyState = 69,
  kModeMinimap = 70,
  kModeMapInfoPanel = 72,
  kModeStatusMark = 73,
  kModeEnemyUnitPanel = 75,
  kModePlayerUnitPanel = 76,
  kModeUnitListPanel = 77,
  kModeObjectMark = 78,
  kModeHitMark = 79,
  kModeCursorMarker = 80,
  kModeSystemButton = 81,
  kModeEndTurnButton = 82,
  kModeUnitListButton = 83,
  kModeConditionsButton = 84,
  kModeCloseButton = 85,
  kModeScrollBar = 86,
  kModeUnitInfoPanel = 87,
  kModeDestinationBackButton = 88,
  kModeAutoBattleButton = 89,
  kModeConditionsPopup = 93,
  kModeSubMissionPopup = 96,
  kModeTurnBanner = 97,
};

/// The modes that can take the focus from the current one.
inline constexpr int kFirstOverlayMode = kModeKeyState;
// Inclusive. Popups and the turn banner lie above it, and an overlay numbered past 89 would fall
// outside the range.
inline constexpr int kLastOverlayMode = kModeAutoBattleButton;

}  // namespace hextale
