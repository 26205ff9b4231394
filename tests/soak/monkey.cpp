/*
 * Plays the game with random input that is weighted towards what a screen is likely to react to.
 * Act picks one habit by weight from the current mood, and the mood is redrawn after a number of
 * acts, so stretches of play differ in character. Most mouse habits get their place from Aim,
 * which remembers its last result for later aims, while GiveOrder takes its cells from the
 * battle's living units. Results of Roll are used as indexes, so Roll(n) has to stay within 0 to n
 * - 1.
 */
#include "soak/monkey.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/engine/common_game.h"
#include "drive/battle_player.h"
#include "drive/player.h"
#include "game/data/game_tables.h"
#include "game/modes/game_mode_number.h"
#include "media/graphics/screen.h"
#include "platform/keys.h"
#include "support/test_folder.h"

namespace hextale {
namespace {

/// Every place that some replay clicks, and so where some screen has a button.
std::vector<Point> ReadKnownSpots() {
  // The set gives a spot the same chance however many replays click it, and its sorted order does
  // not depend on the order in which the folder is listed.
  std::set<std::pair<int, int>> unique;
  const std::string replays = GetBuildFolder() + "/replays";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(replays)) {
    if (entry.path().extension() != ".steps") continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      std::string step;
      Point at;
      std::istringstream words(line);
      // Lines with fewer words, or without numbers in these places, fail to parse and are passed
      // over. "click 700 560" yields {700, 560}.
      if (words >> step >> at.x >> at.y && step == "click") unique.emplace(at.x, at.y);
    }
  }
  std::vector<Point> spots;
  for (const auto& [x, y] : unique) spots.push_back({x, y});
  return spots;
}

/// How much the green changes along the short row that starts at the point.
int MeasureDetail(std::span<const Pixel> picture, Point point) {
  constexpr int kRowLength = 8;
  const auto green = [&](int x) { return int(picture[point.y * kScreenWidth + x] >> 8 & 0xFF); };
  int detail = 0;
  // The limit keeps the row from running on into the next line of the picture. A point in the last
  // column has no neighbour to compare and gives 0.
  for (int x = point.x + 1; x < std::min(point.x + kRowLength, kScreenWidth); ++x) {
    detail += std::abs(green(x) - green(x - 1));
  }
  return detail;
}

}  // namespace

void Monkey::Act() {
  // The act that changes the mood already belongs to the new one, so a count of 20 lasts for 21
  // acts.
  if (--actsLeftInMood_ < 0) ChangeMood();
  int total = 0;
  for (const Habit& habit : mood_) total += habit.weight;
  // Each habit owns a stretch of the total as long as its weight. With weights 100 and 10, a roll
  // of 105 leaves 5 after the first and falls below zero at the second, which is chosen.
  int roll = Roll(total);
  for (const Habit& habit : mood_) {
    roll -= habit.weight;
    if (roll < 0) return (this->*habit.act)();
  }
}

void Monkey::ChangeMood() {
  // Click has 100 in both figures, so the roll below always admits it. That keeps a mood from
  // being empty, and Act needs a total above zero to choose from.
  constexpr Habit kHabits[] = {
      {&Monkey::Click, 100, 100},       {&Monkey::Wait, 10, 70},
      {&Monkey::GiveOrder, 200, 70},    {&Monkey::ClickOtherButton, 15, 40},
      {&Monkey::Drag, 10, 50},          {&Monkey::Scroll, 15, 40},
      {&Monkey::PressPlainKey, 30, 50}, {&Monkey::PressShortcut, 8, 35},
      {&Monkey::Skip, 10, 40},          {&Monkey::DisturbWindow, 5, 25},
      {&Monkey::Close, 1, 5},
  };
  mood_.clear();
  for (const Habit& habit : kHabits) {
    if (Roll(100) < habit.percentOfMoods) mood_.push_back(habit);
  }
  actsLeftInMood_ = 20 + Roll(150);
}

Point Monkey::Aim() {
  static const std::vector<Point> kKnownSpots = ReadKnownSpots();
  const int percent = Roll(100);
  // Of 100 aims about 45 go to detail, 30 to known spots, 13 anywhere and 6 near the last aim. The
  // remaining 6 repeat the last aim exactly.
  if (percent < 45) {
    lastAim_ = AimAtDetail();
  } else if (percent < 75) {
    lastAim_ = kKnownSpots[Roll(std::ssize(kKnownSpots))];
  } else if (percent < 88) {
    lastAim_ = AimAnywhere();
  } else if (percent < 94) {
    lastAim_ = AimNear(lastAim_, 60);
  }
  return lastAim_;
}

Point Monkey::AimAnywhere() {
  const int x = Roll(kScreenWidth);
  return {x, Roll(kScreenHeight)};
}

// What can be clicked has lettering or an outline, and the scenery around it is smooth.
Point Monkey::AimAtDetail() {
  constexpr int kTries = 200;
  constexpr int kDetailOfLettering = 200;
  Point point = AimAnywhere();
  // The tries are bounded, so a smooth screen still yields a point: after 200 failures the last
  // one drawn is returned unmeasured.
  for (int i = 0; i < kTries; ++i) {
    if (MeasureDetail(player_.GetPresented(), point) >= kDetailOfLettering) break;
    point = AimAnywhere();
  }
  return point;
}

Point Monkey::AimNear(Point point, int reach) {
  // A reach of 2 rolls 0 to 4 and shifts by -2 to 2. Nothing is clamped, so the result may lie
  // outside the screen.
  const int x = point.x + Roll(2 * reach + 1) - reach;
  return {x, point.y + Roll(2 * reach + 1) - reach};
}

void Monkey::Click() {
  const Point at = Aim();
  if (Roll(2) == 0) player_.Move(at);
  player_.Click(at);
}

void Monkey::ClickOtherButton() {
  const MouseButton button = Roll(5) == 0 ? kMiddleButton : kRightButton;
  player_.Click(Aim(), button);
}

void Monkey::Drag() {
  const MouseButton button = Roll(8) == 0 ? kRightButton : kLeftButton;
  Point at = Aim();
  player_.Press(at, button);
  // With no moves at all this is a plain click, and at most there are seven.
  for (int moves = Roll(8); moves > 0; --moves) {
    at = AimNear(at, Roll(4) == 0 ? kScreenWidth : 30);  // It may leave the window.
    player_.Move(at);
  }
  player_.Release(button);
}

void Monkey::Scroll() {
  const int direction = Roll(2) == 0 ? 1 : -1;
  for (int notches = 1 + Roll(4); notches > 0; --notches) player_.Wheel(direction);
}

void Monkey::Wait() { player_.Frames(1 + Roll(12)); }

void Monkey::PressPlainKey() {
  // Enter is listed twice to double its chance.
  constexpr int kKeys[] = {kKeyEnter, kKeyEnter, kKeySpace,  kKeyEscape,   kKeyLeft, kKeyRight,
                           kKeyUp,    kKeyDown,  kKeyPageUp, kKeyPageDown, kKeyHome, kKeyEnd};
  const int key = Roll(4) == 0 ? Roll(kKeyCount) : kKeys[Roll(std::size(kKeys))];
  // F9 can come up among all key codes, but it is left to Close, which is meant to be rare. Such
  // an act does nothing.
  if (key != kKeyF9) player_.Key(key);
}

void Monkey::PressShortcut() {
  constexpr int kKeys[] = {'S', 'S', 'L', 'L', 'C', 'M', 'O'};
  player_.Key(kKeys[Roll(std::size(kKeys))]);
}

void Monkey::Skip() {
  constexpr int kKeys[] = {kKeyShift, kKeyF4, kKeyF5};
  // Ctrl keeps its state after this act, so the habits that follow may run with it held until a
  // later roll lets it go.
  if (Roll(2) == 0) return player_.HoldKey(kKeyCtrl, Roll(2) == 0);
  player_.Key(kKeys[Roll(std::size(kKeys))]);
}

void Monkey::DisturbWindow() {
  constexpr WindowEvent::Type kEvents[] = {WindowEvent::kMoved, WindowEvent::kMaximized,
                                           WindowEvent::kExposed};
  switch (Roll(3)) {
    case 0:
      return player_.Key(kKeyF12);
    case 1:
      return player_.Key(kKeyPadMinus);
    default:
      player_.GetWindow().Inject({kEvents[Roll(std::size(kEvents))], 0, AimAnywhere()});
      return player_.Frames(1);
  }
}

void Monkey::Close() { Roll(2) == 0 ? player_.Quit() : player_.Key(kKeyF9); }

// Clicks on a battle's units and beside them, which blind clicks would rarely string together.
void Monkey::GiveOrder() {
  // Act chooses without regard to the screen, so outside a battle this act passes without any
  // input.
  if (player_.GetGame().GetCurrentMode() != kModeBattleMap) return;
  std::vector<Cell> cells;
  for (const stUnit& unit : Tables().battleUnits) {
    if (unit.IsAlive()) cells.push_back(unit.GetCell());
  }
  if (cells.empty()) return;
  const Cell cell = cells[Roll(std::ssize(cells))];
  // Two in three clicks hit a unit's own cell. The others land up to two cells away in each
  // direction, where a chosen unit might be sent.
  ClickCell(player_, Roll(3) == 0 ? AimNear(cell, 2) : cell);
}

}  // namespace hextale
