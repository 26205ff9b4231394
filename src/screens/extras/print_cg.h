#pragma once

#include <optional>
#include <string>

#include "core/engine/mode_base.h"
#include "screens/extras/cg_scroll.h"

namespace hextale {

struct CgAxis;

/// The viewer: the chosen CG at full size, made of pieces that it loads into the layers' pictures.
/// A large one scrolls by itself and can be dragged with Ctrl; clicks and the wheel step through
/// the character's seen CGs.
class PrintCG : public CModeBase {
 public:
  explicit PrintCG(CCommonGame& game);

  void Init() override { Load(); }
  int Calc() override;
  void Print() override;

 private:
  bool FadesInFromColor() const override;

  void Load();
  void LoadPieces(const std::string& path);
  void LoadBackdrop();
  CPicture& GetPiece(int column, int row);
  Size GetTotalSize();
  CgScroll MakeScroll(char letter, const CgAxis& axis, int overhang) const;

  /// +1 when the player asks for the next CG, -1 for the previous one, else 0.
  int GetRequestedStep() const;
  bool IsDragClick() const;
  void CalcDrag();
  /// Moves to the next or the previous seen CG, if there is another.
  void Step(int step);

  Size pieces_{1, 1};  ///< Across and down.
  bool transparent_ = false;
  bool hasBackdropPicture_ = false;
  CgScroll horizontal_;
  CgScroll vertical_;
  std::optional<Point> dragMouse_;  ///< During a drag: where the mouse last was.
};

}  // namespace hextale
