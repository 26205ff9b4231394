/*
 * Runs a one-button overlay as a state machine driven by focus and the left mouse button. Init
 * looks up the layout row, Calc moves at most one state per call, and Print draws the frame of the
 * state reached, until End drops the layout.
 */
#include "game/modes/button_mode_base.h"

#include "game/modes/game_pictures.h"

namespace hextale {

CButtonModeBase::CButtonModeBase(CTacticsGame& game, GameModeNumber number, int layoutRow)
    : CGameModeBase(game, number), layoutRow_(layoutRow) {}

void CButtonModeBase::Init() {
  CGameModeBase::Init();
  layout_ = Tables().buttonLayout.Find(layoutRow_);
  state_ = State::kIdle;
}

void CButtonModeBase::End() {
  CGameModeBase::End();
  layout_ = nullptr;
  state_ = State::kIdle;
}

int CButtonModeBase::Calc() {
  if (IsInert()) return kNoMode;
  switch (state_) {
    case State::kIdle:
      if (IsFocused()) state_ = State::kFocused;
      break;
    case State::kFocused:
      if (!IsFocused()) {
        state_ = State::kIdle;
      } else if (mouse_.IsClicked(kLeftButton)) {
        state_ = State::kPressed;
      }
      break;
    case State::kPressed:
      // Losing the focus here cancels the click; once in kClicked, the focus is not asked about
      // again.
      state_ = IsFocused() ? State::kClicked : State::kIdle;
      break;
    case State::kClicked:
      OnClick();
      state_ = State::kIdle;
      break;
  }
  return kNoMode;
}

void CButtonModeBase::Print() {
  if (!layout_) return;
  pictures_.Get(PictureList::kSystemButton, layout_)
      .Put(layout_->GetPosition(), GetFrameSource(), /*transparent=*/true);
}

bool CButtonModeBase::HitTest() { return layout_ && layout_->IsHitAt(mouse_.GetPosition()); }

Rect CButtonModeBase::GetFrameSource() const {
  // The frames lie side by side: with a width of 40, kPressed (2) reads from x = 80.
  return {layout_->w * GetFrame(), 0, layout_->w, layout_->h};
}

}  // namespace hextale
