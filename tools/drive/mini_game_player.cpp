/*
 * Reads the state of a mini game and turns it into one mouse click for the next frame.
 * FindMiniGameClick hands the game to the FindClick overload for its class; the card games share
 * one overload, which takes a chooser function that works on a Table. PlayMiniGame asks for a
 * click, spends a frame on it and asks again. No plan is kept between frames, so a move of two
 * clicks works only because the second look leads to the same choice as the first.
 */
#include "drive/mini_game_player.h"

#include <algorithm>
#include <cstdlib>

#include "core/engine/common_game.h"
#include "drive/player.h"
#include "screens/minigames/card_pairs.h"
#include "screens/minigames/catch_game.h"
#include "screens/minigames/golf.h"
#include "screens/minigames/mini_game_mode.h"
#include "screens/minigames/pyramid.h"
#include "screens/minigames/swap_puzzle.h"

namespace hextale {
namespace {

using Pile = MiniGameCards::Pile;

/// Nothing is there in any of the games.
constexpr Point kAside{0, 0};
/// Keeps the clicks on flying pieces away from an exit button at the screen's edge.
constexpr Rect kCatchingArea{0, 40, 800, 520};

Point GetCenter(const Rect& rect) { return {rect.x + rect.w / 2, rect.y + rect.h / 2}; }

std::optional<Point> FindClick(const CMiniGameCatch& game) {
  // A held piece comes first, since it has to be put down before another is caught: one with a
  // hole goes to the middle of that hole, a decoy to kAside.
  if (const auto* held = game.GetHeldPiece()) {
    const bool isDecoy = held->hole == CMiniGameCatch::kNoHole;
    return isDecoy ? kAside : GetCenter(CMiniGameCatch::GetHoleRect(held->hole));
  }
  for (const auto& piece : game.GetPieces()) {
    const Point center = GetCenter(piece.GetRect());
    // Decoys are left to fly past, and so is a piece whose centre is still outside the catching
    // area. When no piece qualifies, the result is empty and PlayMiniGame lets a plain frame go
    // by.
    if (piece.hole != CMiniGameCatch::kNoHole && kCatchingArea.Contains(center)) return center;
  }
  return {};
}

std::optional<Point> FindClick(const CMiniGameSwapPuzzle& game) {
  const int carried = game.GetCarriedTile();
  // A move takes two looks at the board. With nothing carried, the loop below clicks the first
  // cell that is not right; once a tile is carried, the click goes to the rectangle that GetSource
  // gives for it.
  if (carried != TileBoard::kNoTile) return GetCenter(TileBoard::GetSource(carried));
  constexpr TileGrid kGrid = TileBoard::kGrid;
  for (int i = 0; i < kGrid.GetCellCount(); ++i) {
    const Point cell = kGrid.GetCell(i);
    if (!game.GetBoard().IsRight(cell)) return GetCenter(kGrid.GetRect(cell));
  }
  return {};
}

/// A card game as a player sees it.
struct Table {
  const Pile& Get(int pile) const { return game.GetPiles()[pile]; }
  std::span<const Pile> GetPlaces() const {
    return game.GetPiles().subspan(MiniGameCards::kFirstPlace);
  }

  /// The places whose cards no later card overlaps.
  std::vector<const Pile*> ListUncovered() const {
    std::vector<const Pile*> uncovered;
    for (const Pile& place : GetPlaces()) {
      if (place.cards.empty()) continue;
      // This relies on the places being listed from the lowest card up: each place that has cards
      // throws out the earlier ones it overlaps. If place 2 lies across 0 and 1, the list is 0, 1
      // and then only 2; when 2 is empty it is skipped, and 0 and 1 stay.
      std::erase_if(uncovered, [&](auto* p) { return !Intersect(p->rect, place.rect).IsEmpty(); });
      uncovered.push_back(&place);
    }
    return uncovered;
  }

  /// The one of the first matching pair that is to be clicked next.
  const Pile* FindPair(const std::vector<const Pile*>& piles,
                       bool (*match)(const Pile&, const Pile&)) const {
    for (const Pile* first : piles) {
      for (const Pile* second : piles) {
        if (first == second || !match(*first, *second)) continue;
        // A pair is clicked over two looks. With nothing selected, the first pile is returned; in
        // the next look the same search in the same order finds the same pair, and the selection
        // makes it return the second. Changing the order between looks would break this.
        return game.GetSelection() == MiniGameCards::kNoPile ? first : second;
      }
    }
    return nullptr;
  }

  const MiniGameCards& game;
};

// The pile must hold a card, as back() of an empty one is undefined. ListUncovered gives only
// piles that do.
int GetRank(const Pile& pile) { return GetCardRank(pile.cards.back()); }

const Pile* ChoosePairs(const Table& table) {
  return table.FindPair(table.ListUncovered(), [](const Pile& a, const Pile& b) {
    const Point apart = a.rect.Origin() - b.rect.Origin();
    // The corners must be less than two cards apart both ways, which leaves a gap of less than one
    // card. For cards 60 wide, 119 apart still counts and 120 does not.
    const bool touch = std::abs(apart.x) < 2 * a.rect.w && std::abs(apart.y) < 2 * a.rect.h;
    return touch && GetRank(a) == GetRank(b);
  });
}

const Pile* ChoosePyramid(const Table& table) {
  std::vector<const Pile*> free = table.ListUncovered();
  if (const Pile& waste = table.Get(MiniGameCards::kWaste); !waste.cards.empty()) {
    free.push_back(&waste);
  }
  // A king goes alone with a single click, so kings are looked for before the pairs, whose ranks
  // add up to 13, such as 5 and 8.
  for (const Pile* pile : free) {
    if (GetRank(*pile) == kKingRank) return pile;
  }
  return table.FindPair(free, [](auto& a, auto& b) { return GetRank(a) + GetRank(b) == 13; });
}

const Pile* ChooseGolf(const Table& table) {
  const Pile& waste = table.Get(MiniGameCards::kWaste);
  for (const Pile* pile : table.ListUncovered()) {
    // The distance runs round the ranks, so that the highest and the lowest are neighbours. With
    // 13 ranks, 1 on 13 gives (1 - 13 + 13) % 13 = 1, and 13 on 1 gives 25 % 13 = 12, which is one
    // step down. Adding kRankCount keeps the remainder from going negative.
    const int up = (GetRank(*pile) - GetRank(waste) + kRankCount) % kRankCount;
    const bool isWild = IsJoker(pile->cards.back()) || IsJoker(waste.cards.back());
    if (isWild || up == 1 || up == kRankCount - 1) return pile;
  }
  return nullptr;
}

/// Cuts animations short, and turns to the stock when no card can be played.
Point FindClick(const MiniGameCards& game, const Pile* (*choose)(const Table&)) {
  if (game.IsAnimating()) return kAside;
  const Table table{game};
  const Pile* pile = choose(table);
  return GetCenter((pile ? *pile : table.Get(MiniGameCards::kStock)).rect);
}

}  // namespace

// A game of another class gets no click, so PlayMiniGame would just run frames until its limit. A
// new game needs an overload of FindClick and a line here.
std::optional<Point> FindMiniGameClick(const CMiniGame& game) {
  if (auto* g = dynamic_cast<const CMiniGameCatch*>(&game)) return FindClick(*g);
  if (auto* g = dynamic_cast<const CMiniGameSwapPuzzle*>(&game)) return FindClick(*g);
  if (auto* g = dynamic_cast<const CMiniGameCardPairs*>(&game)) return FindClick(*g, ChoosePairs);
  if (auto* g = dynamic_cast<const CMiniGamePyramid*>(&game)) return FindClick(*g, ChoosePyramid);
  if (auto* g = dynamic_cast<const CMiniGameGolf*>(&game)) return FindClick(*g, ChooseGolf);
  return {};
}

bool PlayMiniGame(Player& player, int maxFrames) {
  const auto* screen = player.GetGame().GetModeAs<CMiniGameMode>(kModeMiniGame);
  const CMiniGame* game = screen ? screen->GetManager().GetCurrentGame() : nullptr;
  if (!game) return false;
  for (int frame = 0; frame < maxFrames && !game->IsOver(); ++frame) {
    const std::optional<Point> click = FindMiniGameClick(*game);
    // Click runs one frame by itself, so both branches cost exactly one and `frame` counts real
    // frames.
    click ? player.Click(*click) : player.Frames(1);
  }
  return game->IsCleared();
}

}  // namespace hextale
