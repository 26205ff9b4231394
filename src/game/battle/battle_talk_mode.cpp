/*
 * Plays a short exchange between units on top of the battle. Prepare has to come first: it chooses
 * the event, fills the two lines and sets the unit panels. Calc then walks step_ through the
 * lines, passes over one that is not spoken and ends the nested level when both are done, while
 * Print draws from the same step and lines. End clears the talk but keeps its event, which the
 * next Prepare hands to the choice as the one shown last.
 */
#include "game/battle/battle_talk_mode.h"

#include <utility>

#include "game/app/tactics_game.h"
#include "game/battle/battle_sounds.h"
#include "game/data/panel_layout.h"
#include "game/modes/drawing.h"
#include "game/modes/layout_painter.h"
#include "game/screens/unit_panels.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr TextWrap kTextWrap{.maxLines = 3, .bytesPerLine = 32};
constexpr int kUnvoicedLineMs = 5000;
constexpr int kTextSize = 20;
constexpr Rgb kTextColor{33, 77, 117};

}  // namespace

bool CBattleTalkMode::Prepare(EventTrigger trigger, const TalkCast& cast) {
  // Cleared before the choice, so that nothing of an earlier talk is left when none fits; Calc
  // ends the level at once without an event.
  event_ = nullptr;
  lines_ = {};
  const std::optional<Talk> talk = ChooseTalk(trigger, cast, GetPersonalities(), lastShown_);
  if (talk) SetupTalk(*talk);
  return talk.has_value();
}

Personalities CBattleTalkMode::GetPersonalities() const {
  Personalities personalities;
  for (int force = 0; force < kPersonalityForceCount; ++force) {
    // The values of the forces lie one after another in the script variables: force 1 is read from
    // kBrightness + 1 and kKindness + 1.
    personalities[force] = {.brightness = GetVar(GameVar::kBrightness + force),
                            .kindness = GetVar(GameVar::kKindness + force)};
  }
  return personalities;
}

CBattleTalkMode::Line CBattleTalkMode::MakeLine(const stUnit* speaker, std::string_view text,
                                                std::string_view voice) const {
  // The voice is prepared here and played only in BeginLine. Its length decides how long the line
  // stays: 3200 ms are kept, while 0 or less gives the 5000 ms of an unvoiced line.
  const int voiceMs = tactics_.PrepareVoice(voice);
  return {speaker, WrapText(text, kTextWrap), std::string(voice),
          voiceMs > 0 ? voiceMs : kUnvoicedLineMs};
}

void CBattleTalkMode::SetupTalk(const Talk& talk) {
  event_ = talk.event;
  lines_ = {MakeLine(talk.speaker1, event_->text1.View(), event_->voice1.View()),
            MakeLine(talk.speaker2, event_->text2.View(), event_->voice2.View())};
  // With this option the second speaker begins. Text and voice move along with the speaker, and a
  // talk with a single speaker keeps its order.
  if (event_->option != 0 && talk.speaker1 && talk.speaker2) std::swap(lines_[0], lines_[1]);
  ShowSpeakers();
}

void CBattleTalkMode::ShowSpeakers() const {
  for (const int mode : {kModePlayerUnitPanel, kModeEnemyUnitPanel}) {
    // A panel refuses the other side's units, so this leaves it with the first of its own.
    CUnitPanelModeBase& panel = *game_.GetModeAs<CUnitPanelModeBase>(mode);
    panel.SetUnit(lines_[0].speaker);
    if (!panel.GetUnit()) panel.SetUnit(lines_[1].speaker);
  }
}

void CBattleTalkMode::Init() {
  CPopupModeBase::Init();
  step_ = Step::kBeginFirst;
}

void CBattleTalkMode::End() {
  CPopupModeBase::End();
  lastShown_ = std::exchange(event_, nullptr);
  lines_ = {};
}

int CBattleTalkMode::Calc() {
  if (!event_) step_ = Step::kDone;
  switch (step_) {
    case Step::kBeginFirst:
      step_ = BeginLine(lines_[0]) ? Step::kFirst : Step::kBeginSecond;
      break;
    case Step::kFirst:
      if (IsOver(lines_[0])) step_ = Step::kBeginSecond;
      break;
    case Step::kBeginSecond:
      // Without a second line the talk is over, and the level ends in the next frame.
      step_ = BeginLine(lines_[1]) ? Step::kSecond : Step::kDone;
      break;
    case Step::kSecond:
      if (IsOver(lines_[1])) step_ = Step::kDone;
      break;
    case Step::kDone:
      game_.EndNestedLevel();
      break;
  }
  return kNoMode;
}

bool CBattleTalkMode::BeginLine(const Line& line) {
  if (!line.IsSpoken()) return false;
  tactics_.PlayVoiceInBuffer(line.voice);
  game_.PlaySystemSound(kBattleSoundTalk);
  lineStartMs_ = GetClock().Now();
  return true;
}

bool CBattleTalkMode::IsOver(const Line& line) const {
  // A click ends only the current line, so two lines take two clicks. Otherwise time decides: an
  // unvoiced line begun at 10000 ms is over at 15000.
  return mouse_.IsClicked(kLeftButton) || GetClock().Now() - lineStartMs_ >= line.durationMs;
}

void CBattleTalkMode::Print() {
  const auto& [first, second] = lines_;
  // Relies on the order of the Step values: everything from kBeginSecond on shows the second line.
  const bool showsSecond = step_ >= Step::kBeginSecond && second.IsSpoken();
  // Each side has one speech box. Speakers of different sides stay visible together, while a
  // second line from the same side replaces the first.
  const bool takesFirstsBox =
      showsSecond && first.speaker &&
      first.speaker->IsSide(kPlayerSide) == second.speaker->IsSide(kPlayerSide);
  if (first.IsSpoken() && !takesFirstsBox) DrawLine(first);
  if (showsSecond) DrawLine(second);
}

void CBattleTalkMode::DrawLine(const Line& line) const {
  const bool isPlayers = line.speaker->IsSide(kPlayerSide);
  const auto box =
      LayoutPainter::DrawPanel(tactics_, isPlayers ? kPlayerSpeechRow : kEnemySpeechRow);
  // Without a panel the text is left out too.
  if (!box) return;
  box->Paragraph(isPlayers ? kPlayerSpeechPoint : kEnemySpeechPoint, line.text, kTextSize,
                 kTextColor);
}

}  // namespace hextale
