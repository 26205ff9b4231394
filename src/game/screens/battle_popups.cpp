/*
 * Runs the popups over the battle map: BattlePopupMode ages them and closes them by time or click,
 * and the derived modes draw their contents. Each popup takes its place from a row of the parts
 * layout, and without that row it draws nothing but can still be closed by a click anywhere.
 * Closing ends the nested level that the popup runs in, so Calc itself never names a next mode.
 */
#include "game/screens/battle_popups.h"

#include <fmt/core.h>

#include "game/app/tactics_game.h"
#include "game/data/panel_layout.h"
#include "game/modes/drawing.h"
#include "game/modes/layout_painter.h"

namespace hextale {
namespace {

constexpr Rgb kWhiteText{255, 255, 255};
constexpr int kTurnBannerFrames = 60;
constexpr int kSubMissionFrames = 240;

// In the mission's popup.
constexpr Point kHeadingOffset{14, 10};
// Offsets from the panel's origin, so the contents move with the layout row: an origin of 100, 50
// puts this text at 114, 76.
constexpr Point kMissionTextOffset{14, 26};
constexpr Point kRewardLabelOffset{14, 58};
constexpr Point kRewardValueOffset{56, 74};
constexpr TextWrap kRewardValueWrap{.charactersPerLine = 11, .maxLines = 2};

/// Game text.
struct RewardText {
  std::string label;
  std::string value;
};

RewardText DescribeReward(const MissionRecord& mission) {
  const int value = mission.rewardValue;
  // A lambda, because the value is an index into charBase for just two kinds of reward. Looking
  // the name up beforehand would use an amount of points or a skill's id as an index.
  const auto unitName = [&] {
    return std::string(Tables().charBase[value].GetWeaponRecord().name.View());
  };
  switch (mission.rewardKind) {
    case MissionReward::kPoints:
      return {Cp932("報酬:ポイント"), Cp932(fmt::format("{}ポイント", value))};
    case MissionReward::kUnit:
      return {Cp932("報酬:配備部隊"), unitName()};
    case MissionReward::kStock:
      return {Cp932("報酬:購入部隊"), unitName()};
    case MissionReward::kSkill:
      return {Cp932("報酬:スキル"), std::string(Tables().FindSkill(value)->name.View())};
    case MissionReward::kSpecialPart:
      return {Cp932("謎のパーツをGET")};
    case MissionReward::kNone:
      break;
  }
  // No reward gives two empty strings, which leaves those places in the popup blank.
  return {};
}

}  // namespace

BattlePopupMode::BattlePopupMode(CTacticsGame& game, GameModeNumber number, int layoutRow,
                                 int lifetime)
    : CPopupModeBase(game, number), layoutRow_(layoutRow), lifetime_(lifetime) {}

void BattlePopupMode::Init() {
  CPopupModeBase::Init();
  // The mode can be entered again, and each run is due its full lifetime.
  age_ = 0;
}

bool BattlePopupMode::HitTest() {
  const stPartsCood* row = Tables().partsLayout.Find(layoutRow_);
  return !row || row->IsHitAt(mouse_.GetPosition());
}

int BattlePopupMode::Calc() {
  // The test for kUntilClicked has to come first: the age would exceed -1 on the first frame and
  // close the popup at once. A lifetime of 60 lets 60 calls pass and closes on the 61st.
  const bool hasExpired = lifetime_ != kUntilClicked && ++age_ > lifetime_;
  if (hasExpired || (mouse_.IsClicked(kLeftButton) && HitTest())) {
    // The frame that opened the popup goes on, and must not take this click for its own.
    mouse_.Reset(/*full=*/false);
    game_.EndNestedLevel();
  }
  return kNoMode;
}

CTurnBannerMode::CTurnBannerMode(CTacticsGame& game)
    : BattlePopupMode(game, kModeTurnBanner, kTurnBannerRow, kTurnBannerFrames) {}

void CTurnBannerMode::Print() {
  const auto banner = LayoutPainter::DrawPanel(tactics_, kTurnBannerRow);
  if (!banner) return;
  const bool isPlayers = Tables().system.side == kPlayerSide;
  banner->Text(kTurnBannerPoint, Cp932(isPlayers ? "PLAYER ターン開始" : "ENEMY ターン開始"),
               PanelText(16, kWhiteText));
}

CSubMissionPopupMode::CSubMissionPopupMode(CTacticsGame& game)
    : BattlePopupMode(game, kModeSubMissionPopup, kSubMissionPopupRow, kSubMissionFrames) {}

void CSubMissionPopupMode::End() {
  BattlePopupMode::End();
  // An id does not carry over to the next run, so SetMission is needed before each one.
  missionId_ = 0;
}

void CSubMissionPopupMode::Print() {
  const auto popup =
      LayoutPainter::DrawCutPanel(tactics_, kSubMissionPopupRow, pictures_.Get("heiki_pa01"));
  if (!popup) return;
  const Point at = popup->GetOrigin();
  const CTextPrinter& printer = game_.GetTextPrinter();
  const TextStyle style = PanelText(14, kWhiteText);
  printer.Print(at + kHeadingOffset, Cp932("【サブミッション達成！】"), style);

  // Looked up after the heading is printed, so an unknown id still shows that something was
  // achieved, without text or reward.
  const MissionRecord* mission = Tables().FindMission(missionId_);
  if (!mission) return;
  printer.Print(at + kMissionTextOffset, mission->text.View(), PanelText(12, kWhiteText));
  const RewardText reward = DescribeReward(*mission);
  printer.Print(at + kRewardLabelOffset, reward.label, style);
  DrawWrappedText(printer, at + kRewardValueOffset, kRewardValueWrap, reward.value, style);
}

CConditionsPopupMode::CConditionsPopupMode(CTacticsGame& game)
    : BattlePopupMode(game, kModeConditionsPopup, kConditionsPopupRow, kUntilClicked) {}

void CConditionsPopupMode::Init() {
  BattlePopupMode::Init();
  // Text and tally are taken once on opening, and Print shows this snapshot until the popup
  // closes.
  conditions_ = FormatConditions(Tables().map.info);
  tally_ = TallyBattle();
}

void CConditionsPopupMode::Print() {
  const auto popup = LayoutPainter::DrawPanel(tactics_, kConditionsPopupRow);
  if (!popup) return;
  popup->Paragraph(kConditionsTextPoint, conditions_, 16);
  for (int column = 0; column < kTallyColumnCount; ++column) {
    // Each column has its own layout point, whose height serves as the step between its rows. A
    // column without a point is left out and the others are still drawn.
    if (const auto place = popup->Locate(kTallyPoints + column)) {
      DrawTallyColumn(pictures_, tally_, column, place->Origin(), place->h);
    }
  }
}

}  // namespace hextale
