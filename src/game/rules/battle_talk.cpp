/*
 * Picks a dialogue for something that has just happened in battle. ChooseTalk has an Audition test
 * each event of the table against the trigger and the units involved, gathers those that fit, and
 * draws one at random. For the start of a turn and an achieved mission the speakers are drawn from
 * the battle table; for the other triggers they are the units in the TalkCast. The returned Talk
 * points into the global event table, where the count of showings is lowered.
 */
#include "game/rules/battle_talk.h"

#include <algorithm>
#include <vector>

#include "game/data/game_tables.h"
#include "game/rules/dice.h"

namespace hextale {
namespace {

constexpr size_t kMaxCandidates = 32;
constexpr int kMaxTurnChance = 99;

// The order of the tests matters, since kAnySpeaker is also below kEnemySpeaker. Code 7 is type 7
// on either side, 1000 an enemy commander, and 1007 an enemy of type 7.
bool MatchesCode(const stUnit& unit, const stCharactorBase& character, int code) {
  if (code == kNoSpeaker) return false;
  if (code == kAnySpeaker) return true;
  if (code < kEnemySpeaker) return character.type == code;
  if (!unit.IsSide(kEnemySide)) return false;
  return code == kEnemySpeaker ? character.IsCommander() : character.type == code - kEnemySpeaker;
}

// Zero goes with the positive numbers.
bool HaveSameSign(int a, int b) { return (a < 0) == (b < 0); }

bool IsEventsTurn(const BattleEventRecord& event) {
  // A turn from -1 to -99 is a chance in percent, drawn anew at each test: -30 succeeds for draws
  // 0 to 29. Other values have to equal the current turn.
  const bool isChance = event.turn < 0 && event.turn >= -kMaxTurnChance;
  return isChance ? RandomBelow(100) < -event.turn : event.turn == Tables().system.turn;
}

/// Finds the speakers for one event.
class Audition {
 public:
  Audition(BattleEventRecord& event, const Personalities& personalities)
      : event_(event), personalities_(personalities) {}

  std::optional<Talk> MatchEvent(EventTrigger trigger, const TalkCast& cast) const {
    if (event_.speaker1 == kNoSpeaker && event_.speaker2 == kNoSpeaker) return std::nullopt;
    // A count of 0 is used up. A negative one is never lowered, so such an event can be shown
    // without limit.
    if (event_.trigger != trigger || event_.count == 0) return std::nullopt;
    switch (trigger) {
      case EventTrigger::kTurnStart:
        return IsEventsTurn(event_) && !event_.IsReinforcement() ? PickSpeakers() : std::nullopt;
      case EventTrigger::kMissionAchieved:
        return PickSpeakers();
      case EventTrigger::kAttack:
        return cast.selected && cast.target ? Cast(cast.selected, cast.target) : std::nullopt;
      case EventTrigger::kDestroyed:
        return Cast(cast.lastDestroyed);
      case EventTrigger::kKill:
        // Also ends here when both are null.
        if (cast.selected == cast.lastDestroyed) return std::nullopt;
        return Cast(cast.selected, cast.lastDestroyed);
      case EventTrigger::kDamaged:
        return Cast(cast.lastDamaged);
      case EventTrigger::kWait:
        return cast.selected ? Cast(cast.selected) : std::nullopt;
    }
    return std::nullopt;
  }

 private:
  bool MatchesPersonality(const stUnit& unit) const {
    // Only the player's commanders of the first kPersonalityForceCount forces have a personality
    // to compare; other units pass.
    const bool isHeroine = unit.IsSide(kPlayerSide) && unit.IsForceCommander() &&
                           unit.forceNo <= kPersonalityForceCount;
    if (!isHeroine) return true;
    const Personality& personality = personalities_[unit.forceNo - 1];
    return HaveSameSign(personality.brightness, event_.varTest1) &&
           HaveSameSign(personality.kindness, event_.varTest2);
  }

  bool Matches(const stUnit& unit, int code) const {
    const stCharactorBase& character =
        unit.IsForceCommander() ? unit.GetDisplayCharacter() : unit.GetCharacter();
    return MatchesCode(unit, character, code) && character.level >= event_.levelMin &&
           character.level <= event_.levelMax && MatchesPersonality(unit);
  }

  /// An absent unit matches any code.
  std::optional<Talk> Cast(const stUnit* first, const stUnit* second = nullptr) const {
    if (first && !Matches(*first, event_.speaker1)) return std::nullopt;
    if (second && !Matches(*second, event_.speaker2)) return std::nullopt;
    return Talk{&event_, first, second};
  }

  /// Any entry of the battle table may be drawn, on the map or not.
  const stUnit* PickSpeaker(int code) const {
    std::array<const stUnit*, kUnitTableSize> candidates{};
    int count = 0;
    for (const stUnit& unit : Tables().battleUnits) {
      if (Matches(unit, code)) candidates[count++] = &unit;
    }
    return count > 0 ? candidates[RandomBelow(count)] : nullptr;
  }

  std::optional<Talk> PickSpeakers() const {
    const stUnit* first = PickSpeaker(event_.speaker1);
    const stUnit* second = PickSpeaker(event_.speaker2);
    // Without a unit, the place is filled only if the event wants no speaker there. The drawn unit
    // must be alive, and the event is dropped if it is not, with no second draw.
    const auto isFilled = [](const stUnit* unit, int code) {
      return unit ? unit->IsAlive() : code == kNoSpeaker;
    };
    if (!isFilled(first, event_.speaker1) || !isFilled(second, event_.speaker2))
      return std::nullopt;
    return Talk{&event_, first, second};
  }

  BattleEventRecord& event_;
  const Personalities& personalities_;
};

}  // namespace

std::optional<Talk> ChooseTalk(EventTrigger trigger, const TalkCast& cast,
                               const Personalities& personalities,
                               const BattleEventRecord* lastShown) {
  std::vector<Talk> candidates;
  // Testing an event may draw random numbers, so all are tested even when there are enough.
  for (BattleEventRecord& event : Tables().events) {
    const std::optional<Talk> talk = Audition(event, personalities).MatchEvent(trigger, cast);
    if (talk && candidates.size() < kMaxCandidates) candidates.push_back(*talk);
  }
  if (candidates.empty()) return std::nullopt;

  // A null lastShown finds nothing, as each candidate points to an event.
  const auto repeat = std::ranges::find(candidates, lastShown, &Talk::event);
  if (repeat != candidates.end() && candidates.size() > 1) {
    *repeat = candidates.back();
    // The last candidate has taken the place of the repeat. The changed order does not matter to a
    // random draw.
    candidates.pop_back();
  }
  const Talk chosen = candidates[RandomBelow(static_cast<int>(candidates.size()))];
  if (chosen.event->count > 0) --chosen.event->count;
  return chosen;
}

}  // namespace hextale
