// What is drawn on the battle map's cells: ranges, targets, flags, and the marks of a fight.

#include <cmath>
#include <functional>
#include <numbers>

#include "game/data/battle_layout.h"
#include "game/rules/hex_geometry.h"
#include "sample/tactics/map_painter.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;

// Paints the animated marks of the battle map as sheets of frames and registers where each is
// shown. MakeFrames does the common work: it goes through the columns as time and the rows as
// variants, and calls a painter that draws around the centre of its frame. The Paint functions are
// such painters, or return one set up with the given values. The Add functions pair the painters
// with table rows, and AddBattleMarks calls them all.
constexpr Rect kCell = Rect::At({}, kCellSize);
constexpr Color kHealth{0x58D070};
constexpr Color kDanger{0xFF3C64};
constexpr Color kFlash{0xFFE27A};

struct Frame {
  int column;
  int row;
  double time;  ///< From 0 in the first column towards 1.

  /// Goes from 0 to 1 and back.
  double Pulse() const { return std::sin(time * std::numbers::pi); }
};

/// Draws a frame around the origin, which is its centre.
using FramePainter = std::function<void(Canvas&, Frame)>;

// The painter is called only during this call, so lambdas that capture by reference are fine as
// arguments.
Canvas MakeFrames(Size frame, int columns, int rows, const FramePainter& paint) {
  Canvas canvas({frame.w * columns, frame.h * rows});
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Rect area = Rect::At({column * frame.w, row * frame.h}, frame);
      // The clip keeps a painter from spilling into the neighbouring frames. It is set before the
      // origin moves, since the area is given in the sheet's coordinates. Both scopes need names:
      // an unnamed one would end at once, before anything is painted.
      const Canvas::Scope clip = canvas.Clip(Box(area));
      const Canvas::Scope centred = canvas.Place(CenterOf(area));
      // With four columns the times are 0, 0.25, 0.5 and 0.75. As 1 is never reached, a looping
      // mark does not show its first pose twice in a row. The 1.0 prevents a whole-number
      // division, which would always give 0.
      paint(canvas, {column, row, 1.0 * column / columns});
    }
  }
  return canvas;
}

/// Clockwise from straight up.
Spot Polar(double turns, double radius) {
  // Canvas y grows downwards, hence the minus before the cosine. A quarter turn gives {radius, 0},
  // which is to the right.
  const double angle = 2 * std::numbers::pi * turns;
  return {radius * std::sin(angle), -radius * std::cos(angle)};
}

void StrokeBoldly(Canvas& canvas, const Shape& shape, Color color, double width) {
  // The ink is 2 wider and goes first, so a rim of 1 is left on each side of the colour. It fades
  // along with the colour's alpha.
  canvas.Stroke(shape, kInk.Faded(0.8 * color.alpha), width + 2);
  canvas.Stroke(shape, color, width);
}

void Shout(Canvas& canvas, double y, std::string_view text, Color color) {
  canvas.Label({0, y}, text, {.size = 15, .color = color, .outline = kInk, .maxWidth = 50});
}

void PaintRange(Canvas& canvas, Frame frame) {
  // The sheet ends with kOwnRangeColumn, the one in the player's colour. The columns before it all
  // look the same.
  const Color color = frame.column == kOwnRangeColumn ? GetSideColor(kPlayerSide) : kDanger;
  canvas.Draw(CellOutline({}, 27, 23), color.Faded(0.45), color.Lighter(0.65), 1.6);
}

/// A sight for a target in range and a dot for any other: green, yellow or red by the odds.
void PaintTarget(Canvas& canvas, Frame frame) {
  constexpr Color kOdds[kTargetRatingCount] = {kHealth, kFlash, kDanger};
  // The columns go through the ratings twice, first as sights and then as dots. Column
  // kTargetRatingCount + 1 therefore is a yellow dot.
  const Color color = kOdds[frame.column % kTargetRatingCount];
  if (frame.column >= kTargetRatingCount)
    return canvas.Draw(Circle({20, -18}, 4), color, kInk, 1.2);
  Shape sight = Circle({}, 20);
  // Four strokes at quarter turns, each from radius 14 to 24, so that they cross the ring at 20.
  for (int i = 0; i < 4; ++i) sight += Line(Polar(i / 4.0, 14), Polar(i / 4.0, 24));
  StrokeBoldly(canvas, sight, color, 2.5);
}

void AddCellMarks(TacticsSample& tactics) {
  tactics.Paint(kRangeSheet, MakeFrames(kCellSize, kOwnRangeColumn + 1, 1, PaintRange));
  tactics.Paint(kTargetSheet, MakeFrames(kCellSize, 2 * kTargetRatingCount, 1, PaintTarget));
  const auto paintCursor = [](Canvas& canvas, Frame frame) {
    StrokeBoldly(canvas, CellOutline({}, 33 + 2 * frame.Pulse(), 25 + 2 * frame.Pulse()), kWhite,
                 2);
  };
  constexpr Size kCursor{76, 60};
  tactics.SetRow(MarkRow(kCursorMarkRow), Rect::At({}, kCursor), "ta_mark01",
                 MakeFrames(kCursor, 7, 1, paintCursor), /*frameWait=*/4);
}

/// A rim in the owner's colour, and a flag that shows above whoever stands there.
void PaintObjectMark(Canvas& canvas, Frame frame, BattleMarkRow mark, Color color) {
  // A base stands out by a thicker rim and by a flag a quarter larger.
  canvas.Stroke(CellOutline({}, 30, 23), color, mark == kBaseMarkRow ? 4 : 2.5);
  // From here on everything is drawn relative to the flag's spot, up and to the left of the cell's
  // centre. The rim had to be drawn before that.
  const Canvas::Scope atFlag = canvas.Place({-24, -20}, mark == kBaseMarkRow ? 1.25 : 1);
  if (mark == kSpecialFacilityMarkRow) {
    return canvas.Draw(Star({2, -2}, 7 + 2 * frame.Pulse()), color, kInk, 1.2);
  }
  if (mark == kOwnSupplyPointMarkRow) {
    const Shape cross = Path("M -4 -2 L 8 -2 M 2 -8 L 2 4");
    return StrokeBoldly(canvas, cross, kHealth.Lighter(0.6 * frame.Pulse()), 4);
  }
  // A sideways swing of 2 * sin: over the four frames it is 0, 2, 0 and -2, so the loop closes
  // smoothly. Neighbouring points of the flag take it with opposite signs, which makes the cloth
  // ripple.
  const double wave = Polar(frame.time, 2).x;
  StrokeBoldly(canvas, Line({0, 10}, {0, -13}), kSand, 1);
  Shape flag;
  flag.MoveTo({0, -13}).CurveTo({6, -13 + wave}, {10, -11 - wave}, {17, -8 + wave});
  flag.CurveTo({10, -5 - wave}, {6, -3 + wave}, {0, -3}).Close();
  canvas.Draw(flag, color, kInk, 1);
}

void AddObjectMarks(TacticsSample& tactics) {
  // Larger than the cell and starting above and to the left of it, to leave room for the flag.
  constexpr Rect kArea{-8, -14, 72, 80};
  for (int side = 0; side < kSideCount; ++side) {
    for (const BattleMarkRow mark :
         {kSupplyPointMarkRow, kOwnSupplyPointMarkRow, kBaseMarkRow, kSpecialFacilityMarkRow}) {
      const auto paint = [&](Canvas& canvas, Frame frame) {
        PaintObjectMark(canvas, frame, mark, GetSideColor(side));
      };
      tactics.SetRow(MarkRow(ForOwner(mark, side)), kArea, "ta_mark00",
                     MakeFrames(kArea.GetSize(), 4, 1, paint), /*frameWait=*/18);
    }
  }
}

void AddStatusMarks(TacticsSample& tactics) {
  constexpr Rect kArea{38, 24, 18, 18};
  const auto add = [&](BattleMarkRow row, std::string_view sign, Color color) {
    const auto paint = [&](Canvas& canvas, Frame frame) {
      canvas.Draw(Circle({}, 7.5), color.Lighter(0.3 * frame.Pulse()), kInk, 1.2);
      canvas.Fill(Path(sign), kWhite);
    };
    // The row is returned so that its values can be copied below.
    return tactics.SetRow(MarkRow(row), kArea, "ta_mark06",
                          MakeFrames(kArea.GetSize(), 4, 1, paint),
                          /*frameWait=*/14);
  };
  // The path crosses itself and so fills as an hourglass. The next sign is an arrow pointing down.
  add(kSlowedMarkRow, "M -4 -5 L 4 -5 -4 5 4 5 Z", kSea);
  const stMarkCood timing = add(kWeakenedMarkRow, "M -2 -5 L 2 -5 2 0 5 0 0 6 -5 0 -2 0 Z", kPlum);
  // The timing row takes over the weakened mark's row entirely. A new frame count or wait in the
  // lambda above thus reaches it with no further change.
  tactics.SetRow(MarkRow(kStatusTimingRow), kArea) = timing;
}

/// A streak for each blow, flying the way that the unit faces.
FramePainter PaintAttack(int blows) {
  // Captured by value, because the painter outlives this call.
  return [blows](Canvas& canvas, Frame frame) {
    // Each row of the sheet is one direction, as a fraction of a full turn.
    const double heading = 1.0 * frame.row / kHexDirectionCount;
    for (int blow = 0; blow < blows; ++blow) {
      // Streaks lie 7 apart and centred on the line of attack: three blows are at -7, 0 and 7, two
      // at -3.5 and 3.5. The 2.0 keeps the half.
      const Spot aside = Polar(heading + 0.25, 7 * (blow - (blows - 1) / 2.0));
      // The tip flies from 8 to about 26 in six frames, with the tail 22 behind it.
      const double tip = 8 + 22 * frame.time;
      canvas.Draw(Polygon({aside + Polar(heading, tip), aside + Polar(heading + 0.25, 3),
                           aside + Polar(heading, tip - 22), aside + Polar(heading - 0.25, 3)}),
                  kWhite, kEmber, 1.2);
    }
  };
}

FramePainter PaintBurst(double radius, int points) {
  return [=](Canvas& canvas, Frame frame) {
    // The burst swells from half its radius to the whole and back, so a radius of 22 starts at 11.
    const double size = radius * (0.5 + 0.5 * frame.Pulse());
    canvas.Draw(Star({}, size, points), kFlash, kCrimson, 1.5);
    canvas.Fill(Star({}, size / 2, points), kWhite);
  };
}

void PaintCritical(Canvas& canvas, Frame frame) {
  // The burst comes first, so that the word lies on top of it.
  PaintBurst(25, 10)(canvas, frame);
  Shout(canvas, 0, "CRIT", kRose);
}

void PaintMiss(Canvas& canvas, Frame frame) { Shout(canvas, -16 * frame.time, "MISS", kWhite); }

void PaintDestruction(Canvas& canvas, Frame frame) {
  constexpr int kPuffs = 7;
  // The smoke cools from ember to stone and thins slowly at first: halfway it still has 0.75 of
  // its strength, in the last of eight frames about 0.23.
  const Color smoke = kEmber.Mixed(kStone, frame.time).Faded(1 - frame.time * frame.time);
  for (int puff = 0; puff < kPuffs; ++puff) {
    canvas.Fill(Circle(Polar(1.0 * puff / kPuffs, 8 + 9 * frame.time), 9), smoke);
  }
  canvas.Fill(Star({}, 25 * (1 - frame.time), 8), kFlash);
}

/// Rising words within a spreading ring.
FramePainter PaintNews(std::string_view first, std::string_view second, Color color) {
  // The copied string_views do not own their text, so callers must pass strings that outlive the
  // painter, as the literals below do.
  return [=](Canvas& canvas, Frame frame) {
    canvas.Stroke(Circle({}, 12 + 13 * frame.time), color.Faded(1 - frame.time), 4);
    Shout(canvas, -4 - 10 * frame.time, first, color);
    Shout(canvas, 11 - 10 * frame.time, second, color);
  };
}

void AddFightMarks(TacticsSample& tactics) {
  // Goes up by one for each row of the list, so single, double, triple and barrage get 1 to 4
  // streaks. The order of the list therefore matters.
  int blows = 0;
  for (const BattleMarkRow row :
       {kSingleAttackMarkRow, kDoubleAttackMarkRow, kTripleAttackMarkRow, kBarrageMarkRow}) {
    tactics.SetRow(MarkRow(row), kCell, "ta_mark02",
                   MakeFrames(kCellSize, 6, kHexDirectionCount, PaintAttack(++blows)),
                   /*frameWait=*/2);
  }
  const auto add = [&](BattleMarkRow row, std::string_view sheet, int wait,
                       const FramePainter& paint) {
    tactics.SetRow(MarkRow(row), kCell, sheet, MakeFrames(kCellSize, 8, 1, paint), wait);
  };
  // The more blows an attack has, the smaller each burst: 22, 18, then 14.
  add(kSingleHitMarkRow, "ta_mark04", 1, PaintBurst(22, 8));
  add(kDoubleHitMarkRow, "ta_mark04", 1, PaintBurst(18, 6));
  add(kTripleHitMarkRow, "ta_mark04", 1, PaintBurst(14, 5));
  add(kCriticalMarkRow, "ta_mark04", 3, PaintCritical);
  add(kMissMarkRow, "ta_mark04", 2, PaintMiss);
  add(kDestroyedMarkRow, "ta_mark04", 3, PaintDestruction);
  add(kCaptureMarkRow, "ta_mark05", 5, PaintNews("TAKEN", "★", kFlash));
  add(kFullySuppliedMarkRow, "ta_mark05", 4, PaintNews("FULL", "HP", kHealth));
  add(kSuppliedMarkRow, "ta_mark05", 4, PaintNews("HP", "UP", kHealth));
  add(kLevelUpMarkRow, "ta_mark05", 5, PaintNews("LEVEL", "UP", kFlash));
}

void AddUnitTrappings(TacticsSample& tactics, int side, std::string_view pedestal, int fillRow,
                      int emptyRow) {
  const Color color = GetSideColor(side);
  // The shadow is painted first and a little lower, so that it shows beneath the coloured plate.
  tactics.Paint(pedestal, MakeFrames(kCellSize, 1, 1, [&](Canvas& canvas, Frame) {
                  canvas.Fill(Ellipse({1, 16}, 23, 10), kInk.Faded(0.35));
                  canvas.Draw(Ellipse({0, 13}, 22, 9), color, color.Lighter(0.7), 1.5);
                }));
  constexpr Rect kGauge{10, 46, 36, 6};
  const auto addBar = [&](int row, Color inner) {
    Canvas bar(kGauge.GetSize());
    // The inner box is 4 of the 6 pixels high, which leaves a line of ink above and below but none
    // at the ends. The full and the empty bar share one area and so cover each other exactly.
    bar.Cover(kInk);
    bar.Fill(Box({0, 1, kGauge.w, kGauge.h - 2}), inner);
    tactics.SetRow(PartsRow(row), kGauge, "ta_parts02", bar);
  };
  addBar(fillRow, side == kPlayerSide ? kHealth : kEmber.Lighter(0.2));
  addBar(emptyRow, kNavy);
}

/// Every commander wears the same star, whatever the portrait.
void AddCommanderBadges(TacticsSample& tactics) {
  constexpr Rect kBadge{0, 26, 18, 18};
  const auto paint = [](Canvas& canvas, Frame) { canvas.Draw(Star({}, 8), kFlash, kInk, 1.2); };
  // There is one row for each portrait number from 0 to kRaiderPortrait. A portrait with a higher
  // number would have no star in this sheet.
  tactics.SetRow(PartsRow(kMapEmblemRow, PictureList::kSkillPage), kBadge, "emblem_00",
                 MakeFrames(kBadge.GetSize(), 1, sample_ids::kRaiderPortrait + 1, paint));
}

}  // namespace

void AddBattleMarks(TacticsSample& tactics) {
  AddCellMarks(tactics);
  AddObjectMarks(tactics);
  AddStatusMarks(tactics);
  AddFightMarks(tactics);
  AddUnitTrappings(tactics, kPlayerSide, "0dodai", kPlayerHpFillRow, kPlayerHpEmptyRow);
  AddUnitTrappings(tactics, kEnemySide, "1dodai", kEnemyHpFillRow, kEnemyHpEmptyRow);
  AddCommanderBadges(tactics);
}

}  // namespace hextale
