// The layout rows of the battle's panels, popups and lists.
#pragma once

#include <string_view>

#include "base/geometry.h"

namespace hextale {

/// Rows of the parts layout. A gauge is measured from the corner of its frame.
enum PanelPartsRow : int {
  kTurnBannerRow = 1,
  kConditionsPopupRow = 2,
  kPlayerStatusFrameRow = 3,
  kEnemyStatusFrameRow = 4,
  kPlayerAttackFrameRow = 5,
  kEnemyAttackFrameRow = 6,
  kMapPanelRow = 7,
  kTerrainPanelRow = 8,
  kMinimapFrameRow = 9,
  kPlayerSpeechRow = 10,
  kEnemySpeechRow = 11,
  kConditionGaugeRow = 18,
  kExpGaugeRow = 19,
  kHpGaugeRow = 20,  ///< Its place also shifts the headquarters' grid of units.
  kShortDashRow = 23,
  kLongDashRow = 24,
  kSlashStripRow = 25,  ///< Also names the picture of the three gauges and the dashes.
  kTallyStripRow = 26,  ///< Also names the picture of the cells' gauge.
  kTurnStripRow = 27,
  kTurnLimitStripRow = 28,
  kBattleCellRows = 31,  ///< The first of the CellLook rows.
  kInfoStatusFrameRow = 38,
  kInfoAttackFrameRow = 39,
  kRosterCellRows = 41,  ///< The first of the CellLook rows.
  // The pictures of these three are digit fonts.
  kSmallStripRow = 46,
  kLevelStripRow = 47,
  kAttackStripRow = 50,
  kCellGaugeRow = 58,
  kSubMissionPopupRow = 59,
};

/// The rows of a cell of units, counted from the first, which also places the grid and names the
/// picture of all four.
enum CellLook : int {
  kCellLookHovered,
  kCellLookUnavailable,  ///< Its second frame is a shade to lay over the cell.
  kCellLookNormal,
  kCellLookDestroyed,  ///< Laid over the cell.
};

inline constexpr Size kUnitCellSize{102, 88};

/// A grid of units as the mouse finds it. Its layout rows have to draw it in the same place.
struct UnitGrid {
  Point origin;
  int columns;
  int rows;
  int layoutRows;  ///< The first of its CellLook rows.

  constexpr int GetCellCount() const { return columns * rows; }
  constexpr Rect GetRect() const {
    return Rect::At(origin, {columns * kUnitCellSize.w, rows * kUnitCellSize.h});
  }
};
inline constexpr UnitGrid kBattleGrid{{259, 79}, 5, 4, kBattleCellRows};
inline constexpr UnitGrid kRosterGrid{{40, 349}, 7, 2, kRosterCellRows};

/// Rows of the battle parts layout.
enum PanelBattlePartsRow : int {
  kPlayerBackdropRow = 0,
  kEnemyBackdropRow = 1,
  kPortraitRow = 2,     ///< From the corner of the backdrop.
  kPanelEmblemRow = 8,  ///< Its picture has a row for each portrait.
};

/// Rows of the point layout, each measured from the corner of its frame, cell or popup.
enum PanelPointRow : int {
  // In the status frame
  kUnitNamePoint = 0,
  kUnitIconPoint = 1,
  kCommanderPoint = 2,
  kUnitLevelPoint = 3,
  kHpPoint = 4,
  kHpSlashPoint = 5,
  kMaxHpPoint = 6,
  kAirClassPoint = 11,  ///< The movement type follows at its width.
  kMovePoint = 12,
  kExpPoint = 14,  ///< Only its y; across, the experience lies like the HP.
  kSkillsPoint = 15,
  kUnitKindPoint = 19,
  // In the attack frame
  kAmmoPoint = 7,  ///< Its width parts the two attack entries.
  kRangeMinPoint = 8,
  kRangeMaxPoint = 9,
  kDamagePoint = 10,
  kConditionPoint = 13,
  kMaxAmmoPoint = 16,
  kHitPoint = 17,
  kAttackCountPoint = 18,
  // In a cell
  kCellNamePoint = 20,
  kCellLevelPoint = 21,
  kCellGaugePoint = 22,
  // In the map and terrain panels
  kMapNamePoint = 30,
  kTurnPoint = 31,
  kTurnLimitPoint = 32,
  kTerrainNamePoint = 33,
  kDefencePoint = 34,
  // Elsewhere
  kPlayerSpeechPoint = 40,
  kEnemySpeechPoint = 41,
  kPanelEmblemPoint = 42,  ///< In the backdrop.
  kConditionsTextPoint = 50,
  kTurnBannerPoint = 51,
  kTallyPoints = 53,  ///< 4; their height parts the two sides.
  kStageCardPoint = 57,
};

/// Holds the turn's digits, and the marks that cap a full gauge.
inline constexpr std::string_view kPanelPartsSheet = "ta_parts02";

struct FullMark {
  Point at;  ///< In the status frame.
  Rect source;
};
inline constexpr FullMark kFullHpMark{{156, 48}, {234, 0, 6, 8}};
inline constexpr FullMark kFullExpMark{{156, 75}, {234, 8, 6, 8}};

/// Of the unit icons on panels and in lists.
inline constexpr int kPanelIconFacing = 4;

/// A row of icons for the unit kinds from 1 on.
inline constexpr std::string_view kKindIconSheet = "gun_pa04_type";
inline constexpr Size kKindIconSize{24, 24};

// On the screen of a victory.
inline constexpr Point kResultTextPosition{240, 250};
inline constexpr int kResultTallyX[] = {318, 376, 450, 521};
inline constexpr int kResultTallyY = 351;
inline constexpr int kResultTallyStep = 22;

}  // namespace hextale
