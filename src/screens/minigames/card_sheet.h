// The playing cards, and the picture from which they are drawn.
#pragma once

#include "base/geometry.h"
#include "screens/minigames/mini_game_manager.h"

namespace hextale {

inline constexpr Size kDefaultCardSize{96, 144};
inline constexpr int kRankCount = 13;
inline constexpr int kKingRank = 13;
inline constexpr int kDeckSize = 52;
inline constexpr int kJokerCount = 2;

/// A card is its number: 13 times the suit plus the rank from 0, and then the jokers. The sheet
/// goes on with these.
enum CardSheetCell : int {
  kCardBack = kDeckSize + kJokerCount,
  kEmptyPlace,
  kHoverFrame,
  kSelectionMark,
  kNoRecycleMark,
};

constexpr bool IsJoker(int card) { return card >= kDeckSize; }
/// From 1, the ace, to 13, the king.
constexpr int GetCardRank(int card) { return card % kRankCount + 1; }

/// A sheet has a row of 13 cells for each suit. One that is too narrow for that has rows of 10, and
/// the court cards below them.
class CardSheet {
 public:
  explicit CardSheet(MiniGameSheet sheet) : sheet_(sheet) {}

  Size GetCardSize() const { return sheet_.cell; }
  /// Draws nothing without a picture.
  void Put(int cell, Point at, int percent = 100) const;

 private:
  MiniGameSheet sheet_;
};

}  // namespace hextale
