// The layout rows and sheet cells of the battle map, its marks and its buttons.
#pragma once

#include <string_view>

namespace hextale {

/// Rows of the button layout.
enum BattleButtonRow : int {
  kSystemButtonRow = 0,
  kConditionsButtonRow = 1,
  kUnitListButtonRow = 2,
  kEndTurnButtonRow = 3,
  kCloseButtonRow = 9,
  kScrollUpRow = 10,
  kScrollDownRow = 11,
  kAutoBattleButtonRow = 16,
};

/// Rows of the parts layout. All but the thumb are measured from the corner of a unit's cell.
enum MapPartsRow : int {
  kScrollThumbRow = 22,
  kMapEmblemRow = 80,
  kPlayerHpFillRow = 81,
  kPlayerHpEmptyRow = 82,
  kEnemyHpFillRow = 83,
  kEnemyHpEmptyRow = 84,
};

/// Rows of the mark layout.
enum BattleMarkRow : int {
  // These four are for objects that nobody owns; see ForOwner.
  kSupplyPointMarkRow = 0,
  kOwnSupplyPointMarkRow = 1,
  kBaseMarkRow = 2,
  kSpecialFacilityMarkRow = 3,
  kCursorMarkRow = 32,
  kCaptureMarkRow = 40,
  kFullySuppliedMarkRow = 41,
  kSuppliedMarkRow = 42,
  kLevelUpMarkRow = 43,
  kDestroyedMarkRow = 48,
  kSingleHitMarkRow = 49,
  kDoubleHitMarkRow = 50,
  kTripleHitMarkRow = 51,
  kCriticalMarkRow = 52,
  kMissMarkRow = 53,
  // An attack's mark has a row of frames for each facing.
  kSingleAttackMarkRow = 56,
  kDoubleAttackMarkRow = 62,
  kTripleAttackMarkRow = 68,
  kBarrageMarkRow = 74,
  kStatusTimingRow = 85,  ///< Also names the picture of the next two.
  kSlowedMarkRow = 86,
  kWeakenedMarkRow = 87,
};

constexpr int ForOwner(BattleMarkRow objectMark, int side) { return objectMark + 8 * side; }

/// A row of cell-sized marks.
inline constexpr std::string_view kRangeSheet = "ta_mark07";
enum RangeColumn : int { kOtherRangeColumn = 1, kOwnRangeColumn = 2, kDeploymentPointColumn = 1 };

/// A cell-sized mark for each rating of a target in range, then the same for one out of range.
inline constexpr std::string_view kTargetSheet = "ta_mark03";
inline constexpr int kTargetRatingCount = 3;

}  // namespace hextale
