#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/mode_base.h"
#include "media/graphics/picture.h"
#include "screens/extras/gallery_parts.h"
#include "widgets/page_printer.h"

namespace hextale {

/// Pages of thumbnails of one character's CGs or scenes, the entries. Only seen ones can be chosen.
class GalleryListScreen : public CModeBase {
 public:
  int Calc() override;
  void Print() override;

 protected:
  /// What sets one gallery's screen apart from the other's.
  struct Setup {
    int mode;
    int returnMode;
    std::string_view settingsName;
    std::string_view defaultBackground;
    std::string_view defaultTitles;
    std::string_view defaultPageFont;
    std::string_view pianoKey;
    int defaultBgm;
    bool coverCanBeOpaque;
    bool greyCanBeTransparent;
  };

  /// Whose list is shown.
  struct Contents {
    int chara = 0;
    int entryCount = 0;
    int percent = 0;
  };

  GalleryListScreen(CCommonGame& game, const Setup& setup);

  virtual bool IsSeen(int entry) const = 0;
  /// In the folder `sys`.
  virtual std::string GetThumbnailName(int entry) const = 0;
  /// Draws over the thumbnail of the cell at `at`.
  virtual void PrintCaption(int entry, Point at) const = 0;
  /// Called in each frame in which the mouse is followed. `settled` is false on a fresh page, where
  /// the mouse may be on an entry without having moved there.
  virtual void OnHover(int /*entry*/, bool /*changed*/, bool /*settled*/) {}
  /// Acts on the chosen entry; gives the result of Calc.
  virtual int Open(int entry) = 0;

  /// For Init. Shows that page or the nearest one.
  void Show(const Contents& contents, int page);
  int GetChara() const { return contents_.chara; }
  int GetPage() const { return page_; }
  int GetCellsPerPage() const { return static_cast<int>(thumbnails_.size()); }

 private:
  void ReadLayout();
  void ReadCursor();
  void ReadDecorations();

  int GetPageCount() const;
  /// The cells of this page that hold an entry.
  int GetCellCount() const;
  int GetEntry(int cell) const { return page_ * GetCellsPerPage() + cell; }
  int FindCellAt(Point point) const;
  void FollowMouse();

  void LoadPage(int page);
  void PrintPage() const;
  void PrintCell(int cell) const;
  void PrintDimmed(const CPicture& thumbnail, Point at) const;
  void PrintTitle() const;

  const Setup setup_;
  GalleryGrid grid_;
  Size cellSize_;
  Point thumbnailOffset_;
  bool thumbnailsTransparent_ = false;
  int unseenPercent_ = 0;  ///< 0 shows no thumbnail of an unseen entry, and less shows it grey.
  const CPicture* cover_ = nullptr;
  bool coverTransparent_ = true;
  GalleryCursor cursor_;
  Rect cursorArea_;  ///< Within a cell.
  CPicture titles_;  ///< Holds nothing unless the settings ask for a title.
  PercentDisplay percent_;
  std::optional<CPagePrinter> pagePrinter_;

  Contents contents_;
  int page_ = 0;
  std::vector<CPicture> thumbnails_;
  int settleFrames_ = 0;
  GalleryPick pick_{GalleryPick::Blink::kDarkFirst};
};

}  // namespace hextale
