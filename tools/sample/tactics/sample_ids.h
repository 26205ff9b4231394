// The numbers by which the sample's tables, maps, events and scripts refer to each other.
//
// The game prints every letter as wide as it is high, so names have to be short: seven letters for
// a unit type, eight for a skill, six for a terrain or a pilot.
#pragma once

#include <cstdint>

#include "game/data/unit_records.h"
#include "sample/art/figures.h"

namespace hextale::sample_ids {

/// A unit type's icon has the same number.
enum UnitType : int16_t {
  kPikemen = 1,  ///< Captures, and strikes first.
  kArchers,
  kKnights,
  kGolem,
  kOnager,   ///< Artillery: a range of 2 to 4, and no attack after moving.
  kScorpio,  ///< The same against fliers.
  kGriffin,
  kAirship,
  kScouts,  ///< Capture, and ignore zones of control.
  kMages,   ///< Ignore the terrain's defence.
  kDrake,
  kUnitTypeEnd,
};

enum MoveType : uint16_t { kHeavy, kWheeled, kHovering, kOnFoot, kWinged, kFloating, kSoaring };

/// The first five command the forces of the same numbers. Their portraits have these numbers too.
enum Character : int16_t { kElin = 1, kWren, kMaren, kBram, kRowan, kCorvin };

/// The nameless enemies' portrait.
inline constexpr int16_t kRaiderPortrait = kCorvin + 1;

/// The raiders' chiefs, who lead the enemy where Corvin does not. Their portraits have these
/// numbers too.
enum Chief : int16_t { kNettle = kRaiderPortrait + 1, kThorn };

/// The portrait of the kingdom's nameless troops: those that are hired or won.
inline constexpr int16_t kGuardPortrait = kThorn + 1;

/// The character type of the kingdom's nameless troops of a unit type.
constexpr int16_t Guard(UnitType type) { return static_cast<int16_t>(10 + type); }
/// And of the enemy's.
constexpr int16_t Raider(UnitType type) { return static_cast<int16_t>(30 + type); }

/// The kingdom's soldiers, each a pilot of their own whose portrait has the same number.
enum Soldier : int16_t {
  // The reserve when the campaign begins: the first eight would follow the leaders of the four
  // companies, the last four whoever takes them. They follow the raiders' nameless troops.
  kTamsin = Raider(kUnitTypeEnd),
  kOsric,
  kLinnet,
  kPip,
  kIsolde,
  kFlint,
  kHale,
  kAda,
  kFen,
  kMabel,
  kGareth,
  kNell,
  kSoldierEnd,
};

constexpr art::Figure FigureOf(Character character) {
  using enum art::Figure;
  constexpr art::Figure kFigures[] = {kPrincess, kRanger, kMage, kVeteran, kCaptain, kRival};
  return kFigures[character - kElin];
}

enum Terrain : int16_t {
  kPlain,
  kRoad,
  kForest,
  kHills,
  kPeaks,  ///< Only for fliers.
  kRiver,  ///< Waded on foot.
  kBridge,
  kLake,  ///< Only for fliers and mages.
  kTownGround,
  kCastleGround,
  kShrineGround = 16,
};

/// All of these can be captured.
enum Category : int16_t {
  kCastle = 1,  ///< A base that supplies everyone.
  kTown,        ///< Supplies ground units.
  kRoost,       ///< Supplies fliers.
  kShrine,      ///< The special facility; it supplies nobody.
};

/// Skill ids; the script functions take an index, which is one less.
enum Skill : int16_t {
  kKeenEye = 1,
  kWhetted,
  kVolley,
  kLongbow,
  kBulwark,
  kStout,
  kNimble,
  kMarch,
  kForage,
  kMending,
  kAmbush,
  kBanner,
  kFortune,
  kFirstCustom,  ///< The Guard's customs are small skills that it knows from the start.
};
inline constexpr int kCustomCount = 13;

// The campaign is one stage with two locations, whose maps have their numbers, and a first
// battle that is fought before the headquarters open, so that no location leads to it.
inline constexpr int kStage = 1;
inline constexpr int kFordMap = 1;
inline constexpr int kKeepMap = 2;
inline constexpr int kFieldMap = 3;

/// On the ford's map, where a mission asks for a town to be captured.
inline constexpr Cell kMillCell{5, 4};

}  // namespace hextale::sample_ids
