/*
 * Formats the map's conditions once in Init, prints them over the map background every frame, and
 * moves on to the battle map after a time or a left click.
 */
#include "game/screens/stage_start_mode.h"

#include "game/app/tactics_game.h"
#include "game/battle/map_view.h"
#include "game/data/panel_layout.h"
#include "game/modes/layout_painter.h"
#include "game/screens/battle_summary.h"

namespace hextale {
namespace {

constexpr int kShownFrames = 200;

}  // namespace

void CStageStartMode::Init() {
  CGameModeBase::Init();
  conditions_ = FormatConditions(Tables().map.info);
  age_ = 0;
}

int CStageStartMode::Calc() {
  if (const int next = TakePendingMode(); next != kNoMode) return next;
  // The first 200 calls keep the card up and the 201st leaves it.
  if (++age_ > kShownFrames || mouse_.IsClicked(kLeftButton)) return kModeBattleMap;
  return kNoMode;
}

void CStageStartMode::Print() {
  DrawMapBackground(pictures_);
  pictures_.Get("bg002").PutWhole({}, /*transparent=*/true);
  LayoutPainter(tactics_, {}).Paragraph(kStageCardPoint, conditions_, 16);
}

}  // namespace hextale
