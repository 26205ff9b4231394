#pragma once

#include <array>
#include <optional>

#include "media/text/text_printer.h"
#include "settings/settings_view.h"
#include "widgets/anime_counter.h"
#include "widgets/number_printer.h"

namespace hextale {

/// What a click on the slot would do, which its cursor shows.
enum class SlotCursor { kSave, kLoad, kOverwrite };
inline constexpr int kSlotCursorCount = 3;

/// How a slot of the save and load screens looks. Positions count from the slot's corner, and a
/// part that the settings leave out is absent or has no picture.
struct CSaveSlotLayout {
  struct Decal {
    const CPicture* picture = nullptr;
    Point at;
  };

  struct Digits {
    CNumberPrinter::Setup font;
    Point at;
  };

  /// A picture for the special number.
  struct AddedPicture {
    Decal decal;
    Size cell;
    bool needsLimit = false;
    std::optional<int> cellsPerRow;  ///< For a sheet, of which the number picks a cell.
  };

  struct Comment {
    Point at;
    TextStyle style;
  };

  enum CursorStyle : int { kBoxCursor, kPictureCursor, kAnimatedCursor };

  /// The first column of the sheet is for before the click and the second for after it.
  struct CursorAnimation {
    const CPicture* sheet = nullptr;
    AnimeSetup waiting;
    AnimeSetup clicked;
  };

  struct Cursor {
    int style = kBoxCursor;
    Rect area;
    Rgb color;
    int percent = 0;
    const CPicture* picture = nullptr;
    std::array<CursorAnimation, kSlotCursorCount> animations;
  };

  explicit CSaveSlotLayout(const CSettingsView& settings);

  Size size;
  Decal base;
  Rect thumbnail;
  bool thumbnailAsLuminosity;

  std::optional<Digits> saveTime;
  bool printsGameYear;
  bool printsGameDate;
  std::optional<Digits> gameTime;

  int specialNumberLimit;  ///< The least special number that shows.
  std::optional<Digits> specialNumber;
  std::optional<AddedPicture> addedPicture;
  std::optional<Comment> comment;

  Decal errorMark;  ///< For a file that is newer than the program.
  Decal badMark;    ///< For one that cannot be loaded.
  Decal oldMark;
  Cursor cursor;
};

}  // namespace hextale
