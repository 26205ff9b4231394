// What the pictures of the battle's panels have in common.
#pragma once

#include <string_view>

#include "game/data/panel_layout.h"
#include "sample/art/ornaments.h"
#include "sample/tactics/tactics_sample.h"

namespace hextale::panel_art {

inline constexpr Size kPortraitSize{56, 68};
/// In the status frame. It ends where the game puts the mark of a full gauge.
inline constexpr Rect kHpGauge{66, kFullHpMark.at.y, kFullHpMark.at.x - 66, 8};
inline constexpr art::Color kHpColor = art::kMeadow;

/// The small label of a figure that the game prints.
void Caption(art::Canvas& canvas, art::Spot at, std::string_view text,
             art::Align align = art::Align::kLeft, double size = 11);

/// Sets a gauge's fill row. Its picture shares the sheet of the slash and the tally's digits.
void AddGauge(TacticsSample& tactics, int row, const Rect& area, art::Color color);

}  // namespace hextale::panel_art
