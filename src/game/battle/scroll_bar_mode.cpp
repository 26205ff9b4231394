/*
 * Scrolls the unit list panel with two arrows and a draggable thumb. HitTest finds the part under
 * the mouse, Calc and OnClick turn it into a new first row for the panel, and Print draws from the
 * same fields. The panel owns the row: an arrow click derives the thumb's offset from it, while a
 * drag derives the row from the offset.
 */
#include "game/battle/scroll_bar_mode.h"

#include <algorithm>

#include "game/app/tactics_game.h"
#include "game/battle/battle_sounds.h"
#include "game/battle/map_view.h"
#include "game/data/battle_layout.h"
#include "game/screens/unit_list_panel_mode.h"

namespace hextale {
namespace {

/// Both ends count.
bool IsWithin(int value, int first, int length) {
  return value >= first && value <= first + length;
}

}  // namespace

CScrollBarMode::CScrollBarMode(CTacticsGame& game)
    : CButtonModeBase(game, kModeScrollBar, kScrollUpRow) {}

CUnitListPanelMode& CScrollBarMode::GetPanel() const {
  return *game_.GetModeAs<CUnitListPanelMode>(kModeUnitListPanel);
}

void CScrollBarMode::Init() {
  CButtonModeBase::Init();
  downArrow_ = Tables().buttonLayout.Find(kScrollDownRow);
  thumb_ = Tables().partsLayout.Find(kScrollThumbRow);
  part_ = Part::kNone;
  // Zeroed before the early return, so that IsInert keeps HitTest and Print away from a layout row
  // that is null.
  total_ = 0;
  if (!layout_ || !downArrow_ || !thumb_) return;
  total_ = GetPanel().GetMaxFirstRow();
  trackTop_ = layout_->y + layout_->h;
  trackLength_ = std::max(downArrow_->y - thumb_->h - trackTop_, 0);
  PlaceThumb();
}

void CScrollBarMode::End() {
  CButtonModeBase::End();
  downArrow_ = nullptr;
  thumb_ = nullptr;
  part_ = Part::kNone;
  trackTop_ = trackLength_ = thumbOffset_ = 0;
}

void CScrollBarMode::PlaceThumb() {
  thumbOffset_ = MulDiv(GetPanel().GetFirstRow(), trackLength_, total_);
}

bool CScrollBarMode::HitTest() {
  if (IsInert()) return false;
  // A held thumb stays held wherever the mouse goes, even outside the column.
  if (part_ == Part::kThumb && state_ == State::kPressed) return true;
  const Point mouse = mouse_.GetPosition();
  if (!IsWithin(mouse.x, layout_->x, layout_->w)) return false;
  part_ = FindPart(mouse.y);
  return part_ != Part::kNone;
}

CScrollBarMode::Part CScrollBarMode::FindPart(int y) const {
  // IsWithin counts both ends, so neighbours share a pixel and the order decides: with the up
  // arrow at y 100 and 16 high, 116 is also trackTop_ but goes to the arrow.
  if (IsWithin(y, layout_->y, layout_->h)) return Part::kUpArrow;
  if (IsWithin(y, downArrow_->y, downArrow_->h)) return Part::kDownArrow;
  if (!IsWithin(y, trackTop_, trackLength_ + thumb_->h)) return Part::kNone;
  return IsWithin(y, trackTop_ + thumbOffset_, thumb_->h) ? Part::kThumb : Part::kTrack;
}

int CScrollBarMode::Calc() {
  const bool dragging =
      state_ == State::kPressed && (part_ == Part::kThumb || part_ == Part::kTrack);
  if (!dragging) return CButtonModeBase::Calc();
  Drag();
  if (!IsDragging(mouse_)) state_ = State::kClicked;
  return kNoMode;
}

void CScrollBarMode::Drag() {
  // Centres the thumb on the mouse, so after a press on the track FindPart next reports kThumb.
  // With trackTop_ 116, a thumb 20 high and trackLength_ 200, a mouse at 226 gives offset 100; if
  // total_ is 10, that is row 5.
  thumbOffset_ = std::clamp(mouse_.GetPosition().y - trackTop_ - (thumb_->h >> 1), 0, trackLength_);
  GetPanel().SetFirstRow(MulDiv(thumbOffset_, total_, trackLength_));
}

void CScrollBarMode::OnClick() {
  // Drag has already scrolled for the thumb and the track.
  if (part_ != Part::kUpArrow && part_ != Part::kDownArrow) return;
  game_.PlaySystemSound(kBattleSoundScroll);
  const int row = GetPanel().GetFirstRow();
  if (part_ == Part::kUpArrow) {
    GetPanel().SetFirstRow(row - 1);
  } else if (row < total_) {
    GetPanel().SetFirstRow(row + 1);
  }
  PlaceThumb();
}

void CScrollBarMode::Print() {
  if (IsInert()) return;
  DrawArrow(*layout_, 0, Part::kUpArrow);
  DrawArrow(*downArrow_, downArrow_->srcX, Part::kDownArrow);
  pictures_.Get(PictureList::kBattleParts, thumb_)
      .Put({layout_->x, trackTop_ + thumbOffset_}, thumb_->GetSource(), /*transparent=*/true);
}

void CScrollBarMode::DrawArrow(const stButtonCood& arrow, int sourceX, Part part) const {
  // States beyond kPressed reuse its row of the sheet.
  const State look = part_ == part ? std::min(state_, State::kPressed) : State::kIdle;
  const Rect source{sourceX, static_cast<int>(look) * arrow.h, arrow.w, arrow.h};
  pictures_.Get(PictureList::kSystemButton, layout_)
      .Put(arrow.GetPosition(), source, /*transparent=*/true);
}

}  // namespace hextale
