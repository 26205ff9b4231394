/*
 * Names the numbers that the battle code passes to PlaySystemSound. The enum is unscoped, so they
 * convert to int without a cast, and every value is written out, so inserting an entry shifts no
 * other.
 */
#pragma once

namespace hextale {

/// The system sounds of the battle map.
enum BattleSound : int {
  kBattleSoundDecide = 0,
  kBattleSoundCancel = 1,
  kBattleSoundScroll = 2,
  kBattleSoundMarch = 5,
  kBattleSoundButton = 6,
  kBattleSoundTarget = 7,
  kBattleSoundSelect = 8,
  kBattleSoundTripleHit = 46,
  kBattleSoundDoubleHit = 47,
  kBattleSoundSingleHit = 48,
  kBattleSoundMiss = 49,
  kBattleSoundDestroyed = 50,
  kBattleSoundCritical = 51,
  kBattleSoundTalk = 52,
  kBattleSoundCapture = 53,
  kBattleSoundSupply = 54,
  kBattleSoundLevelUp = 55,
  kBattleSoundSingleAttack = 56,
  kBattleSoundDoubleAttack = 57,
  kBattleSoundTripleAttack = 58,
  kBattleSoundBarrage = 59,
};

}  // namespace hextale
