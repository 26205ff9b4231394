// What the screens of the CG gallery and the scene gallery are all made of.
#pragma once

#include <optional>

#include "base/color.h"
#include "base/geometry.h"
#include "widgets/number_printer.h"

namespace hextale {

class CPicture;

inline constexpr int kNoGalleryItem = -1;
inline constexpr Size kGalleryDigitSize{16, 22};

/// Places in rows, on the screen or in a sheet of cells.
struct GalleryGrid {
  Point origin;
  Point step;
  int columns = 1;  ///< At least 1.

  Point At(int column, int row) const { return origin + Point{column * step.x, row * step.y}; }
  Point At(int index) const { return At(index % columns, index / columns); }
};

/// The mark on the item under the mouse.
struct GalleryCursor {
  enum Mode { kNone, kBox, kPicture };
  enum PrintType { kTransparent, kTranslucent, kAdditive };

  /// Stays within `area`.
  void Print(const Rect& area) const;

  int mode = kNone;
  Rgb color;
  int percent = 0;
  const CPicture* picture = nullptr;  ///< Needed for kPicture.
  int printType = kTransparent;
};

/// A completion figure of three places, perhaps with its sign. By default it prints nothing.
class PercentDisplay {
 public:
  PercentDisplay() = default;
  PercentDisplay(const CPicture& font, Point position, Size digitSize, int advance, bool withSign);

  void Print(int percent, Point offset = {}) const;

 private:
  std::optional<CNumberPrinter> printer_;
  Point position_;
  bool withSign_ = false;
};

/// The item under the mouse. Once chosen it blinks for a while, and then the screen acts on it.
class GalleryPick {
 public:
  enum class Blink { kLitFirst, kDarkFirst };

  explicit GalleryPick(Blink blink) : blink_(blink) {}

  int GetItem() const { return item_; }
  /// Also gives up a choice. True when the item is another than before.
  bool Hover(int item);

  void Choose();
  bool IsBlinking() const { return countdown_.value_or(0) > 0; }
  /// One frame of the blinking; true when it was the last.
  bool CountDown() { return --*countdown_ == 0; }

  bool IsLit(int item) const { return item == GetLitItem(); }
  /// Whether the item has to be drawn in this frame.
  bool NeedsPrint(int item) const;
  void MarkPrinted() { printedLit_ = GetLitItem(); }

 private:
  int GetLitItem() const;

  Blink blink_;
  int item_ = kNoGalleryItem;
  std::optional<int> countdown_;
  int printedLit_ = kNoGalleryItem;
};

}  // namespace hextale
