#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"

namespace hextale {

class CPicture;
class CTextPrinter;
struct ButtonCell;

/// A button drawn from a row of frames, one for each state. Until it is set up, it is neither drawn
/// nor hit. It borrows its picture, its cells and the printer.
class CImageButton {
 public:
  /// The mouse never takes a button out of kPressed or kDisabled: its screen does.
  enum class State { kIdle, kHover, kPressed, kDisabled };

  CImageButton() = default;
  /// `cell` is measured from the corner of `panel`, unless that is null.
  CImageButton(const CPicture& picture, const ButtonCell& cell, const ButtonCell* panel,
               const CTextPrinter& printer);

  void SetCaption(std::string_view caption, Point offset);

  State GetState() const { return state_; }
  bool IsPressed() const { return state_ == State::kPressed; }
  void SetState(State state);
  /// Makes it idle, or disabled.
  void SetUsable(bool usable) { SetState(usable ? State::kIdle : State::kDisabled); }
  /// Lets a pressed button come up again.
  void Unpress();

  Point GetPosition() const { return position_; }

  /// Only where the picture is solid; anywhere in the cell when the picture is missing.
  bool HitTest(Point point) const;

  /// Gives whether the mouse is on the button. Hovering begins and ends only when the mouse has
  /// moved, and a click presses only a hovered button.
  bool Update(Point mouse, bool moved, bool clicked);

  /// Unless forced, draws only after a change, and reports the rectangle. True when it drew.
  bool Draw(bool force = true);

 private:
  void DrawCaption() const;

  const CPicture* picture_ = nullptr;
  const ButtonCell* cell_ = nullptr;
  const CTextPrinter* printer_ = nullptr;
  Point position_;
  State state_ = State::kIdle;
  bool needsRedraw_ = true;
  std::string caption_;
  Point captionOffset_;
};

}  // namespace hextale
