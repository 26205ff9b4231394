#pragma once

#include <array>
#include <span>

#include "base/geometry.h"
#include "screens/minigames/mini_game.h"

namespace hextale {

/// Nine pieces of a picture fly about among decoys, to be caught and dropped into their holes.
class CMiniGameCatch : public CMiniGame {
 public:
  static constexpr int kHoleCount = 9;
  static constexpr int kNoHole = -1;

  struct Piece {
    int hole = kNoHole;  ///< Where it belongs.
    int picture = 0;
    Point source;
    Point position;
    Point velocity;

    Rect GetRect() const;
  };

  using CMiniGame::CMiniGame;

  void Calc() override;
  void Print() override;

  static Rect GetHoleRect(int hole);
  /// From the bottom to the top.
  std::span<const Piece> GetPieces() const { return pieces_; }
  /// Null for none.
  const Piece* GetHeldPiece() const { return held_; }

 private:
  void Start() override;
  void PickUp(Point at);
  void Drop(Point at);
  int FindEmptyHole(Point at) const;

  std::array<Piece, 2 * kHoleCount> pieces_;
  std::array<bool, kHoleCount> filled_{};
  Piece* held_ = nullptr;
};

}  // namespace hextale
