// The games' rules and drawing, played through their manager alone.

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "base/random.h"
#include "drive/mini_game_player.h"
#include "input/mouse_state.h"
#include "screens/minigames/card_game.h"
#include "screens/minigames/catch_game.h"
#include "screens/minigames/congratulation.h"
#include "screens/minigames/mini_game_manager.h"
#include "screens/minigames/swap_puzzle.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

using enum MiniGameEvent;
using enum MiniGameType;
using Cards = MiniGameCards;

constexpr int kSheetId = 3;

Point GetCenter(const Rect& rect) { return {rect.x + rect.w / 2, rect.y + rect.h / 2}; }

class MiniGames : public GraphicsTest {
 protected:
  // Seeds after CreateGame and just before the manager starts the game. A test can therefore seed
  // again with the same number and repeat the draws of the shuffle one by one. Whatever a game
  // draws while it is being created comes from the earlier seed.
  void Start(MiniGameType type, uint32_t seed, const CPicture* cards = nullptr) {
    manager.emplace(mouse, first, second, back);
    manager->SetKind(kKindTrump, {cards, kDefaultCardSize});
    ASSERT_TRUE(manager->CreateGame(type));
    SeedRandom(seed);
    manager->Start(0);
  }

  template <typename Game>
  const Game& As() {
    // A game of another type makes the reference cast throw, which fails the test. There must be a
    // current game.
    return dynamic_cast<const Game&>(*manager->GetCurrentGame());
  }

  // Runs one frame. The partial reset leaves a held button down, so a test can press once and step
  // many times.
  MiniGameEvent Step() {
    manager->Calc();
    mouse.Reset(/*full=*/false);
    return manager->GetEvent();
  }
  // Press and release both fall before the one frame that handles them.
  MiniGameEvent Click(Point at, MouseButton button = kLeftButton) {
    mouse.SetPosition(at);
    mouse.SetButton(button, true);
    mouse.SetButton(button, false);
    return Step();
  }
  MiniGameEvent PlayOneStep() {
    const std::optional<Point> click = FindMiniGameClick(*manager->GetCurrentGame());
    return click ? Click(*click) : Step();
  }
  /// Gives how often each event was reported.
  std::map<MiniGameEvent, int> PlayToTheEnd(const std::function<void()>& check = [] {}) {
    // The limit of 2000 steps turns a game that does not end into a failed count instead of a
    // hang.
    std::map<MiniGameEvent, int> events;
    for (int i = 0; i < 2000 && !manager->GetCurrentGame()->IsOver(); ++i) {
      ++events[PlayOneStep()];
      check();
    }
    return events;
  }

  Pixel PrintedAt(Point at) {
    RequestFullRedraw();
    manager->Print();
    return ScreenPixel(at);
  }

  // Cards
  const Cards::Pile& Pile(int pile) { return As<Cards>().GetPiles()[pile]; }
  MiniGameEvent ClickPile(int pile) { return Click(GetCenter(Pile(pile).rect)); }
  /// Gives the frames that the animation took.
  int Settle() {
    // Has no limit of its own, so it relies on the animation ending.
    int frames = 0;
    for (; As<Cards>().IsAnimating(); ++frames) Step();
    return frames;
  }

  CMouseState mouse;
  CPicture first = CodedPicture(kScreenSize, 1);
  CPicture second = CodedPicture(kScreenSize, 2);
  CPicture back;
  // Declared last and so destroyed first, before the mouse and the pictures it was built with.
  std::optional<CMiniGameManager> manager;
};

TEST_F(MiniGames, TheManagerRefusesUnknownTypesAndMoreThanItHolds) {
  Start(kGolf, 1);
  EXPECT_FALSE(manager->CreateGame(MiniGameType{8}));
  // Start has created game 0, so these 31 fill the manager to its limit of 32. Index 32 is then
  // one past the end, and starting it must leave a manager that can still be stepped and printed.
  for (int i = 1; i < 32; ++i) EXPECT_TRUE(manager->CreateGame(kSwapPuzzle));
  EXPECT_FALSE(manager->CreateGame(kSwapPuzzle));
  manager->Start(32);
  EXPECT_EQ(Click({5, 5}), kNone);
  manager->Print();
  EXPECT_FALSE(manager->IsCleared() || manager->IsFailed());
}

TEST_F(MiniGames, CatchTakesEachPieceOnlyInItsOwnHole) {
  Start(kCatch, 1);
  const auto& game = As<CMiniGameCatch>();
  // Plays on until the held piece belongs to a hole, because pieces with a negative hole number
  // can be caught too.
  const auto catchPiece = [&] {
    while (!game.GetHeldPiece() || game.GetHeldPiece()->hole < 0) PlayOneStep();
    return game.GetHeldPiece()->hole;
  };
  // Gives the hole's top left corner in a 3 by 3 grid: hole 4 is at (150 + 200, 112 + 150) = (350,
  // 262). One pixel further left already misses.
  const auto hole = [](int n) { return Point{150 + n % 3 * 200, 112 + n / 3 * 150}; };

  const int held = catchPiece();
  const Point caughtAt = game.GetHeldPiece()->position;
  mouse.SetPosition({300, 300});
  Step();
  // A held piece keeps the position where it was caught and is merely drawn at the pointer.
  // Centered on (300, 300), a piece of 100 x 75 has its corner at (300 - 50, 300 - 37) = (250,
  // 263).
  EXPECT_EQ(game.GetHeldPiece()->position, caughtAt);
  EXPECT_EQ(PrintedAt({250, 263}), CodedPixel(1, hole(held)));
  EXPECT_EQ(Click(hole((held + 1) % 9)), kBad);
  EXPECT_EQ(Click(hole(catchPiece()) - Point{1, 0}), kNone);
  const int filled = catchPiece();
  EXPECT_EQ(Click(hole(filled)), kGood);
  const CMiniGameCatch::Piece& placed = game.GetPieces()[filled];
  EXPECT_EQ(placed.hole, CMiniGameCatch::kNoHole);
  EXPECT_EQ(placed.source, CMiniGameCatch::GetHoleRect(filled).Origin()) << "until it leaves";
  catchPiece();
  // A filled hole takes no second piece, but the click still lets go of the held one.
  EXPECT_EQ(Click(hole(filled)), kNone);
  EXPECT_EQ(game.GetHeldPiece(), nullptr);

  auto events = PlayToTheEnd();
  // One of the nine holes is filled above and the last one reports kClear instead of kGood, which
  // leaves seven.
  EXPECT_EQ(events[kGood], 7);
  EXPECT_EQ(events[kClear], 1);
  EXPECT_EQ(PrintedAt(hole(4)), CodedPixel(1, hole(4)));
}

TEST_F(MiniGames, TheCongratulationBouncesAboutTheScreenAndNeverComesToRest) {
  SeedRandom(4);
  Congratulation congratulation("missing");  // The stand-in is 128 x 32.
  congratulation.Restart();
  EXPECT_EQ(congratulation.GetPosition(), (Point{400, 300}));
  const Point farthest{800 - 128, 600 - 32};
  // One larger than the farthest position each way, so that the farthest position itself still
  // counts as inside.
  const Rect room = Rect::At({}, {farthest.x + 1, farthest.y + 1});
  int bounces = 0, walls = 0, framesOnFloor = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    congratulation.Move();
    const Point at = congratulation.GetPosition();
    ASSERT_TRUE(room.Contains(at)) << frame;
    // It may land on the floor exactly, and bounces in the next frame at the latest.
    framesOnFloor = at.y == farthest.y ? framesOnFloor + 1 : 0;
    ASSERT_LE(framesOnFloor, 2) << frame;
    // Counts a landing once, even if the position stays on the floor for a second frame.
    bounces += framesOnFloor == 1;
    walls += at.x == 0 || at.x == farthest.x;
  }
  EXPECT_GT(bounces, 20);
  EXPECT_GT(walls, 4);
}

TEST_F(MiniGames, SwapKeepsEveryTileAndIsClearedWithEmptyHands) {
  Start(kSwapPuzzle, 1);
  const auto& game = As<CMiniGameSwapPuzzle>();
  const int tile = game.GetBoard()[{1, 2}];
  EXPECT_EQ(PrintedAt({200, 300}), CodedPixel(1, {tile % 4 * 200, tile / 4 * 150}));
  // -1 / 200 is 0 in integer division, so a point left of the screen has to be refused before it
  // is turned into a cell.
  EXPECT_EQ(Click({-1, 5}), kNone);
  // The last pixel of cell (1, 2): 399 / 200 = 1 and 449 / 150 = 2. The tile is now carried, so
  // its cell prints plain.
  EXPECT_EQ(Click({399, 449}), kClick);
  EXPECT_EQ(PrintedAt({200, 300}), ToPixel({0, 64, 128}));

  // Holds kNoTile and the 16 numbers after it. The 16 cells and the hand are 17 places for 16
  // tiles, so exactly one of them is empty after every step.
  std::vector<int> all(17);
  std::iota(all.begin(), all.end(), TileBoard::kNoTile);
  auto events = PlayToTheEnd([&] {
    std::vector<int> tiles{game.GetCarriedTile()};
    for (int i = 0; i < 16; ++i) tiles.push_back(game.GetBoard()[{i % 4, i / 4}]);
    EXPECT_TRUE(std::ranges::is_permutation(tiles, all));
  });
  EXPECT_GT(events[kGood], 0);
  EXPECT_EQ(events[kClear], 1);
  EXPECT_EQ(Click({5, 5}), kNone);
}

TEST_F(MiniGames, ToggleIsClearedByEitherPicture) {
  // Flipping each of these cells turns the whole board over.
  constexpr std::string_view kTurnOver[] = {"xx....xx", "xx.xx.xx", "..xxxx..", ".xxxxxx.",
                                            ".xxxxxx.", "..xxxx..", "xx.xx.xx", "xx....xx"};
  for (const bool turnsOver : {false, true}) {
    Start(kTogglePuzzle, 5);
    // Repeats the 12 cells of the shuffle. Clicking a cell twice cancels out whatever comes
    // between, so the order does not matter. The braces below evaluate left to right, which keeps
    // x drawn before y as in the game.
    SeedRandom(5);
    std::vector<Point> cells;
    for (int i = 0; turnsOver && i < 64; ++i) {
      if (kTurnOver[i / 8][i % 8] == 'x') cells.push_back({i % 8, i / 8});
    }
    for (int i = 0; i < 12; ++i) cells.push_back({Random() % 8, Random() % 8});
    for (const Point& cell : cells) {
      // Compares addresses, not values, because the last cell may also occur earlier in the list.
      // Any earlier click must not clear the board.
      EXPECT_EQ(Click({cell.x * 100, cell.y * 75}), &cell == &cells.back() ? kClear : kClick);
    }
    EXPECT_EQ(PrintedAt({7, 9}), CodedPixel(turnsOver ? 2 : 1, {7, 9}));
  }
}

TEST_F(MiniGames, RotateIsClearedByUndoingItsShuffle) {
  // Each entry is the far end of the row or column that the shuffle clicks for that draw. A click
  // on an edge cell pushes its line away from that edge and wraps it round; a click on the far end
  // pushes it back. Corners and inner cells do nothing.
  constexpr Point kOppositeEnds[] = {{1, 3}, {2, 3}, {1, 0}, {2, 0},
                                     {3, 1}, {3, 2}, {0, 1}, {0, 2}};
  Start(kRotatePuzzle, 5);
  EXPECT_EQ(Click({0, 0}), kNone);
  EXPECT_EQ(Click({400, 300}), kNone);

  const Pixel top = PrintedAt({200, 0}), bottom = PrintedAt({200, 450});
  EXPECT_EQ(Click({200, 0}), kClick);
  EXPECT_EQ(PrintedAt({200, 150}), top);
  EXPECT_EQ(PrintedAt({200, 0}), bottom);
  Click({200, 450});

  SeedRandom(5);
  std::vector<Point> undo;
  // Inserting at the front reverses the draws, since turns of crossing lines must be undone last
  // to first.
  for (int i = 0; i < 13; ++i) undo.insert(undo.begin(), kOppositeEnds[Random() % 8]);
  EXPECT_FALSE(manager->IsCleared());
  for (const Point cell : undo) Click({cell.x * 200, cell.y * 150});
  EXPECT_TRUE(manager->IsCleared());
}

TEST_F(MiniGames, ScratchBlendsUnderItsBrushAndNowhereElse) {
  // Both are wider than the screen, and the hidden one ends above the brush's lower edge.
  first = RandomPicture({811, 590}, 1);
  second = RandomPicture({805, 600}, 2);
  // This seeds the noise of the brush, which is drawn before Start seeds again with 1. The loop
  // below repeats it from the same seed.
  SeedRandom(9);
  Start(kScratch, 1);
  const Point center{790, 580};
  Step();
  PrintedAt({});
  Image expected = CopyScreen();
  SeedRandom(9);
  for (int dy = -32; dy < 32; ++dy) {
    for (int dx = -32; dx < 32; ++dx) {
      const int r = std::sqrt(1.5 * (dx * dx + dy * dy));
      // Weight of the first picture out of 256. In the center r = 0 gives 50 to 54. At dx = -32,
      // dy = 0, sqrt(1536) is cut to 39, which gives 11 to 15. At r = 47 it is still at least 3,
      // so it does not go negative. From 48 on nothing is drawn from Random.
      const int m = r >= 48 ? 0 : Random() % 5 - r + 50;
      const Point p = center + Point{dx, dy};
      // Has to come after the draw: the brush is made whole, so its pixels beyond the edge use up
      // random numbers too.
      if (p.x >= 800 || p.y >= 590) continue;
      const Rgb a = ToRgb(first.GetRow(p.y)[p.x]), b = ToRgb(second.GetRow(p.y)[p.x]);
      const auto mix = [m](int in, int was) { return (in * m + was * (256 - m)) / 256; };
      expected.pixels[p.y * 800 + p.x] = ToPixel({mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)});
    }
  }
  mouse.SetPosition(center);
  mouse.SetButton(kLeftButton, true);
  EXPECT_EQ(Step(), kNone);
  Step();  // Held without moving.
  PrintedAt({});
  EXPECT_TRUE(ScreenEquals(expected));
}

TEST_F(MiniGames, ScratchRevealsByRubbingAndCoversWithTheRightButton) {
  std::fill_n(first.GetPixels(), kScreenPixels, 0xFF);
  std::fill_n(second.GetPixels(), kScreenPixels, 0);
  Start(kScratch, 1);
  for (const MouseButton button : {kLeftButton, kRightButton}) {
    mouse.SetButton(button, true);
    for (int i = 0; i < 30; ++i) {
      // Moves by a pixel each frame, because a brush that rests does not blend again.
      mouse.SetPosition({i % 2, 0});
      Step();
    }
    mouse.SetButton(button, false);
    // Rounding down stops the blend short of its goal: at weight 50, (255 * 50 + 250 * 206) / 256
    // is 250 again. Hence the tolerance of 6.
    EXPECT_NEAR(PrintedAt({}), button == kLeftButton ? 0xFF : 0, 6);
  }
  EXPECT_FALSE(manager->IsCleared());
}

// The player clicks the stock when it has no move, so a game that misses its end never gets there.
TEST_F(MiniGames, CardGamesKeepTheirCardsAndEndWhenWonOrStuck) {
  for (const MiniGameType type : {kCardPairs, kPyramid, kGolf}) {
    std::vector<int> deck(type == kGolf ? 54 : 52);
    std::iota(deck.begin(), deck.end(), 0);
    int wins = 0;
    constexpr int kDeals = 40;
    for (int seed = 1; seed <= kDeals; ++seed) {
      SCOPED_TRACE(testing::Message() << "type " << int(type) << ", seed " << seed);
      Start(type, seed);
      auto events = PlayToTheEnd([&] {
        // Piles are compared with the full deck between animations, not while cards are on their
        // way.
        if (As<Cards>().IsAnimating()) return;
        std::vector<int> cards;
        for (const auto& pile : As<Cards>().GetPiles()) {
          cards.insert(cards.end(), pile.cards.begin(), pile.cards.end());
        }
        std::ranges::sort(cards);
        EXPECT_EQ(cards, deck);
      });
      EXPECT_EQ(events[kBad], 0);
      EXPECT_EQ(events[manager->IsCleared() ? kClear : kGameOver], 1);
      const auto places = As<Cards>().GetPiles().subspan(Cards::kFirstPlace);
      EXPECT_EQ(manager->IsCleared(),
                std::ranges::all_of(places, [](auto& place) { return place.cards.empty(); }));
      if (manager->IsFailed()) {
        EXPECT_EQ(FindMiniGameClick(As<Cards>()), GetCenter(Pile(Cards::kStock).rect));
        // Card pairs can be stuck with cards left in the stock. The other two must have used
        // theirs up first.
        EXPECT_TRUE(type == kCardPairs || Pile(Cards::kStock).cards.empty());
      }
      wins += manager->IsCleared();
    }
    // Both outcomes must occur among the deals, or one branch above would go untested.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, kDeals);
  }
}

TEST_F(MiniGames, CardsAreShuffledLaidOutAndDealtFromTheTop) {
  // Each deal takes 15 frames more than there are places: 24 + 15 = 39, 28 + 15 = 43 and 35 + 15 =
  // 50. Golf deals one more card, which opens the waste, so 54 - 35 - 1 = 18 stay in the stock.
  const struct {
    MiniGameType type;
    int cards, dealFrames, left;
    Point stock, firstPlace, lastPlace;
  } cases[] = {{kCardPairs, 52, 39, 28, {704, 2}, {4, 2}, {504, 452}},
               {kPyramid, 52, 43, 24, {9, 8}, {351, 8}, {693, 446}},
               {kGolf, 54, 50, 18, {465, 452}, {9, 8}, {693, 300}}};
  for (const auto& c : cases) {
    Start(c.type, 3);
    EXPECT_EQ(Settle(), c.dealFrames);
    PrintedAt({});  // There is no sheet.
    SeedRandom(3);
    std::vector<int> deck(c.cards);
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 0; i < c.cards; ++i) {
      // Must match the game draw for draw. With 52 cards, i = 50 and a draw of 5 swap card 50 with
      // card 55 % 52 = 3.
      std::swap(deck[i], deck[(i + Random() % (c.cards - 1)) % c.cards]);
    }
    const Cards::Pile& last = As<Cards>().GetPiles().back();
    // The deck is dealt from its back, so the stock keeps the front and the last place gets the
    // card right after it.
    EXPECT_EQ(Pile(Cards::kStock).cards, std::vector(deck.begin(), deck.begin() + c.left));
    EXPECT_EQ(last.cards, std::vector{deck[c.left]});
    EXPECT_EQ(Pile(Cards::kStock).rect.Origin(), c.stock);
    EXPECT_EQ(Pile(Cards::kFirstPlace).rect.Origin(), c.firstPlace);
    EXPECT_EQ(last.rect.Origin(), c.lastPlace);
  }
}

TEST_F(MiniGames, AClickCutsAnAnimationShortButNotInItsFirstFrame) {
  Start(kGolf, 1);
  Click({});
  EXPECT_TRUE(As<Cards>().IsAnimating());
  Click({}, kRightButton);
  EXPECT_FALSE(As<Cards>().IsAnimating());
}

TEST_F(MiniGames, PairsMustTouchAndAWrongCardKeepsTheSelection) {
  Start(kCardPairs, 1);
  Settle();
  EXPECT_EQ(ClickPile(Cards::kStock), kNone);
  const auto rank = [&](int n) { return GetCardRank(Pile(Cards::kFirstPlace + n).cards[0]); };
  for (int a = 0; a < 24; ++a) {
    EXPECT_EQ(ClickPile(Cards::kFirstPlace + a), kClick);
    for (int b = 0; b < 24; ++b) {
      // The places form rows of six. Places 5 and 6 follow one another but lie in columns 5 and 0,
      // so they do not touch.
      const bool touch = std::abs(a % 6 - b % 6) <= 1 && std::abs(a / 6 - b / 6) <= 1;
      // A fitting pair, or the selected card itself, would end the selection and spoil the
      // remaining checks.
      if (touch && rank(a) == rank(b)) continue;
      EXPECT_EQ(ClickPile(Cards::kFirstPlace + b), kBad);
    }
    EXPECT_EQ(As<Cards>().GetSelection(), Cards::kFirstPlace + a);
    // Tries both ways to drop the selection, by turns.
    a % 2 ? Click({}, kRightButton) : ClickPile(Cards::kFirstPlace + a);
    EXPECT_EQ(As<Cards>().GetSelection(), Cards::kNoPile);
  }
}

TEST_F(MiniGames, PairsCloseUpInOrderAndAreRefilled) {
  Start(kCardPairs, 1);
  Settle();
  PlayOneStep();
  ASSERT_EQ(PlayOneStep(), kGood);
  EXPECT_EQ(Settle(), 20);
  const auto listCards = [&] {
    std::vector<int> cards;
    for (const auto& place : As<Cards>().GetPiles().subspan(Cards::kFirstPlace)) {
      cards.insert(cards.end(), place.cards.begin(), place.cards.end());
    }
    return cards;
  };
  std::vector<int> expected = listCards();
  // The back of the 28 stock cards is the top, so 27 comes before 26. They are read before the
  // click moves them, and they fill the last places because the others close up without changing
  // order.
  expected.insert(expected.end(), {Pile(Cards::kStock).cards[27], Pile(Cards::kStock).cards[26]});
  EXPECT_EQ(ClickPile(Cards::kStock), kClick);
  EXPECT_EQ(Settle(), 15 + 17);
  EXPECT_EQ(listCards(), expected);
}

TEST_F(MiniGames, PyramidTurnsItsWasteOverOnce) {
  const CPicture sheet = CodedPicture({960, 864}, kSheetId);
  Start(kPyramid, 1, &sheet);
  Settle();
  EXPECT_EQ(ClickPile(Cards::kFirstPlace), kNone);
  const std::vector<int> stock = Pile(Cards::kStock).cards;
  const auto drawAll = [&] {
    for (int i = 0; i < 24; ++i) {
      EXPECT_EQ(ClickPile(Cards::kStock), kClick);
      EXPECT_EQ(Settle(), 10);
    }
    // Takes the pointer off the stock before printing its empty place.
    mouse.SetPosition({});
    Step();
    return PrintedAt({9, 8});
  };
  // The sheet is 10 cards wide. The empty stock shows one cell while the waste can still be turned
  // over and another once that is used up.
  EXPECT_EQ(drawAll(), CodedPixel(kSheetId, {6 * 96, 5 * 144}));
  EXPECT_EQ(ClickPile(Cards::kStock), kClick);
  // The 24 waste cards go back in their former order, so the second round draws the same cards.
  EXPECT_EQ(Settle(), 24 + 10);
  EXPECT_EQ(Pile(Cards::kStock).cards, stock);
  EXPECT_EQ(drawAll(), CodedPixel(kSheetId, {9 * 96, 5 * 144}));
  EXPECT_EQ(ClickPile(Cards::kStock), kNone);
}

TEST_F(MiniGames, GolfRefusesCardsThatAreCoveredOrDoNotFollow) {
  Start(kGolf, 1);
  Settle();
  while (!Pile(Cards::kStock).cards.empty()) {
    const int last = Pile(Cards::kWaste).cards.back();
    for (int n = 0; n < 35; ++n) {
      const Cards::Pile& place = Pile(Cards::kFirstPlace + n);
      const int card = place.cards[0];
      // Ranks follow one another up or down and wrap round: 25 has rank 12 and 26 has rank 0, and
      // (25 + 1) % 13 = 0. Cards from 52 on go with any card.
      const bool follows =
          card >= 52 || last >= 52 || (card + 1) % 13 == last % 13 || (last + 1) % 13 == card % 13;
      // Columns hold five cards and the last lies open. One that follows could be taken, so it is
      // skipped; the other clicks must leave the board alone, which keeps cards[0] valid
      // throughout.
      if (follows && n % 5 == 4) continue;
      Click(place.rect.Origin());
      ASSERT_FALSE(As<Cards>().IsAnimating()) << n;
    }
    ClickPile(Cards::kStock);
    Settle();
  }
}

TEST_F(MiniGames, CardsAreFoundInWideAndNarrowSheets) {
  // 13 cards fit across exactly, and one pixel less makes the sheet narrow. Wide sheets count
  // straight on: 38 = 2 * 13 + 12 is at (12, 2). In narrow ones columns 0 to 9 stay, while the
  // rest move to rows 4 and 5. So 38 goes to 2 * 3 + 2 = 8 in row 4, and 49 starts row 5.
  const CPicture wide = CodedPicture({13 * 8, 60}, kSheetId);
  const CPicture narrow = CodedPicture({13 * 8 - 1, 60}, kSheetId);
  const struct {
    int cell;
    Point inWide, inNarrow;
  } cases[] = {{22, {9, 1}, {9, 1}}, {10, {10, 0}, {0, 4}}, {38, {12, 2}, {8, 4}},
               {48, {9, 3}, {9, 3}}, {49, {10, 3}, {0, 5}}, {58, {6, 4}, {9, 5}}};
  for (const auto& c : cases) {
    for (const auto& [picture, at] : {std::pair{&wide, c.inWide}, {&narrow, c.inNarrow}}) {
      CardSheet({picture, {8, 10}}).Put(c.cell, {});
      EXPECT_EQ(ScreenPixel({}), CodedPixel(kSheetId, {at.x * 8, at.y * 10})) << c.cell;
    }
  }
}

}  // namespace
}  // namespace hextale
