#include "effects/transitions/transition.h"

namespace hextale {

void CTransition::Run(const CPicture* source, const CPicture* target, int step, int length,
                      Point sourceOffset, Point targetOffset) {
  const auto from = PictureWindow::Place(source, sourceOffset);
  const auto to = PictureWindow::Place(target, targetOffset);
  if (!from || !to) return;
  if (!AllowPaletted() && (from->IsPaletted() || to->IsPaletted())) return;

  // The ends are not left to the patterns: several would leave remnants there, and the last step
  // stays on the screen.
  if (step <= 0) return from->Show();
  if (step >= length) return to->Show();

  const TransitionFrame frame{*from, *to, step, length};
  Draw(reverse_ ? frame.Reversed() : frame);
}

}  // namespace hextale
