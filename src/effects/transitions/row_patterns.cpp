/*
 * Draws one moment of the row-based transitions straight into the screen's rows. A Draw derives
 * from the frame's step and length where each row is cut or which picture row it shows, and then
 * copies or fills runs accordingly. Nothing is kept between calls, so a moment can be drawn
 * without those before it. The code counts on 0 < step < length, which CTransition::Run ensures by
 * showing both ends itself.
 */
#include "effects/transitions/row_patterns.h"

#include <array>
#include <cmath>

#include "base/random.h"
#include "effects/common/easing.h"
#include "effects/transitions/mask_shapes.h"
#include "media/graphics/row_kernels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

// CTransitionSineWave passes equal bounds wherever a row has no gap on that side, which makes the
// count 0.
void FillRun(int y, int begin, int end, Pixel color) {
  FillRow(GetScreenRow(y) + begin, color, end - begin);
}

void CopyEitherRow(const TransitionFrame& frame, int y, bool isNew) {
  (isNew ? frame.target : frame.source).CopyRow(y);
}

/// Blinds of two slats to a block. Each block starts to open one stage after the one before.
class Blinds {
 public:
  static constexpr int kSlat = 16;

  // An extent of 640 has 20 blocks and so 36 stages: the last block starts 19 stages after the
  // first and is fully open by stage 35.
  Blinds(const TransitionFrame& frame, int extent)
      : stage_(frame.Done((extent + kBlock - 1) / kBlock + kSlat)) {}

  /// How many pixels at the start of the slat at `position` show the new picture.
  int Opening(int position) const {
    const int block = position / kBlock;
    if (block >= stage_) return 0;
    // Until the first block is fully open, all of them run one pixel ahead.
    const int lead = stage_ < kSlat - 1 ? 1 : 0;
    // At stage 5, block 0 shows 6 pixels and block 4 shows 2. Block 0 shows 15 at stage 14 and
    // again at stage 15, so no slat narrows when the lead is dropped.
    return std::min(stage_ - block + lead, kSlat);
  }

 private:
  static constexpr int kBlock = 2 * kSlat;

  int stage_;
};

/// Where the new picture begins in row `y` of the diagonal patterns.
int DiagonalSeam(const TransitionFrame& frame, int y) {
  // The cut moves one pixel to the left with each row down, so the bottom rows change first. The
  // distance is width plus height because the top row starts last, when only the width is left.
  return std::clamp(frame.Left(kScreenWidth + kScreenHeight) - y, 0, kScreenWidth);
}

/// For each screen row, the row of the old picture that shows there.
class RowOrigins {
 public:
  static constexpr int kWidestGap = 8;

  RowOrigins() { rows_.fill(kNewPicture); }

  /// Within rows `begin` .. `end` - 1, moves those beyond `crack` away from it in `direction`
  /// (1 or -1) with growing gaps, and leaves the others in place.
  void Spread(int begin, int end, int crack, int direction) {
    // The crack may lie outside the range, so both the origin and the place are tested before an
    // entry is written.
    const auto inside = [&](int y) { return y >= begin && y < end; };
    for (int y = begin; y < end; ++y) {
      if ((y - crack) * direction < 0) rows_[y] = y;
    }
    // The gap grows by one per row up to the limit. With the crack at 100 and direction 1, rows
    // 100, 101, 102 and 103 land at 100, 101, 103 and 106; the places skipped keep showing the new
    // picture.
    int gap = 0;
    for (int row = crack, y = crack; direction > 0 ? y < end : y >= begin; row += direction) {
      if (inside(row) && inside(y)) rows_[y] = row;
      gap = std::min(gap + 1, kWidestGap);
      y += gap * direction;
    }
  }

  void Draw(const TransitionFrame& frame) const {
    for (int y = 0; y < kScreenHeight; ++y) {
      if (rows_[y] == kNewPicture) {
        frame.target.CopyRow(y);
      } else {
        frame.source.CopyRow(y, rows_[y]);
      }
    }
  }

 private:
  static constexpr int kNewPicture = -1;

  std::array<int, kScreenHeight> rows_;
};

}  // namespace

void CTransitionCurtain::Draw(const TransitionFrame& frame) {
  // Without this, the last slat could run past the end of the row.
  static_assert(kScreenWidth % Blinds::kSlat == 0);
  const Blinds blinds(frame, kScreenWidth);
  for (int y = 0; y < kScreenHeight; ++y) {
    frame.source.CopyRow(y);
    for (int x = 0; x < kScreenWidth; x += Blinds::kSlat) {
      frame.target.CopyRun(y, x, x + blinds.Opening(x));
    }
  }
}

void CTransitionCurtainRows::Draw(const TransitionFrame& frame) {
  const Blinds blinds(frame, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    CopyEitherRow(frame, y, y % Blinds::kSlat < blinds.Opening(y));
  }
}

void CTransitionInterleave::Draw(const TransitionFrame& frame) {
  constexpr int kPairs = kScreenHeight / 2;
  const int changed = frame.Done(kPairs);
  for (int y = 0; y < kScreenHeight; ++y) {
    const int pair = y / 2;
    // With 240 pairs and 60 changed, the even rows of pairs 180 to 239 and the odd rows of pairs 0
    // to 59 are new.
    CopyEitherRow(frame, y, y % 2 == 0 ? pair >= kPairs - changed : pair < changed);
  }
}

void CTransitionDiagonalCover::Draw(const TransitionFrame& frame) {
  for (int y = 0; y < kScreenHeight; ++y) {
    const int seam = DiagonalSeam(frame, y);
    frame.source.CopyRun(y, 0, seam);
    frame.target.CopyRun(y, seam, kScreenWidth, 0);
  }
}

void CTransitionDiagonalPush::Draw(const TransitionFrame& frame) {
  for (int y = 0; y < kScreenHeight; ++y) {
    const int seam = DiagonalSeam(frame, y);
    // Starting at column `kScreenWidth - seam` puts the old row's last pixel right before the
    // seam.
    frame.source.CopyRun(y, 0, seam, kScreenWidth - seam);
    frame.target.CopyRun(y, seam, kScreenWidth, 0);
  }
}

void CTransitionCircleGrow::Draw(const TransitionFrame& frame) {
  for (int y = 0; y < kScreenHeight; ++y) {
    const auto [left, right] = GrowingCircleSpan(frame, y);
    frame.source.CopyRun(y, 0, left);
    frame.target.CopyRun(y, left, right, 0);
    // The old row resumes at the column where the circle cut it, so its right part is pushed aside
    // rather than covered.
    frame.source.CopyRun(y, right, kScreenWidth, left);
  }
}

void CTransitionSmear::Draw(const TransitionFrame& frame) {
  const int travelled = frame.Done(2 * kScreenWidth);
  // The first screen width of travel smears the old picture, the second uncovers the new one. On a
  // width of 640, a travel of 700 shows 60 new columns, and the colour of column 60 fills the
  // rest.
  const int edge = travelled % kScreenWidth;
  for (int y = 0; y < kScreenHeight; ++y) {
    if (travelled < kScreenWidth) {
      // At edge 0 there is no pixel to the left to take the colour from.
      if (edge > 0) FillRun(y, 0, edge, frame.source.Row(y)[edge - 1]);
      frame.source.CopyRun(y, edge, kScreenWidth);
    } else {
      frame.target.CopyRun(y, 0, edge);
      FillRun(y, edge, kScreenWidth, frame.target.Row(y)[edge]);
    }
  }
}

void CTransitionSineWave::Draw(const TransitionFrame& frame) {
  constexpr double kRadiansPerRow = kShortTurn / kScreenHeight * 4;
  constexpr double kRowsPerStep = 10;
  constexpr int kLastColumn = kScreenWidth - 1;

  // From half time on, the reversed frame supplies the new picture as its source and a step that
  // falls again, so the swing dies down.
  const TransitionFrame swell = frame.step < frame.HalfLength() ? frame : frame.Reversed();
  const PictureWindow& shown = swell.source;
  const double amplitude = 0.9 * kScreenWidth * swell.step / (0.5 * frame.length);
  for (int y = 0; y < kScreenHeight; ++y) {
    // The phase follows `frame.step`, not `swell.step`, so the wave does not turn back at half
    // time.
    const double swing = amplitude * std::cos(kRadiansPerRow * (kRowsPerStep * frame.step + y));
    // An odd length can overshoot: at step 1 of 3 the swell's step is 2, and the amplitude is 1.2
    // screen widths. The limit leaves at least one column of the picture.
    const int shift = std::clamp(RoundToInt(swing), -kLastColumn, kLastColumn);
    const int begin = std::max(-shift, 0);
    const int end = kScreenWidth - std::max(shift, 0);
    const bool black = fill_ == Fill::kBlack;
    FillRun(y, 0, begin, black ? 0 : shown.Row(y)[0]);
    shown.CopyRun(y, begin, end, begin + shift);
    FillRun(y, end, kScreenWidth, black ? 0 : shown.Row(y)[kLastColumn]);
  }
}

void CTransitionRowDissolve::Draw(const TransitionFrame& frame) {
  for (int y = 0; y < kScreenHeight; ++y) {
    // Drawn anew for each row at each step, so a row that was new may be old again in the next.
    CopyEitherRow(frame, y, Random() % frame.length < frame.step);
  }
}

void CTransitionRoll::Draw(const TransitionFrame& frame) {
  const int fold = frame.Done(kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    // Below the fold lies the back of the sheet: the unrolled rows, mirrored.
    const int sheetRow = y < fold ? y : 2 * (fold - 1) - y;
    if (sheetRow >= 0) {
      frame.target.CopyRow(y, sheetRow);
    } else {
      frame.source.CopyRow(y);
    }
  }
}

void CTransitionRowShift::Draw(const TransitionFrame& frame) {
  // The crack runs on past the edge, until the spread rows have all but left the screen.
  constexpr int kGap = RowOrigins::kWidestGap;
  // On a screen 480 rows high, the crack would end at -68, with row 0 down at 448 and only rows 0
  // to 3 still showing.
  constexpr int kCrackTravel = kScreenHeight + kScreenHeight / kGap + kGap;
  constexpr int kMiddle = kScreenHeight / 2;

  RowOrigins rows;
  switch (drift_) {
    case Drift::kDown:
      rows.Spread(0, kScreenHeight, kScreenHeight - frame.Done(kCrackTravel), 1);
      break;
    case Drift::kUp:
      rows.Spread(0, kScreenHeight, frame.Done(kCrackTravel), -1);
      break;
    case Drift::kBothWays:
      // Each half has its own range, so no row crosses the middle.
      rows.Spread(0, kMiddle, frame.Done(kCrackTravel / 2), -1);
      rows.Spread(kMiddle, kScreenHeight, kScreenHeight - frame.Done(kCrackTravel / 2), 1);
      break;
  }
  rows.Draw(frame);
}

}  // namespace hextale
