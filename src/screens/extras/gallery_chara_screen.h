#pragma once

#include <string_view>
#include <vector>

#include "core/engine/mode_base.h"
#include "screens/extras/gallery_parts.h"

namespace hextale {

/// The first screen of a gallery: an item for each character, with how much of it the player has
/// seen. A click opens that character's list.
class GalleryCharaScreen : public CModeBase {
 public:
  void Init() override;
  int Calc() override;
  void Print() override;

 protected:
  /// What the sheet of cells holds.
  enum PictureMode { kNoCells, kNormalCells, kLitCells, kNormalAndLitCells };

  /// What sets one gallery's screen apart from the other's.
  struct Setup {
    int mode;
    int listMode;
    std::string_view settingsName;
    std::string_view defaultBackground;
    std::string_view sheetKey;
    std::string_view defaultSheet;
    Size defaultItemSize;
    int highestCursorMode;  ///< Those from 2 up to this one all mean a picture.
    bool showsTotalOverBackScript;
    int charaCount;
  };

  GalleryCharaScreen(CCommonGame& game, const Setup& setup);

  virtual int GetTotalPercent() const = 0;
  virtual int GetCharaPercent(int chara) const = 0;
  /// Tells the list screen whom to show.
  virtual void SelectChara(int chara) = 0;
  /// Draws what becomes part of the background at each entry.
  virtual void PrintFixedPart(int chara);
  /// Draws over the item's cell and percentage, under the cursor.
  virtual void PrintLitExtras(int /*chara*/) {}

  /// With `customPrintFlag`, moves these items, counted from 1, to places of their own.
  void ReadCustomPositions(int first, int last);
  int GetCharaCount() const { return setup_.charaCount; }
  bool HasLitCells() const {
    return pictureMode_ == kLitCells || pictureMode_ == kNormalAndLitCells;
  }
  void PrintCharaPercent(int chara) const;

  GalleryGrid grid_;
  std::vector<Point> positions_;

 private:
  void ReadLayout();
  void ReadCursor();
  void ReadPercentDisplays();

  Rect GetItemRect(int chara) const { return Rect::At(positions_[chara], itemSize_); }
  Rect GetCell(int chara, bool lit) const;
  int FindItemAt(Point point) const;
  int OpenList();
  void PrintTotalPercent() const { totalPercent_.Print(GetTotalPercent()); }
  void PrintCell(int chara, bool lit) const;
  void PrintItem(int chara, bool lit);

  const Setup setup_;
  int pictureMode_ = kNoCells;
  bool hitsByShape_ = false;
  Size itemSize_;
  GalleryGrid sheet_;
  GalleryCursor cursor_;
  PercentDisplay totalPercent_;
  PercentDisplay charaPercent_;
  GalleryPick pick_{GalleryPick::Blink::kLitFirst};
};

}  // namespace hextale
