// Which of the battle's dialogues is spoken when something happens, and by whom.
#pragma once

#include <array>
#include <optional>

#include "game/data/map_records.h"
#include "game/data/script_names.h"

namespace hextale {

// Speaker codes. Any other code is a character type.
inline constexpr int kNoSpeaker = 0;
inline constexpr int kAnySpeaker = -1;
/// By itself an enemy commander; with a character type added, an enemy of that type.
inline constexpr int kEnemySpeaker = 1000;

/// The units that things have just happened to; each may be null.
struct TalkCast {
  const stUnit* selected = nullptr;
  const stUnit* target = nullptr;
  const stUnit* lastDestroyed = nullptr;
  const stUnit* lastDamaged = nullptr;
};

struct Personality {
  int brightness = 0;
  int kindness = 0;
};
using Personalities = std::array<Personality, kPersonalityForceCount>;

struct Talk {
  BattleEventRecord* event = nullptr;
  const stUnit* speaker1 = nullptr;
  const stUnit* speaker2 = nullptr;
};

/// Draws one of the events that fit, and uses up one of its showings. It is `lastShown` only when
/// no other fits.
std::optional<Talk> ChooseTalk(EventTrigger trigger, const TalkCast& cast,
                               const Personalities& personalities,
                               const BattleEventRecord* lastShown);

}  // namespace hextale
