#include "game/rules/hex_disc_counts.h"

#include <algorithm>

namespace hextale {

void CHexDiscCounts::Clear() {
  columnsDownRight_.Clear();
  columnsUpRight_.Clear();
  slanting_.Clear();
}

void CHexDiscCounts::Add(Cell cell) {
  const Lines lines = LinesOf(cell);
  columnsDownRight_.Add(lines.column, lines.downRight);
  columnsUpRight_.Add(lines.column, lines.upRight);
  slanting_.Add(lines.downRight, lines.upRight);
}

void CHexDiscCounts::Accumulate() {
  columnsDownRight_.Accumulate();
  columnsUpRight_.Accumulate();
  slanting_.Accumulate();
}

int CHexDiscCounts::CountWithin(Cell centre, int distance) const {
  if (distance < 0) return 0;
  // No two cells of the grid lie farther apart than this.
  const int k = std::min(distance, kSlantingLines);
  const Lines lines = LinesOf(centre);
  const int columnFirst = lines.column - k - 1, columnLast = lines.column + k;
  const int downFirst = lines.downRight - k - 1, downLast = lines.downRight + k;
  const int upFirst = lines.upRight - k - 1, upLast = lines.upRight + k;
  constexpr int kAll = kSlantingLines;
  const auto& cd = columnsDownRight_;
  const auto& cu = columnsUpRight_;
  const auto& du = slanting_;

  // The band of columns across the band of down-right lines makes a rhombus, which holds the disc
  // and two triangles at its sharp corners, past either side of the band of up-right lines.
  const int rhombus = cd.UpTo(columnLast, downLast) - cd.UpTo(columnFirst, downLast) -
                      cd.UpTo(columnLast, downFirst) + cd.UpTo(columnFirst, downFirst);
  // Past the last up-right line, the triangle's cells lie after the first column and the first
  // down-right line of their own accord. So it is what lies up to the last column past that line,
  // less what of that lies past the last down-right line too; which is all up to the last column
  // past the last down-right line, less those of them up to the last up-right line, which lie up
  // to the last column of their own accord.
  const int pastLast = (cu.UpTo(columnLast, kAll) - cu.UpTo(columnLast, upLast)) -
                       (cd.UpTo(columnLast, kAll) - cd.UpTo(columnLast, downLast)) +
                       (du.UpTo(kAll, upLast) - du.UpTo(downLast, upLast));
  // The same, mirrored.
  const int beforeFirst = (cu.UpTo(kAll, upFirst) - cu.UpTo(columnFirst, upFirst)) -
                          (cd.UpTo(kAll, downFirst) - cd.UpTo(columnFirst, downFirst)) +
                          (du.UpTo(downFirst, kAll) - du.UpTo(downFirst, upFirst));
  return rhombus - pastLast - beforeFirst;
}

}  // namespace hextale
