#pragma once

#include <optional>
#include <string>

#include "core/save/save_slot_layout.h"
#include "core/save/saved_game.h"
#include "media/graphics/picture.h"

namespace hextale {

class CCommonGame;

/// One cell of the save and load screens. It shows a save file, writes it and loads it.
class CSaveSlot {
 public:
  /// With a `background`, the slot erases its last drawing from that screen-sized picture.
  CSaveSlot(CCommonGame& game, Point position, const CPicture* background);

  // The file (save_slot.cpp)

  /// Has the slot show that file.
  void ReadSummary(int number);
  /// Whether there is a file, even a damaged one, that a save would replace.
  bool HasData() const { return summary_ || damaged_; }
  bool IsLoadable() const;

  /// After a failure, which a box reports, the file is as it was.
  bool Save(int number);
  /// After a failure, which a box reports, the game is as it was. ResumeAfterLoad follows a
  /// success.
  bool Load(int number);

  // The picture (save_slot_print.cpp)

  bool HitTest(Point point) const { return GetArea().Contains(point); }
  void ResetAnimations();
  /// `step` counts the frames since the slot was clicked, and is 0 before that.
  void Print(std::optional<SlotCursor> cursor, int step);

 private:
  struct Summary {
    SaveVersion version;
    LocalTime saveTime;
    int specialNumber;
    int gameYear;
    int gameDate;
    std::string title;
  };

  struct CursorAnimations {
    CAnimeCounter waiting;
    CAnimeCounter clicked;
  };

  Rect GetArea() const { return Rect::At(position_, layout_.size); }
  void PrintDecal(const CSaveSlotLayout::Decal& decal) const;
  void PrintSummary() const;
  void PrintSpecialNumber() const;
  void PrintSaveTime() const;
  void PrintGameTime() const;
  void PrintVersionMark() const;
  void PrintCursor(SlotCursor kind, int step);

  CCommonGame& game_;
  const CSaveSlotLayout& layout_;
  Point position_;
  const CPicture* background_;
  int yearVariable_;
  int dateVariable_;

  std::optional<Summary> summary_;
  bool damaged_ = false;
  CPicture thumbnail_;
  std::array<CursorAnimations, kSlotCursorCount> animations_;
};

}  // namespace hextale
