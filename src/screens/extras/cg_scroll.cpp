#include "screens/extras/cg_scroll.h"

#include <algorithm>
#include <cstdint>

#include "base/arithmetic.h"

namespace hextale {

CgScroll::CgScroll(const Setup& setup) : setup_(setup) {
  setup_.time = std::max(setup_.time, 1);
  // A CG that does not move still rests at the end where a scroll would stop: a small one that
  // scrolls forwards lies against the far edge.
  if (setup_.overhang > 0) countdown_ = std::max(Saturate(int64_t{setup_.time} + setup_.wait), 0);
  FollowCountdown();
}

void CgScroll::Advance() {
  if (!IsScrolling()) return;
  --countdown_;
  FollowCountdown();
}

void CgScroll::Drag(int by) { offset_ = std::min(std::max(offset_ + by, 0), setup_.overhang); }

void CgScroll::FollowCountdown() {
  const int framesLeft = std::min(countdown_, setup_.time);
  offset_ =
      MulDiv(setup_.overhang, setup_.forwards ? setup_.time - framesLeft : framesLeft, setup_.time);
}

}  // namespace hextale
