// The units' icons. Each is drawn facing right, around the middle of its cell, in a side's colour.

#include "game/rules/hex_geometry.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace sample_ids;

/// Draws outlined pieces. For a unit that has acted, all colours are dimmed.
class IconPen {
 public:
  IconPen(Canvas& canvas, Color sideColor, bool dimmed)
      : side(sideColor), canvas_(canvas), dimmed_(dimmed) {}

  // Only the filling is toned. The ink outline stays as dark on a dimmed icon as on any other.
  void Piece(const Shape& shape, Color color) { canvas_.Draw(shape, Tone(color), kInk, 1.2); }
  void Piece(std::string_view path, Color color) { Piece(Path(path), color); }

  // Strokes the path twice, first in ink and 1.8 wider, so that 0.9 of ink shows on either side of
  // the colour. A bowstring of width 0.4 thus lies on ink 2.2 wide.
  void Rod(std::string_view path, Color color, double width = 1.8) {
    canvas_.Stroke(Path(path), kInk, width + 1.8);
    canvas_.Stroke(Path(path), Tone(color), width);
  }

  // The eye sits 2.5 to the right of the middle, which makes the face look right.
  void Face(Spot center) {
    Piece(Circle(center, 5.5), kSkin);
    Eye(center + Spot{2.5, 0.5});
  }

  // Has no outline, unlike a piece, and its ink is toned as well, so it turns greyer on a dimmed
  // icon.
  void Eye(Spot at, Color color = kInk) { canvas_.Fill(Circle(at, 1.1), Tone(color)); }

  void Wheel(Spot center) {
    Piece(Circle(center, 5.5), kSand);
    Piece(Circle(center, 1.5), kWood);
  }

  /// Legs, a tunic and a face.
  void Walker() {
    // The legs come first, since the tunic reaches down to 11 and hides their upper ends at 9.
    Rod("M -5 9 L -7 18 M 1 9 L 3 18", kWood, 3);
    Piece("M -8 -4 L 4 -4 7 11 -11 11 Z", side);
    Face({-2, -9});
  }

  // The colour as it was given, not dimmed. Drawers pass it, or a shade of it, to the methods
  // above, which dim it just once.
  const Color side;

 private:
  Color Tone(Color color) const { return dimmed_ ? color.Mixed({0x6A6A74}, 0.55) : color; }

  // Only borrowed: the canvas must outlive the pen.
  Canvas& canvas_;
  bool dimmed_;
};

// Drawers work from back to front, since later pieces cover earlier ones. The origin is the middle
// of the cell and y grows downwards. Here the spear stands behind the walker, and the helmet and
// the shield lie over him.
void DrawPikemen(IconPen& pen) {
  pen.Rod("M 7 18 L 14 -14", kSand);
  pen.Piece("M 16 -23 L 17.5 -13 11 -14.5 Z", kSteel);
  pen.Walker();
  pen.Piece("M -9 -10 C -9 -20 5 -20 5 -10 Z", kSteel);
  pen.Piece("M -17 -3 L -3 -3 -3 7 -10 14 -17 7 Z", pen.side.Lighter(0.25));
  pen.Piece(Circle({-10, 4}, 2.2), kGold);
}

void DrawArchers(IconPen& pen) {
  pen.Walker();
  pen.Piece("M -11 -11 L -3 -21 7 -11 Z", kLeaf);
  // The string is drawn back to (4, 0), and its ends at (9, -16) and (9, 16) are those of the bow,
  // which follows so as to cover them. The arrow crosses both.
  pen.Rod("M 9 -16 L 4 0 9 16", kCream, 0.4);
  pen.Rod("M 9 -16 C 20 -9 20 9 9 16", kSand, 2.2);
  pen.Rod("M 0 0 L 19 0", kCream, 1);
  pen.Piece("M 24 0 L 18 -3 18 3 Z", kSteel);
}

void DrawKnights(IconPen& pen) {
  // Legs and tail are one path, drawn before the body that hides where they join it.
  pen.Rod("M -13 8 L -16 19 M -8 9 L -8 19 M 6 9 L 6 19 M 10 7 L 15 17 M -16 1 L -21 9", kCream,
          2.2);
  pen.Piece("M -17 2 C -15 -3 -4 -2 5 -2 L 11 -13 13 -16 15 -12 22 -5 19 -2 15 -4 12 9 -15 10 Z",
            kCream);
  pen.Eye({16, -8});
  pen.Piece("M -12 -2 L 6 -2 6 13 1 10 -3 13 -7 10 -12 13 Z", pen.side);
  pen.Piece("M -8 -12 L 1 -12 2 1 -8 0 Z", pen.side.Lighter(0.25));
  pen.Piece(Circle({-3, -16}, 4.8), kSteel);
  // Comes last, so that the lance passes in front of both the rider and the horse.
  pen.Rod("M -12 -3 L 19 -21", kGold, 1.5);
}

void DrawGolem(IconPen& pen) {
  for (const int x : {-11, 2}) pen.Piece(RoundedBox({x, 7, 9, 13}, 2), kStone);
  pen.Piece("M -15 -12 L 15 -12 10 10 -10 10 Z", kStone.Lighter(0.25));
  // Each shoulder is 1 wider than its arm on both sides and covers the arm's top: it ends at -4,
  // while the arm begins at -6.
  for (const int x : {-22, 13}) {
    pen.Piece(RoundedBox({x, -6, 9, 17}, 3), kStone);
    pen.Piece(RoundedBox({x - 1, -14, 11, 10}, 4), pen.side);
  }
  pen.Piece(RoundedBox({-5, -21, 13, 11}, 3), kStone.Lighter(0.25));
  // The head spans -5 to 8, so eyes at 1 and 5 are right of its middle and show where the golem
  // looks.
  for (const int x : {1, 5}) pen.Eye({x, -16}, kEmber);
  pen.Piece(Hexagon({0, 0}, 6), pen.side);
}

// Shared by both engines. They call it last, so that its bed, which begins at 5, covers the feet
// of their frames at 6.
void DrawCarriage(IconPen& pen) {
  pen.Piece(RoundedBox({-20, 5, 40, 8}, 2), pen.side);
  for (const int x : {-11, 11}) pen.Wheel({x, 14});
}

void DrawOnager(IconPen& pen) {
  pen.Piece("M 2 6 L 10 -12 14 -12 17 6 Z", pen.side.Lighter(0.25));
  pen.Rod("M 6 6 L -13 -11", kSand, 3);
  pen.Piece(Circle({-14, -16}, 5), kStone);
  // Drawn over the stone, whose lower part it hides from -14 down, so that the stone seems to lie
  // in the bowl.
  pen.Piece("M -22 -14 L -7 -14 C -8 -6 -21 -6 -22 -14 Z", kWood);
  DrawCarriage(pen);
}

void DrawScorpio(IconPen& pen) {
  pen.Piece("M -9 6 L -2 -6 5 6 Z", pen.side.Lighter(0.25));
  // The string is pulled back to (-12, 0), which is where the bolt's shaft passes. Moving one of
  // them means moving the other.
  pen.Rod("M -5 -21 L -12 0 11 3", kCream, 0.4);
  pen.Rod("M -5 -21 C 9 -19 14 -10 11 3", kWood.Lighter(0.2), 3);
  pen.Rod("M -17 3 L 15 -15", kSand, 2.2);
  pen.Piece("M 22 -19 L 12 -18 16 -11 Z", kSteel);
  DrawCarriage(pen);
}

void DrawGriffin(IconPen& pen) {
  pen.Rod("M -13 5 C -22 5 -19 -3 -23 -3 M -9 9 L -14 16 M 6 9 L 11 15", kGold, 2);
  pen.Piece(Ellipse({-2, 5}, 13, 6.5), kGold);
  pen.Piece("M 5 1 L 8 -11 C 12 -15 18 -12 18 -7 L 13 7 Z", kCream);
  pen.Piece("M 17 -10 C 23 -9 24 -6 23 -3 L 16 -4 Z", kEmber);
  pen.Eye({14, -9});
  // The wing is last because it has to lie over the body and the neck.
  pen.Piece("M 6 3 C 5 -12 -5 -20 -20 -22 L -15 -15 -19 -13 -12 -8 -16 -5 -7 3 Z", pen.side);
}

void DrawAirship(IconPen& pen) {
  // The ropes go first: the balloon hides their upper ends and the hull their lower ones.
  pen.Rod("M -10 0 L -7 10 M 11 0 L 8 10", kSand, 0.8);
  pen.Piece("M -14 -9 L -23 -19 -23 1 Z", kGold);
  pen.Piece(Ellipse({1, -9}, 20, 11.5), pen.side);
  // As wide as the balloon but much flatter, which makes a band that tapers towards both ends.
  pen.Piece(Ellipse({1, -9}, 20, 3.5), kCream);
  pen.Piece("M -13 9 L 16 9 9 18 -10 18 Z", kWood.Lighter(0.2));
}

void DrawScouts(IconPen& pen) {
  pen.Rod("M -2 7 L -9 12 -16 11 M 1 7 L 8 11 7 19", kWood, 3);
  pen.Piece("M 2 -9 L 9 -3 4 9 -7 8 -22 2 -12 -5 Z", pen.side);
  pen.Piece("M -8 -15 L 6 -19 C 15 -17 15 -4 6 -3 C 0 -3 -1 -9 -8 -15 Z", pen.side.Darker(0.25));
  // A narrower face than that of Face, laid over the hood so that only its front is open.
  pen.Piece(Ellipse({8.5, -10}, 3.8, 4.2), kSkin);
  pen.Eye({10, -10});
  pen.Rod("M 5 1 L 13 4", kSkin, 2);
  pen.Piece("M 13 2 L 23 -3 16 6 Z", kSteel);
}

void DrawMages(IconPen& pen) {
  pen.Rod("M 13 19 L 14 -10", kSand);
  pen.Piece(Star({14, -14}, 7.5), kGold.Lighter(0.3));
  pen.Piece("M -7 -1 L 3 -1 10 19 -15 19 Z", pen.side);
  pen.Face({-2, -5});
  // Must follow the face: the brim at -7 covers its top, which reaches up to -10.5.
  pen.Piece("M -14 -7 L -8 -10 -7 -24 4 -10 9 -7 Z", kPlum.Lighter(0.2));
}

void DrawDrake(IconPen& pen) {
  // The far wing is drawn first and darker, and so falls behind the body. The near one is drawn
  // last, over it.
  pen.Piece("M 3 0 L 4 -21 -7 -13 Z", pen.side.Darker(0.3));
  pen.Rod("M -4 11 L -6 18 M 5 10 L 8 17", pen.side, 2.4);
  pen.Piece(
      "M -23 16 C -14 12 -13 1 2 1 C 9 0 6 -13 14 -14 L 24 -9 22 -4 15 -5 C 14 10 6 13 -6 13 C -12 "
      "16 -18 18 -23 16 Z",
      pen.side);
  pen.Piece("M 11 -13 L 8 -21 15 -14 Z", kCream);
  pen.Eye({16, -10}, kGold);
  pen.Piece("M 1 4 L -5 -20 -23 -13 C -17 -11 -17 -8 -19 -4 C -13 -4 -11 -1 -10 4 Z", kEmber);
}

/// By unit type, from 1 on.
constexpr void (*kDrawers[])(IconPen&) = {DrawPikemen, DrawArchers, DrawKnights, DrawGolem,
                                          DrawOnager,  DrawScorpio, DrawGriffin, DrawAirship,
                                          DrawScouts,  DrawMages,   DrawDrake};
// Type 0 has no drawer, hence the 1 less. Only the number is checked; the order has to match the
// unit types by hand.
static_assert(std::size(kDrawers) == kUnitTypeEnd - 1);

/// The player's, the enemy's, and of those that have acted.
constexpr Color kSideColors[] = {kRoyal.Mixed({0x3C8CFF}, 0.6), kCrimson.Mixed({0xFF3B30}, 0.5),
                                 kStone};

// The sheet has a row for each type and a column for each facing within each colour set. With six
// directions, facing 2 of the enemy's set (1) is in column 1 * 6 + 2 = 8.
void DrawIcon(Canvas& canvas, int type, int colorSet, int facing) {
  const Rect cell = Rect::At(
      {(colorSet * kHexDirectionCount + facing) * kCellSize.w, type * kCellSize.h}, kCellSize);
  // Moves the origin to the middle of the cell, on which the drawers' coordinates rely. Both
  // scopes are named variables so that they last until the icon is drawn.
  const Canvas::Scope inCell = canvas.Place(CenterOf(cell));
  IconPen pen(canvas, kSideColors[colorSet], /*dimmed=*/colorSet == 2);
  // With six directions, 0 to 3 face right and 4 and 5 face left.
  const bool facesLeft = facing > kHexDirectionCount / 2;
  // A negative horizontal scale mirrors the drawing, so one drawer serves both ways. The 0.92
  // shrinks it a little in either case.
  const Canvas::Scope turned = canvas.Place({}, facesLeft ? -0.92 : 0.92, 0.92);
  kDrawers[type - 1](pen);
}

}  // namespace

void AddUnitIcons(TacticsSample& tactics) {
  const int width = kCellSize.w * kHexDirectionCount * static_cast<int>(std::size(kSideColors));
  // Row 0 stays empty, since types count from 1 and are used as row numbers without a shift.
  Canvas sheet({width, kCellSize.h * kUnitTypeEnd});
  for (int type = 1; type < kUnitTypeEnd; ++type) {
    for (int colorSet = 0; colorSet < std::ssize(kSideColors); ++colorSet) {
      for (int facing = 0; facing < kHexDirectionCount; ++facing) {
        DrawIcon(sheet, type, colorSet, facing);
      }
    }
  }
  tactics.Paint(kUnitIconSheets[0], sheet);
  // No unit of ours is on the second sheet, but without it the game draws none.
  tactics.Paint(kUnitIconSheets[1], Canvas({width, kCellSize.h}));
}

}  // namespace hextale
