/*
 * Closes a battle in Init, then shows the result until time or a click hands control back to the
 * script. Init needs SetVictory to have been called, and it takes its figures before it recalls
 * the forces and dismisses the allies. A defeat sets the outcome variable and cleans up, but earns
 * no points and shapes no personality. Calc keeps asking for a pending mode, which is how the
 * screen is left.
 */
#include "game/screens/battle_result_mode.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/app/tactics_game.h"
#include "game/data/panel_layout.h"
#include "game/modes/layout_painter.h"
#include "game/rules/army.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr int kShownFrames = 200;

// What the script finds in GameVar::kVictory.
constexpr int kWon = 1;
constexpr int kLost = 2;

// The indexes of the twins' forces. The skills of both shape the first, and the second is her
// opposite.
constexpr int kFirstTwin = 2;
// Must directly follow kFirstTwin's position among the trait variables as among the forces, since
// both are reached by adding the index.
constexpr int kSecondTwin = 3;

/// Recalls the forces, sends the units that were lent home, and ends the auto battle.
void Demobilize() {
  ResetPlacements();
  DismissMapAllies();
  Tables().system.autoBattle = 0;
  Tables().map.info.computerSide[kPlayerSide] = 0;
}

}  // namespace

void CBattleResultMode::Init() {
  CGameModeBase::Init();
  age_ = 0;
  // The tally and BookVictory depend on the units and placements as the battle left them, so both
  // must precede Demobilize.
  tally_ = TallyBattle();
  SetVar(GameVar::kVictory, victory_ ? kWon : kLost);
  if (victory_) BookVictory();
  Demobilize();
}

void CBattleResultMode::BookVictory() {
  const GameTables& tables = Tables();
  const int gain = ClearArea();
  if (GetVar(GameVar::kPersonalityFrozen) == 0) ShapePersonalities();
  for (int index = 0; index < kPlayerForceCount; ++index) {
    const ForceRecord& force = tables.forces[index];
    // Being active is not enough: a force that was never placed on the map gets no mark. The flag
    // is set here and not cleared for the others.
    if (force.active == 1 && force.placement == ForcePlacement::kPlaced) {
      SetVar(GameVar::kTookPart + index, 1);
    }
  }
  SetVar(GameVar::kMysteryPartCount, tables.system.CountMysteryParts());
  text_ = Cp932(fmt::format("クリアターン数：{}\n獲得作戦ポイント：{}", tables.system.turn, gain));
}

int CBattleResultMode::ClearArea() {
  AreaBaseRecord* area = Tables().FindCurrentArea();
  // Without a current area nothing is booked, and the result text reports a gain of 0.
  if (!area) return 0;
  Tables().system.AddPoints(area->points);
  AddToVar(GameVar::kMapsCleared, 1);
  area->cleared = 1;
  return area->points;
}

void CBattleResultMode::ShapePersonalities() {
  GameTables& tables = Tables();
  for (int index = 0; index < kPersonalityForceCount; ++index) {
    if (tables.forces[index].active != 1) continue;
    // Forces 0 and 1 shape their own heroine, while 2 and 3 both map to index 2, so the twins'
    // skills add up in one pair of variables.
    const int heroine = std::min(index, kFirstTwin);
    for (const int id : tables.forces[index].GetSkills()) {
      const SkillRecord* skill = tables.FindSkill(id);
      if (!skill) continue;
      AddToVar(GameVar::kKindness + heroine, skill->kindnessDelta);
      AddToVar(GameVar::kBrightness + heroine, skill->brightnessDelta);
    }
  }
  if (tables.forces[kFirstTwin].active != 1) return;
  // Runs after the loop because it mirrors the finished sums: a kindness of 5 for the first twin
  // sets the second's to -5, replacing whatever it was. If the first twin's force is inactive, the
  // second's values stay as they are.
  for (const GameVar trait : {GameVar::kKindness, GameVar::kBrightness}) {
    SetVar(trait + kSecondTwin, -GetVar(trait + kFirstTwin));
  }
}

void CBattleResultMode::AddToVar(GameVar variable, int amount) {
  SetVar(variable, GetVar(variable) + amount);
}

int CBattleResultMode::Calc() {
  if (const int next = TakePendingMode(); next != kNoMode) return next;
  // This does not leave the screen by itself. The script is set running, and the mode changes when
  // a later call finds a pending one.
  if (++age_ > kShownFrames || mouse_.IsClicked(kLeftButton)) {
    game_.StopBgm();
    game_.SetScriptRunning(true);
  }
  return kNoMode;
}

void CBattleResultMode::Print() {
  pictures_.Get(victory_ ? "bg004" : "bg003").PutWhole({}, /*transparent=*/true);
  AddUpdateRect(kScreenRect);
  // The text is written by BookVictory alone, so after a defeat there is nothing current to print,
  // and the background stands by itself.
  if (!victory_) return;
  TextStyle style = PanelText(16, {255, 255, 255});
  // Sets the line spacing to the letter height, so the two lines of the text follow each other 16
  // apart.
  style.lineFeed = style.size;
  game_.GetTextPrinter().Print(kResultTextPosition, text_, style);
  for (int column = 0; column < kTallyColumnCount; ++column) {
    DrawTallyColumn(pictures_, tally_, column, {kResultTallyX[column], kResultTallyY},
                    kResultTallyStep);
  }
}

}  // namespace hextale
