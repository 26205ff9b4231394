#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "base/geometry.h"

namespace hextale {

class Player;

/// Plays at random, and the same for the same seed. From time to time it changes which kinds of
/// input it gives at all: given all at once, those that leave a screen would keep it from getting
/// far into any.
class Monkey {
 public:
  Monkey(Player& player, uint32_t seed) : player_(player), dice_(seed) {}

  /// Does one thing, which takes a few frames. The game must be running.
  void Act();

 private:
  struct Habit {
    void (Monkey::*act)();
    int weight;
    int percentOfMoods;  ///< How many of the moods have this habit.
  };

  int Roll(int sides) { return static_cast<int>(dice_() % sides); }
  void ChangeMood();

  Point Aim();
  Point AimAnywhere();
  Point AimAtDetail();
  Point AimNear(Point point, int reach);

  void Click();
  void ClickOtherButton();
  void Drag();
  void Scroll();
  void Wait();
  void PressPlainKey();
  void PressShortcut();
  void Skip();
  void DisturbWindow();
  void Close();
  void GiveOrder();

  Player& player_;
  std::mt19937 dice_;
  std::vector<Habit> mood_;
  int actsLeftInMood_ = 0;
  Point lastAim_;
};

}  // namespace hextale
