/*
 * Asks the subclass for a mask, then composes each screen row from both pictures: hard-edged rows
 * use both spans, soft-edged ones only the end of the first.
 */
#include "effects/transitions/mask_transition.h"

#include "effects/transitions/transition_kernels.h"
#include "media/graphics/row_kernels.h"

namespace hextale {
namespace {

void BlitRuns(const TransitionFrame& frame, int y, const MaskRow& row) {
  int x = 0;
  const auto copyUpTo = [&](const PictureWindow& window, int boundary) {
    // Never moving back lets overlapping or empty spans pass: after {10, 30}, a span {20, 50} adds
    // only columns 30 to 49.
    const int end = std::clamp(boundary, x, kScreenWidth);
    window.CopyRun(y, x, end);
    x = end;
  };
  for (const MaskSpan& span : row) {
    copyUpTo(frame.source, span.begin);
    copyUpTo(frame.target, span.end);
  }
  copyUpTo(frame.source, kScreenWidth);
}

void BlitSoftEdge(const TransitionFrame& frame, int y, int edge, int width) {
  const int fall = kFullWeight / width;
  const int begin = std::clamp(edge, 0, kScreenWidth);
  const int end = std::clamp(edge + width, 0, kScreenWidth);
  frame.target.CopyRun(y, 0, begin);
  // An edge at -10 starts at column 0, already ten falls below full weight.
  FadeAlongRow(GetScreenRow(y) + begin, frame.target.Row(y) + begin, frame.source.Row(y) + begin,
               kFullWeight - fall * (begin - edge), fall, end - begin);
  frame.source.CopyRun(y, end, kScreenWidth);
}

}  // namespace

void CMaskTransition::Draw(const TransitionFrame& frame) {
  TransitionMask mask;
  BuildMask(frame, mask);
  for (int y = 0; y < kScreenHeight; ++y) {
    if (softEdge_ == kHardEdge) {
      BlitRuns(frame, y, mask[y]);
    } else {
      BlitSoftEdge(frame, y, mask[y][0].end, softEdge_);
    }
  }
}

}  // namespace hextale
