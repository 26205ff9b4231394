// The sample's deck, with its cast on the court cards.

#include <array>

#include "sample/art/figures.h"
#include "sample/art/ornaments.h"
#include "sample/minigames/mini_games.h"

namespace hextale {
namespace {

using namespace art;

/// The units in which a card is drawn.
constexpr Size kCardSize{96, 144};
// One unit stays free all round, so the body of the card is 94 by 142 within its 96 by 144.
constexpr Rect kCard{1, 1, kCardSize.w - 2, kCardSize.h - 2};
constexpr Spot kMiddle = CenterOf(kCard);
// Ends 11 units from the left, right and bottom edges of the card. The 40 units above it hold the
// rank and the suit, which are drawn around a height of 21.
constexpr Rect kPortraitArea{11, 40, 74, 93};
constexpr double kCornerRadius = 8;
constexpr int kRanks = 13;
constexpr int kFirstCourtRank = 10;

struct Suit {
  std::string_view outline;  ///< About 20 across, around the origin.
  Color color;
  // Jack, queen and king in that order, since DrawFace subtracts kFirstCourtRank from the rank to
  // get the index.
  std::array<Figure, 3> court;
};

constexpr Color kRed{0xC42B3A};
constexpr Suit kSuits[] = {
    {"M 0 -11 C 4 -5 10 -2 10 3 C 10 8 4 9 1 5 L 4 11 -4 11 -1 5 C -4 9 -10 8 -10 3 "
     "C -10 -2 -4 -5 0 -11 Z",
     kInk,
     {Figure::kCaptain, Figure::kMage, Figure::kRival}},
    {"M 0 10 C -4 4 -10 1 -10 -4 C -10 -11 -2 -11 0 -5 C 2 -11 10 -11 10 -4 C 10 1 4 4 0 10 Z",
     kRed,
     {Figure::kCaptain, Figure::kPrincess, Figure::kVeteran}},
    {"M 0 -11 L 9 0 0 11 -9 0 Z", kRed, {Figure::kRanger, Figure::kPrincess, Figure::kRival}},
    {"M -2 -2 C -9 -6 -5 -12 0 -12 C 5 -12 9 -6 2 -2 C 7 -5 11 -2 11 2 C 11 8 4 9 1 4 L 4 11 -4 11 "
     "-1 4 C -4 9 -11 8 -11 2 C -11 -2 -7 -5 -2 -2 Z",
     kInk,
     {Figure::kRanger, Figure::kMage, Figure::kVeteran}},
};

constexpr std::string_view kRankNames[kRanks] = {"A", "2", "3",  "4", "5", "6", "7",
                                                 "8", "9", "10", "J", "Q", "K"};

/// How many pips stand in the left column, and as many in the right; and how many between them.
struct PipColumns {
  int side, middle;
};
// The row for a rank must hold 2 * side + middle = rank + 1 pips: the seven is rank 6, and {3, 1}
// gives 7. The ace's row is there to keep the index equal to the rank, as DrawPips returns before
// it reads it.
constexpr PipColumns kPips[kFirstCourtRank] = {{0, 1}, {0, 2}, {0, 3}, {2, 0}, {2, 1},
                                               {3, 0}, {3, 1}, {3, 2}, {4, 1}, {4, 2}};

// The corners tighten by half the inset, in whole units: an inset of 5 gives a radius of 6, and an
// inset of 1 keeps the full 8.
Shape CardShape(int inset = 0) {
  const int tightening = inset / 2;
  return RoundedBox(Inset(kCard, inset), kCornerRadius - tightening);
}

void DrawBlank(Canvas& canvas) {
  canvas.Draw(CardShape(), Paint::Vertical(0, kCardSize.h, {kWhite, kCream}), kInk, 1.5);
}

// Relies on the outline being drawn around the origin, so that moving the origin to `center` also
// centers the pip. The scale applies to the suit's 20 units.
void DrawPip(Canvas& canvas, const Suit& suit, Spot center, double scale) {
  const Canvas::Scope scope = canvas.Place(center, scale);
  canvas.Fill(Path(suit.outline), suit.color);
}

void DrawPipColumn(Canvas& canvas, const Suit& suit, double x, int count, double height) {
  for (int i = 0; i < count; ++i) {
    // A single pip sits in the middle, which also avoids a division by zero. Otherwise the pips
    // spread evenly from end to end: three at a height of 70 stand at -35, 0 and 35. A count of 0
    // draws nothing.
    const double fromMiddle = count == 1 ? 0 : height * i / (count - 1) - height / 2;
    DrawPip(canvas, suit, {x, CenterOf(kPortraitArea).y + fromMiddle}, 0.95);
  }
}

void DrawPips(Canvas& canvas, const Suit& suit, int rank) {
  if (rank == 0) return DrawPip(canvas, suit, CenterOf(kPortraitArea), 2.6);
  const auto [side, middle] = kPips[rank];
  constexpr double kHeight = 70;
  for (const int x : {-23, 23}) DrawPipColumn(canvas, suit, kMiddle.x + x, side, kHeight);
  // Without side columns, the two and the three use the full height. Beside side columns, two
  // middle pips stand at -21 and 21 instead of -35 and 35, so they don't line up with the
  // outermost pips.
  DrawPipColumn(canvas, suit, kMiddle.x, middle, side == 0 ? kHeight : kHeight * 0.6);
}

// Cards overlap from below, so rank and suit are both at the top.
void DrawFace(Canvas& canvas, const Suit& suit, int rank) {
  DrawBlank(canvas);
  canvas.Label(
      {9, 21}, kRankNames[rank],
      {.size = 27, .color = suit.color, .align = Align::kLeft, .typeface = Typeface::kSerif});
  DrawPip(canvas, suit, {75, 21}, 1.1);
  if (rank >= kFirstCourtRank) {
    DrawPortrait(canvas, kPortraitArea, suit.court[rank - kFirstCourtRank]);
  } else {
    canvas.Fill(RoundedBox(kPortraitArea, 4), kParchment.Faded(0.55));
    DrawPips(canvas, suit, rank);
  }
}

void DrawJoker(Canvas& canvas) {
  DrawBlank(canvas);
  canvas.Label({kMiddle.x, 21}, "JOKER",
               {.size = 19, .color = kPlum, .typeface = Typeface::kSerif});
  canvas.Fill(RoundedBox(kPortraitArea, 4), kPlum);
  canvas.Draw(Star(CenterOf(kPortraitArea), 31), kGold);
}

void DrawBack(Canvas& canvas) {
  DrawBlank(canvas);
  // The blank card has to be drawn before this, because the clip holds until the end of the
  // function and would cut off its border. The inset of 5 leaves a pale rim around the pattern.
  const Canvas::Scope clip = canvas.Clip(CardShape(5));
  canvas.Cover(Paint::Vertical(0, kCardSize.h, {kRoyal, kNavy}));
  DrawHexGrid(canvas, kCard, 9, kGold.Faded(0.45));
  DrawEmblem(canvas, kMiddle, 28, kNight);
}

void DrawEmptyPlace(Canvas& canvas) { canvas.Draw(CardShape(1), kNight.Faded(0.55), kCream, 2); }

void DrawHoverFrame(Canvas& canvas) { canvas.Stroke(CardShape(1), kEmber, 4); }

void DrawSelectionMark(Canvas& canvas) { canvas.Draw(CardShape(2), kSky.Faded(0.4), kRoyal, 6); }

void DrawNoRecycleMark(Canvas& canvas) {
  const Canvas::Scope scope = canvas.Place(kMiddle);
  canvas.Stroke(Path("M -20 -20 L 20 20 M 20 -20 L -20 20"), kRose, 8);
}

}  // namespace

// The sheet is 988 by 570. Four rows hold the suits in the order of kSuits, ace to king, and the
// fifth holds seven special cells, with its last six left empty. Whoever cuts cards from the sheet
// depends on this order.
Canvas MakeCardSheet() {
  Canvas sheet({kRanks * kCardCell.w, 5 * kCardCell.h});
  // One factor serves both directions because cell and card have the same proportions: 76 / 96 is
  // also 114 / 144. If either size changes alone, cards no longer fill their cells exactly.
  const double scale = static_cast<double>(kCardCell.w) / kCardSize.w;
  int cell = 0;
  // Hands out cells from left to right, then row by row: cell 54, the card back, is in column 2 of
  // row 4, at (152, 456). The caller has to keep the returned scope while it draws, since the
  // placement lasts as long as that object.
  const auto placeNext = [&] {
    const Spot origin{cell % kRanks * kCardCell.w, cell / kRanks * kCardCell.h};
    ++cell;
    return sheet.Place(origin, scale);
  };
  for (const Suit& suit : kSuits) {
    for (int rank = 0; rank < kRanks; ++rank) {
      const Canvas::Scope scope = placeNext();
      DrawFace(sheet, suit, rank);
    }
  }
  // The order sets the cells, from 52 for the first joker to 58 for the last mark. Every function
  // listed needs the same signature, as the loop calls them through one pointer type.
  for (const auto draw : {DrawJoker, DrawJoker, DrawBack, DrawEmptyPlace, DrawHoverFrame,
                          DrawSelectionMark, DrawNoRecycleMark}) {
    const Canvas::Scope scope = placeNext();
    draw(sheet);
  }
  return sheet;
}

}  // namespace hextale
