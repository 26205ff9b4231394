/*
 * Shows one picture, cut into a grid of pieces, over a colour or a backdrop picture, and moves a
 * view across it. Load reads the chosen item, fills the layers' pictures with its pieces, then
 * measures them to build one scroll for each axis, so the loading has to come first. Calc handles
 * leaving, then dragging, then a step to another CG, and lets the scrolls advance only when none
 * of these ended the frame. A step runs Load again, so what depends on the picture is rebuilt.
 * Print draws nothing unless a full redraw was requested, so code that moves the view must request
 * one.
 */
#include "screens/extras/print_cg.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/engine/cg_item.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture.h"
#include "media/graphics/primitives.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

/// What is behind a transparent CG.
enum Backdrop { kColor, kOnePicture, kPicturePerChara };

}  // namespace

PrintCG::PrintCG(CCommonGame& game) : CModeBase(game, kModePrintCg) {
  LoadSettings("PrintCG");
  returnMode_ = settings_.GetInt("backMode", kModeSelectCg);
  ReadBgmSettings();
  ReadFadeSettings();
}

// Here a cross-fade starts from the list, and it is the first transition that has the colour.
bool PrintCG::FadesInFromColor() const { return fades_.enter.type == 1; }

void PrintCG::Load() {
  const GalleryChoice& choice = game_.GetGalleryChoice();
  const CgItem item = game_.GetCgListItem(choice.cgChara, choice.cgNumber);
  // Each piece takes a layer, so the grid may not have more cells than there are layers. The width
  // is settled first and limits the height: were there 16 layers, 3 across would leave at most 5
  // down. The lower bound of 1 also keeps the division from dividing by zero.
  pieces_.w = std::clamp(item.horizontal.pieces, 1, kLayerCount);
  pieces_.h = std::clamp(item.vertical.pieces, 1, kLayerCount / pieces_.w);
  LoadPieces(GetCategoryPicturePath(item.name));
  LoadBackdrop();
  const Size total = GetTotalSize();
  // The overhang is what does not fit on the screen, and it is negative for a picture smaller than
  // the screen.
  horizontal_ = MakeScroll('X', item.horizontal, total.w - kScreenWidth);
  vertical_ = MakeScroll('Y', item.vertical, total.h - kScreenHeight);
  // A drag does not carry over to the new picture; it takes another click with Ctrl to start one.
  dragMouse_.reset();
  RequestFullRedraw();
}

void PrintCG::LoadPieces(const std::string& path) {
  transparent_ = path.starts_with("ta\\");
  for (int i = 0; i < pieces_.w * pieces_.h; ++i) {
    CPicture& piece = game_.GetLayerPicture(i);
    // The first piece has the bare name and the rest count from 2, as in name, name_2, name_3. A
    // piece that fails to load is released, so that the layer does not go on showing a piece of
    // the CG before.
    if (!piece.Load(i == 0 ? path : fmt::format("{}_{}", path, i + 1))) piece.Release();
  }
}

void PrintCG::LoadBackdrop() {
  const int backdrop = settings_.GetInt("taBGFlag", kColor);
  // Cleared before the early return, or an opaque CG would keep the backdrop of a transparent one
  // shown before it. It also stays false when the load fails, which leaves just the colour.
  hasBackdropPicture_ = false;
  if (!transparent_ || backdrop == kColor) return;
  const std::string key =
      backdrop == kPicturePerChara
          ? fmt::format("taBGCharaFileName{}", game_.GetGalleryChoice().cgChara + 1)
          : "taBGFileName";
  hasBackdropPicture_ = commonBack_.Load("bg\\" + settings_.GetString(key, "bg_cgcharaback"));
}

CPicture& PrintCG::GetPiece(int column, int row) {
  // Pieces are numbered row by row: with 3 across, column 1 of row 2 is layer 7.
  return game_.GetLayerPicture(row * pieces_.w + column);
}

Size PrintCG::GetTotalSize() {
  Size total;
  // The first row gives the width and the first column the height, each piece with its own size,
  // so the last ones may be smaller.
  for (int column = 0; column < pieces_.w; ++column) total.w += GetPiece(column, 0).GetWidth();
  for (int row = 0; row < pieces_.h; ++row) total.h += GetPiece(0, row).GetHeight();
  return total;
}

CgScroll PrintCG::MakeScroll(char letter, const CgAxis& axis, int overhang) const {
  const auto setting = [&](const char* key, int fallback) {
    return settings_.GetInt(fmt::format("{}{}", key, letter), fallback);
  };
  // The item's own value wins where it has one. A direction of -1, a time below 1 or a negative
  // wait means that the settings decide, while a wait of 0 is a value in its own right.
  const int direction = axis.direction != -1 ? axis.direction : setting("scrollDirection", 0);
  return CgScroll({.overhang = overhang,
                   .forwards = direction != 0,
                   .time = axis.scrollTime >= 1 ? axis.scrollTime : setting("scrollTime", 30),
                   .wait = axis.wait >= 0 ? axis.wait : setting("scrollWait", 10)});
}

int PrintCG::Calc() {
  if (mouse_.IsClicked(kRightButton)) {
    // The setting counts sounds from 1 so that 0 can mean silence; the default 2 plays system
    // sound 1.
    if (const int sound = settings_.GetInt("backSound", 2); sound > 0)
      game_.PlaySystemSe(sound - 1);
    return ExitMode(returnMode_);
  }
  CalcDrag();
  // Asking for another CG holds the scroll, also when there is none to step to: holding the
  // middle button on the only CG seen keeps the view where it is.
  if (const int step = GetRequestedStep(); step != 0) {
    Step(step);
    return kNoMode;
  }
  // Asked before the advance, so that the step which ends a scroll is still drawn.
  if (horizontal_.IsScrolling() || vertical_.IsScrolling()) RequestFullRedraw();
  horizontal_.Advance();
  vertical_.Advance();
  return kNoMode;
}

int PrintCG::GetRequestedStep() const {
  const bool clicked = mouse_.IsClicked(kLeftButton) && !IsDragClick();
  // The wheel's sign is turned round, so a positive wheel goes back. The result can be larger than
  // 1, but Step looks only at its sign and moves by one CG.
  return clicked || mouse_.IsHeld(kMiddleButton) ? 1 : -mouse_.GetWheel();
}

bool PrintCG::IsDragClick() const {
  return mouse_.IsClicked(kLeftButton) && input_.keys.CheckKey(kKeyCtrl, /*pressed=*/false);
}

void PrintCG::CalcDrag() {
  const Point mouse = mouse_.GetPosition();
  // Ctrl matters only at the click; after that the drag lasts as long as the button is held. A
  // button held without such a click leaves dragMouse_ empty, and nothing moves.
  if (IsDragClick()) {
    horizontal_.Stop();
    vertical_.Stop();
    dragMouse_ = mouse;
  } else if (!mouse_.IsHeld(kLeftButton)) {
    dragMouse_.reset();
  } else if (dragMouse_) {
    // The old place minus the new one: a mouse that goes left from 100 to 90 gives 10.
    horizontal_.Drag(dragMouse_->x - mouse.x);
    vertical_.Drag(dragMouse_->y - mouse.y);
    dragMouse_ = mouse;
    RequestFullRedraw();
  }
}

void PrintCG::Step(int step) {
  const int shown = game_.GetGalleryChoice().cgNumber;
  // The number on show is copied before the selection is asked to move. Getting the same number
  // back means there is no other seen CG, so there is no sound and no reload.
  if ((step > 0 ? game_.SelectNextSeenCg() : game_.SelectPrevSeenCg()) == shown) return;
  game_.PlaySettingSound(settings_.GetInt(step > 0 ? "nextSound" : "prevSound", 3));
  Load();
}

void PrintCG::Print() {
  if (!IsFullRedraw()) return;
  // An opaque CG gets the colour too, because it need not cover the screen.
  FillBox(kScreenRect, settings_.GetRgb("taBGColor*"));
  if (hasBackdropPicture_) commonBack_.PutWhole({}, /*transparent=*/false);
  // The first piece sets the spacing for the whole grid. With pieces 800 wide and a view offset of
  // 300, column 2 is drawn at 1600 - 300 = 1300.
  const Size pitch = GetPiece(0, 0).GetSize();
  const Point view{horizontal_.GetOffset(), vertical_.GetOffset()};
  for (int row = 0; row < pieces_.h; ++row) {
    for (int column = 0; column < pieces_.w; ++column) {
      GetPiece(column, row).PutWhole(Point{column * pitch.w, row * pitch.h} - view, transparent_);
    }
  }
}

}  // namespace hextale
