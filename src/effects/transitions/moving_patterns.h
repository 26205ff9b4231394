// The transitions that move or scale whole rectangles of the two pictures.
#pragma once

#include "effects/transitions/transition.h"

namespace hextale {

/// Which way the pictures travel.
enum class PushDirection { kDown, kLeft, kUp, kRight };

/// Whether the screen is cut into rows or into columns.
enum class StripOrientation { kColumns, kRows };

/// A pattern made of plain puts, which take paletted pictures too.
class PutTransition : public CTransition {
  bool AllowPaletted() const final { return true; }
};

/// The new picture slides in over the old one.
class CTransitionSlide : public PutTransition {
 public:
  explicit CTransitionSlide(PushDirection direction) : direction_(direction) {}

 private:
  void Draw(const TransitionFrame& frame) override;

  PushDirection direction_;
};

/// The new picture pushes the old one off the screen.
class CTransitionPush : public PutTransition {
 public:
  explicit CTransitionPush(PushDirection direction) : direction_(direction) {}

 private:
  void Draw(const TransitionFrame& frame) override;

  PushDirection direction_;
};

/// The halves of the new picture close in from two edges.
class CTransitionSplitHalves : public PutTransition {
 public:
  explicit CTransitionSplitHalves(StripOrientation halves) : halves_(halves) {}

 private:
  void Draw(const TransitionFrame& frame) override;

  StripOrientation halves_;
};

/// A picture falls by the height of the screen and bounces twice.
class CTransitionDropBounce : public PutTransition {
 public:
  enum class Falling { kNewPicture, kOldPicture };
  explicit CTransitionDropBounce(Falling falling) : falling_(falling) {}

 private:
  void Draw(const TransitionFrame& frame) override;

  Falling falling_;
};

/// Two to five strips spin like reels through both pictures and come to rest on the new one.
class CTransitionStrips : public PutTransition {
 public:
  CTransitionStrips(int count, StripOrientation orientation)
      : count_(count), orientation_(orientation) {}

 private:
  void Draw(const TransitionFrame& frame) override;
  int ReelPosition(const TransitionFrame& frame, int strip, int extent) const;

  int count_;
  StripOrientation orientation_;
};

/// The new picture grows from the centre.
class CTransitionGrowFromCenter : public CTransition {
 public:
  enum class Look { kSolid, kFading };
  explicit CTransitionGrowFromCenter(Look look) : look_(look) {}

 private:
  void Draw(const TransitionFrame& frame) override;

  Look look_;
};

/// The view dives into the centre of the old picture and comes out of the new one.
class CTransitionZoomThrough : public CTransition {
 public:
  explicit CTransitionZoomThrough(int magnification) : magnification_(magnification) {}

 private:
  void Draw(const TransitionFrame& frame) override;

  int magnification_;
};

}  // namespace hextale
