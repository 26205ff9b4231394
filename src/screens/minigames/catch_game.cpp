/*
 * Moves eighteen pieces across the screen and lets one at a time be picked up with a click and
 * dropped with the next. Start gives the first nine a hole each and makes the rest decoys; Calc
 * flies all but the held one and hands the click to PickUp or Drop. A filled hole is simply no
 * longer covered, so the picture beneath shows through. The game is cleared when all nine are
 * filled.
 */
#include "screens/minigames/catch_game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/random.h"
#include "input/mouse_state.h"
#include "media/graphics/picture.h"
#include "media/graphics/primitives.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

using Piece = CMiniGameCatch::Piece;

// An eighth of the screen each way. With half a piece as border, seven cells fit in a row: holes
// take the odd ones and decoy sources the even ones.
constexpr Size kPieceSize{kScreenWidth / 8, kScreenHeight / 8};
constexpr Point kHalfPiece{kPieceSize.w / 2, kPieceSize.h / 2};
constexpr int kHolesPerRow = 3;
constexpr Rgb kHoleColor{32, 64, 128};
constexpr int kHolePercent = 80;
constexpr int kFlyingPercent = 50;

/// Where a piece's corner may be; a piece that leaves this enters anew.
constexpr Rect kAirspace{-2 * kPieceSize.w, -2 * kPieceSize.h, kScreenWidth + 3 * kPieceSize.w + 1,
                         kScreenHeight + 3 * kPieceSize.h + 1};

enum Edge { kTop, kBottom, kLeft, kRight, kEdgeCount };

/// One of the 4 x 4 cells that lie diagonally between the holes.
Point DrawDecoySource() {
  const int column = Random() % 4;
  const int row = Random() % 4;
  return kHalfPiece + Point{2 * kPieceSize.w * column, 2 * kPieceSize.h * row};
}

// From 3 to 9 in either direction and never 0, so a piece can't stand still on an axis.
int DrawSpeed() {
  const int speed = Random() % 7 + 3;
  return Random() % 2 == 0 ? speed : -speed;
}

/// Sends the piece in from a random edge of the screen. It keeps its part of the picture.
void Enter(Piece& piece) {
  // Both coordinates are drawn at random, then the one across the chosen edge is set just outside
  // it and its speed turned inwards. The speed along the edge keeps its random sign.
  const int edge = Random() % kEdgeCount;
  Point& velocity = piece.velocity;
  Point& position = piece.position;
  velocity.x = DrawSpeed();
  velocity.y = DrawSpeed();
  position.x = Random() % (kScreenWidth + 2 * kPieceSize.w) + kPieceSize.w;
  position.y = Random() % (kScreenHeight + 2 * kPieceSize.h) + kPieceSize.h;
  switch (edge) {
    case kTop:
      position.y = -kPieceSize.h;
      velocity.y = std::abs(velocity.y);
      break;
    case kBottom:
      position.y = kScreenHeight + kPieceSize.h;
      velocity.y = -std::abs(velocity.y);
      break;
    case kLeft:
      position.x = -kPieceSize.w;
      velocity.x = std::abs(velocity.x);
      break;
    case kRight:
      position.x = kScreenWidth + kPieceSize.w;
      velocity.x = -std::abs(velocity.x);
      break;
  }
}

void Fly(Piece& piece) {
  piece.position = piece.position + piece.velocity;
  if (kAirspace.Contains(piece.position)) return;
  // A piece that belongs nowhere comes back as another part of the picture.
  if (piece.hole == CMiniGameCatch::kNoHole) piece.source = DrawDecoySource();
  Enter(piece);
}

}  // namespace

Rect CMiniGameCatch::Piece::GetRect() const { return Rect::At(position, kPieceSize); }

// Hole 4 has column 3 and row 3, so its corner lies three and a half pieces in and its centre at
// the middle of the screen.
Rect CMiniGameCatch::GetHoleRect(int hole) {
  const int column = 2 * (hole % kHolesPerRow) + 1;
  const int row = 2 * (hole / kHolesPerRow) + 1;
  return Rect::At(kHalfPiece + Point{column * kPieceSize.w, row * kPieceSize.h}, kPieceSize);
}

void CMiniGameCatch::Start() {
  filled_ = {};
  held_ = nullptr;
  for (int i = 0; i < std::ssize(pieces_); ++i) {
    const bool isDecoy = i >= kHoleCount;
    // Decoys come last in the array and so fly above the pieces that are wanted.
    pieces_[i] = isDecoy ? Piece{.picture = 1, .source = DrawDecoySource()}
                         : Piece{.hole = i, .source = GetHoleRect(i).Origin()};
    Enter(pieces_[i]);
  }
}

void CMiniGameCatch::Calc() {
  RequestFullRedraw();
  // Pieces move before the click is looked at, so it is tested against the positions that Print
  // will draw next.
  for (Piece& piece : pieces_) {
    if (&piece != held_) Fly(piece);
  }
  if (!mouse_.IsClicked(kLeftButton)) return;
  if (held_) {
    Drop(mouse_.GetPosition());
  } else {
    PickUp(mouse_.GetPosition());
  }
}

void CMiniGameCatch::PickUp(Point at) {
  // Searched backwards, as the last piece drawn lies on top.
  const auto topmost = std::find_if(pieces_.rbegin(), pieces_.rend(), [at](const Piece& piece) {
    return piece.GetRect().Contains(at);
  });
  if (topmost == pieces_.rend()) return;
  // Points into pieces_, a fixed array whose elements stay where they are.
  held_ = &*topmost;
  Report(MiniGameEvent::kClick);
}

void CMiniGameCatch::Drop(Point at) {
  // While held, a piece keeps the position at which it was caught. Dropped beside the empty holes
  // or into a wrong one, it flies on from there and not from the mouse.
  Piece& piece = *std::exchange(held_, nullptr);
  const int hole = FindEmptyHole(at);
  if (hole == kNoHole) return;
  // Decoys end here too, since their kNoHole equals no hole found.
  if (hole != piece.hole) return Report(MiniGameEvent::kBad);

  filled_[hole] = true;
  // It flies on with its part of the picture until it next leaves the screen.
  piece.hole = kNoHole;
  Enter(piece);
  // The last hole reports no kGood, only the clearing.
  if (std::ranges::count(filled_, true) == kHoleCount) return SetCleared();
  Report(MiniGameEvent::kGood);
}

// The mouse position decides, not how far the piece overlaps the hole.
int CMiniGameCatch::FindEmptyHole(Point at) const {
  for (int hole = 0; hole < kHoleCount; ++hole) {
    if (!filled_[hole] && GetHoleRect(hole).Contains(at)) return hole;
  }
  return kNoHole;
}

void CMiniGameCatch::Print() {
  GetPicture(0).PutWhole({}, /*transparent=*/false);
  for (int hole = 0; hole < kHoleCount; ++hole) {
    if (!filled_[hole]) FillBoxTranslucent(GetHoleRect(hole), kHoleColor, kHolePercent);
  }
  for (const Piece& piece : pieces_) {
    if (&piece == held_) continue;
    const Rect source = Rect::At(piece.source, kPieceSize);
    GetPicture(piece.picture).PutOpaqueTranslucent(piece.position, source, kFlyingPercent);
  }
  // Drawn last and centred on the mouse, so that it covers the flying pieces.
  if (held_) {
    const Rect source = Rect::At(held_->source, kPieceSize);
    GetPicture(held_->picture).Put(mouse_.GetPosition() - kHalfPiece, source, false);
  }
}

}  // namespace hextale
