// The built-in layout of the screens that are made of image buttons.
#pragma once

#include <array>

#include "base/geometry.h"

namespace hextale {

class CPicture;

struct ButtonCell {
  Rect rect;     ///< On the screen, or from the corner of the panel that it belongs to.
  Point source;  ///< Of its first frame in a picture.

  Point GetPosition() const { return rect.Origin(); }
};

/// The indexes of the cells. One with a count beside it is the first of that many; "in" names the
/// cell from whose corner it is measured.
enum ButtonCellIndex : int {
  kNoButtonCell = -1,
  kCellPage = 0,
  kCellTab = 1,  ///< 5.
  kCellStatusBar = 6,
  kCellStatusNumber = 7,  ///< 4, in the status bar.
  kCellNamePlatePanel = 11,
  kCellNamePlate = 12,  ///< 4, in their panel.
  kCellAreaPanel = 16,
  kCellAreaMap = 17,         ///< In the area panel.
  kCellLocationButton = 18,  ///< 15, in the area panel; the area map page moves them.
  kCellLocationPanel = 33,
  kCellLocationName = 34,  ///< This and the next five are in the location panel.
  kCellLocationStar = 35,
  kCellLocationTitle = 36,
  kCellLocationPoints = 37,
  kCellLocationDescription = 38,
  kCellLocationMission = 39,
  kCellPlaceButton = 40,
  kCellStartButton = 41,
  kCellBackButton = 42,
  kCellPreviousForce = 43,
  kCellNextForce = 44,
  kCellForcePortrait = 45,
  kCellSkillSlotPanel = 46,
  kCellSkillSlot = 47,  ///< 5, in their panel.
  kCellUnitSlotPanel = 52,
  kCellUnitSlot = 53,  ///< 5, in their panel.
  kCellPersonalityChart = 58,
  kCellAffection = 59,
  kCellSkillBox = 60,
  kCellListPageUp = 63,  ///< This and the next are in the skill list panel.
  kCellListPageDown = 64,
  kCellSkillListPanel = 65,
  kCellSkillListEntry = 66,  ///< 12, in their panel.
  kCellUnitListPanel = 78,
  kCellSkillQuestion = 79,
  kCellUnitQuestion = 80,
  kCellRosterPanel = 81,
  kCellRosterEntry = 82,  ///< 14; these and the next two are in their panel.
  kCellRosterPageUp = 96,
  kCellRosterPageDown = 97,
  kCellStockPanel = 98,
  kCellStockEntry = 99,  ///< 6; these and the next two are in their panel.
  kCellStockPageUp = 105,
  kCellStockPageDown = 106,
  kCellSmallQuestion = 107,
  kCellSmallYes = 108,  ///< The answers are in their question.
  kCellSmallNo = 109,
  kCellLargeQuestion = 110,
  kCellLargeYes = 111,
  kCellLargeNo = 112,
  kCellDestination = 113,  ///< 10.
  kCellTrackPanel = 123,
  kCellTrackButton = 124,  ///< 4, in their panel.
  kCellSideTab = 128,
  kCellSidePageUp = 129,
  kCellSidePageDown = 130,
  kButtonCellCount = 131,
};

using ButtonCellTable = std::array<ButtonCell, kButtonCellCount>;

/// The cells as the program starts with them.
constexpr ButtonCellTable MakeButtonCellTable() {
  ButtonCellTable cells{};
  const auto set = [&](int first, std::initializer_list<Rect> rects) {
    for (const Rect& rect : rects) cells[first++].rect = rect;
  };
  const auto setGrid = [&](int first, Rect cell, int columns, int count) {
    for (int i = 0; i < count; ++i) {
      cells[first + i].rect = cell.Moved({i % columns * cell.w, i / columns * cell.h});
    }
  };

  set(kCellPage, {{0, 44, 800, 556}});
  set(kCellTab, {{0, 0, 133, 44},
                 {135, 0, 133, 44},
                 {271, 0, 133, 44},
                 {406, 0, 133, 44},
                 {541, 0, 133, 44}});
  cells[kCellTab + 4].source.y = 44;
  set(kCellStatusBar, {{547, 59, 236, 74}});
  set(kCellStatusNumber,
      {{184, 8, 10, 12}, {120, 30, 10, 12}, {114, 54, 10, 12}, {184, 54, 10, 12}});
  set(kCellNamePlatePanel, {{40, 480, 236, 106}});
  set(kCellNamePlate, {{76, 9, 74, 14}, {84, 36, 74, 14}, {84, 54, 138, 14}, {117, 75, 102, 14}});

  set(kCellAreaPanel, {{16, 57, 402, 532}, {22, 53, 363, 425}});
  for (int i = kCellLocationButton; i < kCellLocationPanel; ++i) set(i, {{138, 53, 20, 20}});
  set(kCellLocationPanel, {{420, 157, 363, 430}});
  set(kCellLocationName, {{154, 82, 160, 18}, {154, 114, 12, 20}, {186, 148, 58, 20}});
  set(kCellLocationPoints, {{264, 184, 12, 14}, {31, 212, 210, 12}, {29, 317, 311, 14}});
  set(kCellPlaceButton, {{81, 360, 125, 42}, {550, 0, 125, 42}, {675, 0, 125, 42}});

  set(kCellPreviousForce, {{26, 216, 58, 88}, {208, 216, 58, 88}});
  set(kCellForcePortrait, {{72, 50, 162, 430}});
  set(kCellSkillSlotPanel, {{304, 286, 236, 298}});
  setGrid(kCellSkillSlot, {14, 61, 210, 40}, 1, 5);
  set(kCellUnitSlotPanel, {{548, 286, 236, 298}});
  set(kCellUnitSlot, {{118, 16, 102, 88}});
  set(kCellUnitSlot + 1,
      {{15, 104, 102, 88}, {118, 104, 102, 88}, {15, 192, 102, 88}, {118, 192, 102, 88}});
  set(kCellPersonalityChart, {{304, 58, 236, 226}});
  set(kCellAffection, {{548, 210, 236, 74}});
  set(kCellSkillBox, {{304, 58, 236, 226}});

  for (const int panel : {kCellSkillListPanel, kCellUnitListPanel, kCellRosterPanel}) {
    set(panel, {{17, 287, 766, 296}});
  }
  for (const int pageUp : {kCellListPageUp, kCellRosterPageUp}) {
    set(pageUp, {{358, 14, 58, 40}, {358, 244, 58, 40}});
  }
  setGrid(kCellSkillListEntry, {66, 72, 210, 40}, 3, 12);
  setGrid(kCellRosterEntry, {23, 62, 102, 88}, 7, 14);
  set(kCellStockPanel, {{17, 59, 347, 283}});
  setGrid(kCellStockEntry, {21, 54, 102, 88}, 3, 6);
  set(kCellStockPageUp, {{145, 13, 58, 40}, {145, 235, 58, 40}});

  set(kCellSkillQuestion, {{204, 260, 237, 83}});
  set(kCellUnitQuestion, {{426, 300, 237, 83}});
  set(kCellSmallQuestion, {{282, 258, 237, 83}, {22, 49, 81, 27}, {133, 49, 81, 27}});
  set(kCellLargeQuestion, {{282, 232, 236, 135}, {21, 102, 81, 27}, {132, 102, 81, 27}});

  constexpr Point kDestinations[] = {{56, 422},  {20, 219},  {20, 55},   {220, 107}, {379, 54},
                                     {555, 121}, {555, 227}, {485, 357}, {310, 273}, {330, 507}};
  for (size_t i = 0; i < std::size(kDestinations); ++i) {
    cells[kCellDestination + i].rect = Rect::At(kDestinations[i], {224, 47});
  }
  set(kCellTrackPanel, {{17, 59, 524, 200}});
  setGrid(kCellTrackButton, {490, 8, 32, 46}, 1, 4);
  set(kCellSideTab, {{425, 0, 125, 42}});
  set(kCellSidePageUp, {{487, 42, 58, 40}, {487, 432, 58, 40}});
  return cells;
}

/// Draws the frame in that column and row of frames.
void PutLayoutCell(const CPicture& picture, const ButtonCell& cell, Point at, int column = 0,
                   int row = 0, bool transparent = true);

}  // namespace hextale
