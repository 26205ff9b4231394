#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "input/input_context.h"
#include "widgets/anime_counter.h"
#include "widgets/button_code.h"
#include "widgets/button_setup.h"

namespace hextale {

/// The ways in which a button can be uncovered, numbered as the menu settings number them.
enum class ButtonReveal {
  kSlideFromTop,
  kSlideFromBottom,
  kSlideFromLeft,
  kSlideFromRight,
  kOpenVertical,
  kOpenHorizontal,
};

/// The one clickable control: a cell of a sheet of patterns, with an animation for each state.
/// Once pushed it stays so, and goes on reporting its decision, until it is reset.
class CButton {
 public:
  /// With a `background`, the button erases its last drawing from that screen-sized picture.
  explicit CButton(CButtonSetup setup, const CPicture* background = nullptr);
  CButton(const CSettingsView& settings, std::string_view name,
          const CPicture* background = nullptr);

  const CButtonSetup& GetSetup() const { return setup_; }
  ButtonState GetState() const { return state_; }

  Point GetPosition() const { return setup_.position; }
  void SetPosition(Point position) { setup_.position = position; }
  Size GetSize() const { return setup_.size; }
  Rect GetRect() const { return Rect::At(setup_.position, setup_.size); }

  /// A button that does not exist takes no input, and its group does not draw it.
  bool Exists() const { return exists_; }
  void SetExist(bool exists) { exists_ = exists; }
  /// A button that is enabled again looks disabled until it is reset or triggered.
  void SetEnable(bool enabled);

  void SetRightClickTrigger() { setup_.isCancelButton = true; }
  void AddAccelKey(int key) { setup_.AddAccelKey(key); }

  void SetBackground(const CPicture* background) { background_ = background; }
  /// Lends the button the picture that holds its sheet, or into which it is to be loaded.
  void SetPicture(CPicture* picture) { picture_ = picture; }
  CPicture* GetPicture() const { return picture_; }
  const std::string& GetPictureName() const { return setup_.fileName; }
  /// Loads its sheet, or another from `sys`. A button that was lent no picture makes its own.
  void LoadPicture() { LoadPicture(setup_.fileName); }
  void LoadPicture(std::string_view name);

  void Reset();
  /// One frame of input. A decision carries the value 0.
  ButtonCode Calc(const CInputContext& input);
  /// One frame without input, in which the button falls back to rest.
  void Idle();

  bool IsMouseOn(const CInputContext& input) const;
  bool IsTriggered(const CInputContext& input) const;

  /// Draws the button and moves its animation on by a frame.
  void Print();
  /// Starts every state's animation over.
  void ResetAnime();
  /// Where the sheet holds that pattern. A long animation goes on in the next column or row.
  Point GetPatternSource(ButtonState state, int pattern) const;

  // These draw the first pattern of the current state, for a menu that is coming onto the screen.
  void PrintOffset(Point offset, int alpha);
  void PrintZoom(int percentX, int percentY, int alpha);
  void PrintReveal(ButtonReveal reveal, int percent);

 private:
  ButtonState GetRestingState() const { return enabled_ ? kButtonNormal : kButtonDisabled; }
  void SetState(ButtonState state);
  ButtonCode MakeCode(ButtonCodeKind kind, int sound) const;
  ButtonCode MakeSoundCode(bool due, int sound) const;
  ButtonCode Push();
  ButtonCode FollowMouse(bool on);
  Rect RewindToFirstPattern();

  CButtonSetup setup_;
  const CPicture* background_;
  CPicture* picture_ = nullptr;
  std::shared_ptr<CPicture> ownPicture_;

  bool exists_ = true;
  bool enabled_ = true;
  ButtonState state_ = kButtonNormal;
  int stateCounter_ = 0;  ///< Frames since the click, or since the mouse came or went.
  bool left_ = false;     ///< The mouse has left the button, so a delayed exit sound may be due.
  std::array<CAnimeCounter, kButtonStateCount> anime_;
};

/// A button that a right click anywhere also triggers.
class CBackButton : public CButton {
 public:
  CBackButton(const CSettingsView& settings, std::string_view name,
              const CPicture* background = nullptr)
      : CButton(settings, name, background) {
    SetRightClickTrigger();
  }
};

}  // namespace hextale
