// The controls that many screens have, so that they look alike and stand in the same places. Each
// function writes its pictures and sets its keys in the screen's settings list `list`.
#pragma once

#include <string_view>

#include "base/geometry.h"

namespace hextale {

class Sample;

/// The row at the bottom of a screen that the back button and the page controls take by default.
inline constexpr Rect kFooterArea{28, 544, 744, 36};
inline constexpr Rect kBackButtonArea{652, kFooterArea.y, 120, kFooterArea.h};
inline constexpr Rect kPreviousPageArea{292, kFooterArea.y, 52, kFooterArea.h};
inline constexpr Rect kNextPageArea{456, kFooterArea.y, 52, kFooterArea.h};
inline constexpr Point kPageDisplayCenter{400, kFooterArea.y + kFooterArea.h / 2};
inline constexpr Rect kConfirmDialogArea{200, 215, 400, 170};

void AddBackButton(Sample& sample, std::string_view list, const Rect& area = kBackButtonArea,
                   std::string_view label = "Back");

void AddPageArrows(Sample& sample, std::string_view list, const Rect& previous = kPreviousPageArea,
                   const Rect& next = kNextPageArea);

/// "3/10", 80 wide.
void AddPageDisplay(Sample& sample, std::string_view list, Point center = kPageDisplayCenter);

/// The three above in their usual places.
void AddPageFooter(Sample& sample, std::string_view list);

/// A question of one line, which the screen is also told to ask.
void AddConfirmDialog(Sample& sample, std::string_view list, std::string_view question,
                      std::string_view yes = "Yes", std::string_view no = "No");

}  // namespace hextale
