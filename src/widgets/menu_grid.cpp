/*
 * Turns a menu layout into one button array per row and applies changes to a column in one row or
 * in all. The layout has the last word: a button that it leaves out or disables cannot be switched
 * on from here. PrintAppear draws the current row at one moment of its entrance, either by moving
 * or zooming each button or by a wipe that runs along the row.
 */
#include "widgets/menu_grid.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"

namespace hextale {
namespace {

enum AppearKind { kSlide, kCircle, kTurningCircle, kZoom, kZoomUpright, kZoomAcross, kFirstWipe };

constexpr int kWipeCount = 6;
/// Wipes are timed in parts of this.
constexpr int kWipeTime = 10000;
constexpr double kFullTurn = 6.28318;

// Turns count full circles: (100, 0) by 0.25 becomes (0, 100), which is clockwise on a screen
// whose y grows downwards.
Point Rotate(Point p, double turns) {
  const double cos = std::cos(turns * kFullTurn);
  const double sin = std::sin(turns * kFullTurn);
  return {RoundToInt(p.x * cos - p.y * sin), RoundToInt(p.x * sin + p.y * cos)};
}

}  // namespace

CMenuGrid::CMenuGrid(CMenuLayout layout, const CPicture* background) : layout_(std::move(layout)) {
  for (int row = 0; row < layout_.GetRowCount(); ++row) {
    std::vector<CButton> buttons;
    for (int column = 0; column < layout_.GetColumnCount(); ++column) {
      // The reference holds only until the next emplace_back, which may move the buttons.
      CButton& button = buttons.emplace_back(layout_.GetButtonSetup(column, row), background);
      button.SetExist(layout_.IsButtonExist(column, row));
      button.SetEnable(layout_.IsButtonEnable(column, row));
    }
    rows_.emplace_back(std::move(buttons)).SetAnimeInStep(layout_.IsAnimeInStep());
  }
}

template <class Visit>
void CMenuGrid::ForColumn(int column, int row, Visit visit) {
  // A column outside the layout is ignored, and a row that matches none does nothing either.
  if (!InRange(column, layout_.GetColumnCount())) return;
  for (int i = 0; i < layout_.GetRowCount(); ++i) {
    if (row == kAllRows || row == i) visit(rows_[i][column], i);
  }
}

// The layout must have at least one row, or the upper bound would be below the lower.
void CMenuGrid::SetRow(int row) { row_ = std::clamp(row, 0, layout_.GetRowCount() - 1); }

void CMenuGrid::SetExist(int column, bool exists, int row) {
  ForColumn(column, row, [&](CButton& button, int itsRow) {
    // The visited row is asked about, because `row` may be kAllRows, which is no index.
    button.SetExist(exists && layout_.IsButtonExist(column, itsRow));
  });
}

void CMenuGrid::SetEnable(int column, bool enabled, int row) {
  ForColumn(column, row, [&](CButton& button, int itsRow) {
    button.SetEnable(enabled && layout_.IsButtonEnable(column, itsRow));
  });
}

void CMenuGrid::SetRightClickTrigger(int column) {
  ForColumn(column, kAllRows, [](CButton& button, int) { button.SetRightClickTrigger(); });
}

void CMenuGrid::AddAccelKey(int column, int key) {
  ForColumn(column, kAllRows, [&](CButton& button, int) { button.AddAccelKey(key); });
}

void CMenuGrid::UseSharedPictures(int firstSlot) {
  // Each row starts at the same slot, so the buttons of a column use one picture in common.
  for (CButtonArray& row : rows_) row.UseSharedPictures(firstSlot);
}

void CMenuGrid::LoadPicture(int column, std::string_view name) {
  // Loads for the current row only, so SetRow has to come first.
  ForColumn(column, row_, [&](CButton& button, int) { button.LoadPicture(name); });
}

void CMenuGrid::PrintAppear(int time, int total, int type, Point delta) {
  total = std::max(total, 1);
  // Half the type is the kind, and an odd type also fades in: 2 is a plain kCircle, 3 a fading
  // one. Types from 12 on are wipes, which are drawn without the alpha.
  const int kind = type / 2;
  const int percent = std::clamp(MulDiv(time, 100, total), 0, 100);
  const int alpha = type % 2 != 0 ? percent : 100;
  if (alpha == 0) return;
  if (kind >= kFirstWipe) return PrintAppearWipe(time, total, kind - kFirstWipe);

  // The offset shrinks to nothing as time reaches the total: a delta of (200, 0) is (150, 0) at
  // frame 5 of 20.
  const Point offset{MulDiv(total - time, delta.x, total), MulDiv(total - time, delta.y, total)};
  // One full turn over the whole entrance, which makes the buttons spiral in.
  const double spin = kind == kTurningCircle ? static_cast<double>(time) / total : 0;
  CButtonArray& row = rows_[row_];
  for (int column = 0; column < row.GetCount(); ++column) {
    CButton& button = row[column];
    if (!button.Exists()) continue;
    if (kind == kSlide) {
      button.PrintOffset(offset, alpha);
    } else if (kind == kCircle || kind == kTurningCircle) {
      // The buttons are spread evenly round the circle: four of them come from 0, 1/4, 1/2 and 3/4
      // of a turn, each towards its own place.
      const double place = static_cast<double>(column) / row.GetCount();
      button.PrintOffset(Rotate(offset, place + spin), alpha);
    } else if (kind >= kZoom) {
      // kZoomUpright and kZoomAcross each hold one of the two scales at 100 while the other grows.
      button.PrintZoom(kind == kZoomUpright ? 100 : percent, kind == kZoomAcross ? 100 : percent,
                       alpha);
    }
  }
}

void CMenuGrid::PrintAppearWipe(int time, int total, int wipe) {
  if (!InRange(wipe, kWipeCount)) return;
  CButtonArray& row = rows_[row_];
  const int elapsed = std::clamp(MulDiv(time, kWipeTime, std::max(total, 1)), 0, kWipeTime);
  // Each button starts one stagger after its neighbour and takes one span. For four buttons these
  // are 1111 and 5556, so the last starts at 3333 and is done at 8889, before the time of 10000 is
  // up.
  const int stagger = kWipeTime / (2 * row.GetCount() + 1);
  const int span = kWipeTime - row.GetCount() * stagger;
  for (int column = 0; column < row.GetCount(); ++column) {
    const int sinceStart = elapsed - column * stagger;
    if (!row[column].Exists() || sinceStart < 0) continue;
    // Earlier buttons finish while later ones still run, hence the cap at 100.
    row[column].PrintReveal(static_cast<ButtonReveal>(wipe),
                            std::min(100, sinceStart * 100 / span));
  }
}

}  // namespace hextale
