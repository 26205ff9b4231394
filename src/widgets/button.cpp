/*
 * Runs a clickable button: Calc turns a frame of input into a state and a code, and Print draws
 * the pattern of that state and moves its animation on. A push leads to kButtonPushed, in which an
 * enabled button ignores input and, once the click time is over, reports its decision on every
 * call until Reset or Idle. The offset, zoom and reveal drawings show the first pattern instead
 * and rewind the animation, so a later Print starts from its beginning.
 */
#include "widgets/button.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kOpaqueMode = 0;
constexpr int kCrossFadeMode = 2;

Point Transposed(Point p) { return {p.y, p.x}; }
Size Transposed(Size s) { return {s.h, s.w}; }

/// The place of a pattern in a sheet whose patterns run down the columns.
Point FindPatternDownwards(Point first, int pattern, Size cell, Size sheet) {
  // At least 1, since it is a divisor below; 64 bits keep a large pattern number from overflowing
  // before Saturate.
  const int64_t height = std::max(cell.h, 1);
  const int64_t sheetHeight = std::max<int64_t>(sheet.h, height);
  const int64_t y = first.y + pattern * height;
  const int64_t overhang = y + height - sheetHeight;
  if (overhang <= 0) return {first.x, Saturate(y)};
  const int64_t rows = sheetHeight / height;
  // Counts the cells past the end of the first column. With cells of 50 x 20, a sheet 60 high and
  // a start at 0, 0, pattern 4 has y = 80 and overhang 40, so beyond is 39 / 20 = 1 and the place
  // is 50, 20. Later columns start at the top of the sheet, whatever first.y is.
  const int64_t beyond = (overhang - 1) / height;
  return {Saturate(first.x + std::max(cell.w, 1) * (beyond / rows + 1)),
          Saturate(beyond % rows * height)};
}

/// The part of a cell that shows, and where in the button it goes.
Placement Reveal(ButtonReveal reveal, int percent, Size size) {
  const auto [w, h] = size;
  // At 25 percent a button 40 high hides 30 rows. Sliding from the top puts the cell's lowest 10
  // rows at the button's top edge; opening vertically shows rows 15 to 24 in their own place.
  const int hiddenX = MulDiv(100 - percent, w, 100);
  const int hiddenY = MulDiv(100 - percent, h, 100);
  const int sideX = hiddenX / 2;
  const int sideY = hiddenY / 2;
  switch (reveal) {
    case ButtonReveal::kSlideFromTop:
      return {{}, {0, hiddenY, w, h - hiddenY}};
    case ButtonReveal::kSlideFromBottom:
      return {{0, hiddenY}, {0, 0, w, h - hiddenY}};
    case ButtonReveal::kSlideFromLeft:
      return {{}, {hiddenX, 0, w - hiddenX, h}};
    case ButtonReveal::kSlideFromRight:
      return {{hiddenX, 0}, {0, 0, w - hiddenX, h}};
    case ButtonReveal::kOpenVertical:
      return {{0, sideY}, {0, sideY, w, h - 2 * sideY}};
    case ButtonReveal::kOpenHorizontal:
      return {{sideX, 0}, {sideX, 0, w - 2 * sideX, h}};
  }
  return {};
}

}  // namespace

CButton::CButton(CButtonSetup setup, const CPicture* background)
    : setup_(std::move(setup)), background_(background) {
  for (int state = 0; state < kButtonStateCount; ++state) {
    anime_[state] = CAnimeCounter(setup_.anime[state]);
  }
}

CButton::CButton(const CSettingsView& settings, std::string_view name, const CPicture* background)
    : CButton(CButtonSetup(settings, name), background) {}

void CButton::SetEnable(bool enabled) {
  enabled_ = enabled;
  if (!enabled) state_ = kButtonDisabled;
}

void CButton::LoadPicture(std::string_view name) {
  if (!picture_) {
    ownPicture_ = std::make_shared<CPicture>();
    picture_ = ownPicture_.get();
  }
  // A lent picture may still hold another button's sheet.
  if (!LoadSysPicture(*picture_, name)) picture_->Release();
}

void CButton::Reset() {
  state_ = GetRestingState();
  stateCounter_ = 0;
  left_ = false;
  ResetAnime();
}

void CButton::ResetAnime() {
  for (CAnimeCounter& anime : anime_) anime.SetCount(0);
}

void CButton::SetState(ButtonState state) {
  state_ = state;
  for (int other = 0; other < kButtonStateCount; ++other) {
    // The animation of `state` itself is left running: Calc and Idle may set the same state in
    // every frame, and a rewind would hold it at its first pattern.
    if (other != state) anime_[other].SetCount(0);
  }
}

void CButton::Idle() {
  if (exists_) SetState(GetRestingState());
}

ButtonCode CButton::Calc(const CInputContext& input) {
  if (!exists_) return ButtonCode::kNone;
  if (!enabled_) {
    SetState(kButtonDisabled);
    // A disabled button still answers a trigger, but with no more than a sound.
    return MakeSoundCode(IsTriggered(input), setup_.badSound);
  }
  if (state_ == kButtonPushed) {
    // With a click time of 3, the push reports kClicked, the next two calls kPushing, and the
    // third and later ones kDecided.
    const bool over = ++stateCounter_ >= setup_.clickTime;
    return MakeCode(over ? ButtonCodeKind::kDecided : ButtonCodeKind::kPushing, 0);
  }
  return IsTriggered(input) ? Push() : FollowMouse(IsMouseOn(input));
}

ButtonCode CButton::Push() {
  SetState(kButtonPushed);
  stateCounter_ = 0;
  // Without a click time the decision comes in the same frame as the push.
  return MakeCode(setup_.clickTime > 0 ? ButtonCodeKind::kClicked : ButtonCodeKind::kDecided,
                  setup_.clickSound);
}

ButtonCode CButton::FollowMouse(bool on) {
  ++stateCounter_;
  if (state_ == kButtonNormal) {
    // The counter also runs after a Reset, so left_ holds the sound back until the mouse has
    // really left. Testing for equality plays it once.
    if (!on) return MakeSoundCode(left_ && stateCounter_ == setup_.exitWait, setup_.exitSound);
    SetState(kButtonCursorOn);
    stateCounter_ = 0;
    // A wait of 0 sends the sound along with this code; the counter is 1 or more on later frames,
    // so it isn't repeated there.
    return MakeCode(ButtonCodeKind::kCursorIn, setup_.enterWait == 0 ? setup_.enterSound : 0);
  }
  if (state_ == kButtonCursorOn) {
    // If the mouse leaves before the wait is over, the enter sound is dropped.
    if (on) return MakeSoundCode(stateCounter_ == setup_.enterWait, setup_.enterSound);
    SetState(kButtonNormal);
    stateCounter_ = 0;
    left_ = true;
    return MakeCode(ButtonCodeKind::kCursorOut, setup_.exitWait == 0 ? setup_.exitSound : 0);
  }
  // A button enabled again is still in kButtonDisabled, so the mouse alone changes nothing until
  // Reset, Idle or a push.
  return ButtonCode::kNone;
}

ButtonCode CButton::MakeCode(ButtonCodeKind kind, int sound) const {
  return MakeButtonCode(kind, sound, kind == ButtonCodeKind::kDecided ? 0 : -1, setup_.volumeType);
}

ButtonCode CButton::MakeSoundCode(bool due, int sound) const {
  return due && sound > 0 ? MakeCode(ButtonCodeKind::kSoundOnly, sound) : ButtonCode::kNone;
}

bool CButton::IsMouseOn(const CInputContext& input) const {
  const Point inArea = input.mouse.GetPosition() - setup_.position - setup_.checkDelta;
  if (!Rect::At({}, setup_.checkSize).Contains(inArea)) return false;
  // An opaque button reacts on its whole check area; in other modes the picture must also be hit,
  // so without one the mouse is never on it.
  if (setup_.printMode == kOpaqueMode) return true;
  return picture_ && picture_->HitTest(inArea + setup_.checkPic, setup_.checkPic);
}

bool CButton::IsTriggered(const CInputContext& input) const {
  // Right click, wheel and keys work wherever the mouse is; the left click needs it on the button.
  if (setup_.isCancelButton && input.mouse.IsClicked(kRightButton)) return true;
  const int wheel = setup_.upDownReverse ? -input.mouse.GetWheel() : input.mouse.GetWheel();
  if ((setup_.isUpButton && wheel > 0) || (setup_.isDownButton && wheel < 0)) return true;
  if (input.mouse.IsClicked(kLeftButton) && IsMouseOn(input)) return true;
  return std::ranges::any_of(setup_.accelKeys,
                             [&](int key) { return key > 0 && input.keys.CheckKey(key, false); });
}

Point CButton::GetPatternSource(ButtonState state, int pattern) const {
  const Point first = setup_.picSrc[state];
  const Size sheet = picture_ ? picture_->GetSize() : Size{1, 1};
  if (!setup_.patternsRunRight) return FindPatternDownwards(first, pattern, setup_.size, sheet);
  // Swapping x and y lets the same search run along rows: a pattern past the right edge goes on in
  // the next row.
  return Transposed(
      FindPatternDownwards(Transposed(first), pattern, Transposed(setup_.size), Transposed(sheet)));
}

void CButton::Print() {
  if (!picture_) return;
  PrepareArea(GetRect(), background_);
  CAnimeCounter& anime = anime_[state_];
  const Point current = GetPatternSource(state_, anime.GetPattern());
  const Point next = GetPatternSource(state_, anime.GetNextPattern());
  if (setup_.printMode >= kCrossFadeMode) {
    PutFadingPatterns(*picture_, setup_.position, Rect::At(current, setup_.size), next,
                      anime.GetPercent());
  } else {
    // Without blending, the next pattern shows once the weight has rounded down to 0, as in the
    // last frame of a fading animation of speed 200: 100 / 200 = 0.
    picture_->Put(setup_.position, Rect::At(anime.GetPercent() == 0 ? next : current, setup_.size),
                  setup_.printMode != kOpaqueMode);
  }
  // Time passes by drawing, so the animation stands still while the button isn't printed.
  anime.Advance();
}

Rect CButton::RewindToFirstPattern() {
  anime_[state_].SetCount(0);
  return Rect::At(GetPatternSource(state_, 0), setup_.size);
}

void CButton::PrintOffset(Point offset, int alpha) {
  if (!picture_) return;
  // Moves the drawing alone; the area that reacts to the mouse stays at the set position.
  const Rect area = GetRect().Moved(offset);
  AddUpdateRect(area);
  PutWithAlpha(*picture_, area.Origin(), RewindToFirstPattern(), alpha);
}

void CButton::PrintZoom(int percentX, int percentY, int alpha) {
  const Rect cell = RewindToFirstPattern();
  const Point middle{cell.w / 2, cell.h / 2};
  // Half the zoomed size, so the picture grows from its centre: 100 x 40 at 50 percent gives a
  // reach of 25, 10 and an area of 50 x 20. An odd size loses a pixel, as 101 wide becomes 100 at
  // full zoom.
  const Point reach{MulDiv(percentX, middle.x, 100), MulDiv(percentY, middle.y, 100)};
  const Rect area = Rect::At(setup_.position + middle - reach, {2 * reach.x, 2 * reach.y});
  if (!picture_ || area.IsEmpty()) return;
  AddUpdateRect(area);
  picture_->PutStretch(area, cell, alpha, true);
}

void CButton::PrintReveal(ButtonReveal reveal, int percent) {
  const Rect cell = RewindToFirstPattern();
  const Placement part = Reveal(reveal, percent, setup_.size);
  if (!picture_ || part.source.IsEmpty()) return;
  const Point at = setup_.position + part.at;
  AddUpdateRect(Rect::At(at, part.source.GetSize()));
  // The part is measured from the corner of the cell, so it is moved to where the cell lies in the
  // sheet.
  picture_->Put(at, part.source.Moved(cell.Origin()), true);
}

}  // namespace hextale
