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

namespace button_cells {

constexpr void Set(ButtonCellTable& cells, int first, std::initializer_list<Rect> rects) {
  for (const Rect& rect : rects) cells[first++].rect = rect;
}

constexpr void SetGrid(ButtonCellTable& cells, int first, Rect cell, int columns, int count) {
  for (int i = 0; i < count; ++i) {
    cells[first + i].rect = cell.Moved({i % columns * cell.w, i / columns * cell.h});
  }
}

constexpr void PlaceFrame(ButtonCellTable& cells) {
  Set(cells, kCellPage, {{0, 44, 800, 556}});
  Set(cells, kCellTab,
      {{0, 0, 133, 44},
       {135, 0, 133, 44},
       {271, 0, 133, 44},
       {406, 0, 133, 44},
       {541, 0, 133, 44}});
  cells[kCellTab + 4].source.y = 44;
  Set(cells, kCellStatusBar, {{547, 59, 236, 74}});
  Set(cells, kCellStatusNumber,
      {{184, 8, 10, 12}, {120, 30, 10, 12}, {114, 54, 10, 12}, {184, 54, 10, 12}});
  Set(cells, kCellNamePlatePanel, {{40, 480, 236, 106}});
  Set(cells, kCellNamePlate,
      {{76, 9, 74, 14}, {84, 36, 74, 14}, {84, 54, 138, 14}, {117, 75, 102, 14}});
}

constexpr void PlaceAreaMap(ButtonCellTable& cells) {
  Set(cells, kCellAreaPanel, {{16, 57, 402, 532}, {22, 53, 363, 425}});
  for (int i = kCellLocationButton; i < kCellLocationPanel; ++i) Set(cells, i, {{138, 53, 20, 20}});
  Set(cells, kCellLocationPanel, {{420, 157, 363, 430}});
  Set(cells, kCellLocationName, {{154, 82, 160, 18}, {154, 114, 12, 20}, {186, 148, 58, 20}});
  Set(cells, kCellLocationPoints, {{264, 184, 12, 14}, {31, 212, 210, 12}, {29, 317, 311, 14}});
  Set(cells, kCellPlaceButton, {{81, 360, 125, 42}, {550, 0, 125, 42}, {675, 0, 125, 42}});
}

constexpr void PlaceForcePage(ButtonCellTable& cells) {
  Set(cells, kCellPreviousForce, {{26, 216, 58, 88}, {208, 216, 58, 88}});
  Set(cells, kCellForcePortrait, {{72, 50, 162, 430}});
  Set(cells, kCellSkillSlotPanel, {{304, 286, 236, 298}});
  SetGrid(cells, kCellSkillSlot, {14, 61, 210, 40}, 1, 5);
  Set(cells, kCellUnitSlotPanel, {{548, 286, 236, 298}});
  Set(cells, kCellUnitSlot, {{118, 16, 102, 88}});
  Set(cells, kCellUnitSlot + 1,
      {{15, 104, 102, 88}, {118, 104, 102, 88}, {15, 192, 102, 88}, {118, 192, 102, 88}});
  Set(cells, kCellPersonalityChart, {{304, 58, 236, 226}});
  Set(cells, kCellAffection, {{548, 210, 236, 74}});
  Set(cells, kCellSkillBox, {{304, 58, 236, 226}});
}

constexpr void PlaceLists(ButtonCellTable& cells) {
  for (const int panel : {kCellSkillListPanel, kCellUnitListPanel, kCellRosterPanel}) {
    Set(cells, panel, {{17, 287, 766, 296}});
  }
  for (const int pageUp : {kCellListPageUp, kCellRosterPageUp}) {
    Set(cells, pageUp, {{358, 14, 58, 40}, {358, 244, 58, 40}});
  }
  SetGrid(cells, kCellSkillListEntry, {66, 72, 210, 40}, 3, 12);
  SetGrid(cells, kCellRosterEntry, {23, 62, 102, 88}, 7, 14);
  Set(cells, kCellStockPanel, {{17, 59, 347, 283}});
  SetGrid(cells, kCellStockEntry, {21, 54, 102, 88}, 3, 6);
  Set(cells, kCellStockPageUp, {{145, 13, 58, 40}, {145, 235, 58, 40}});
}

constexpr void PlaceQuestions(ButtonCellTable& cells) {
  Set(cells, kCellSkillQuestion, {{204, 260, 237, 83}});
  Set(cells, kCellUnitQuestion, {{426, 300, 237, 83}});
  Set(cells, kCellSmallQuestion, {{282, 258, 237, 83}, {22, 49, 81, 27}, {133, 49, 81, 27}});
  Set(cells, kCellLargeQuestion, {{282, 232, 236, 135}, {21, 102, 81, 27}, {132, 102, 81, 27}});
}

constexpr void PlaceOtherScreens(ButtonCellTable& cells) {
  constexpr Point kDestinations[] = {{56, 422},  {20, 219},  {20, 55},   {220, 107}, {379, 54},
                                     {555, 121}, {555, 227}, {485, 357}, {310, 273}, {330, 507}};
  for (size_t i = 0; i < std::size(kDestinations); ++i) {
    cells[kCellDestination + i].rect = Rect::At(kDestinations[i], {224, 47});
  }
  Set(cells, kCellTrackPanel, {{17, 59, 524, 200}});
  SetGrid(cells, kCellTrackButton, {490, 8, 32, 46}, 1, 4);
  Set(cells, kCellSideTab, {{425, 0, 125, 42}});
  Set(cells, kCellSidePageUp, {{487, 42, 58, 40}, {487, 432, 58, 40}});
}

}  // namespace button_cells

/// The cells as the program starts with them.
constexpr ButtonCellTable MakeButtonCellTable() {
  ButtonCellTable cells{};
  button_cells::PlaceFrame(cells);
  button_cells::PlaceAreaMap(cells);
  button_cells::PlaceForcePage(cells);
  button_cells::PlaceLists(cells);
  button_cells::PlaceQuestions(cells);
  button_cells::PlaceOtherScreens(cells);
  return cells;
}

/// Draws the frame in that column and row of frames.
void PutLayoutCell(const CPicture& picture, const ButtonCell& cell, Point at, int column = 0,
                   int row = 0, bool transparent = true);

}  // namespace hextale
