// The layout rows of the screens between the battles.
#pragma once

namespace hextale {

/// A row of the button layout.
inline constexpr int kDestinationBackButtonRow = 15;

/// Rows of the parts layout.
enum HeadquartersPartsRow : int {
  kUnaffordableStockRow = 42,  ///< Its second frame is laid over the stock entry.
  kTrackLevelDigitsRow = 48,
  kTrackCostDigitsRow = 49,
  kPageDigitsRow = 50,  ///< Also the skill points.
  kSortieDigitsRow = 53,
};

/// Rows of the battle parts layout.
enum SkillPageRow : int {
  kTrackPanelRow = 3,
  kTrackButtonRow = 4,  ///< Only names the picture.
  kTrackPipRow = 5,     ///< From the corner of the track panel.
  kSkillCellRow = 6,    ///< From the corner of the skill list panel.
  kAnnouncementRow = 7,
};

/// Rows of the point layout, whose w and h are the steps across and down.
enum HeadquartersPointRow : int {
  kSortieCountPoint = 23,
  kTrackLevelPoint = 35,
  kTrackPipSteps = 36,
  kTrackCostPoint = 37,
  kSkillCellSteps = 38,
  kAnnouncedSkillPoint = 39,
};

}  // namespace hextale
