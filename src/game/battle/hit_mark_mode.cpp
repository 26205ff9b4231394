/*
 * Plays one-shot marks with a sound, kept in a fixed pool of slots. The methods for the single
 * events choose a row and a sound and pass them to Show, which fills the first free slot; Advance
 * steps the marks and frees the finished ones, and Print draws the rest. ShowAttackMark also
 * remembers the striker and restarts the scatter, so it has to come before the ShowHitMark calls
 * for that attack.
 */
#include "game/battle/hit_mark_mode.h"

#include <algorithm>

#include "game/app/tactics_game.h"
#include "game/rules/dice.h"

namespace hextale {
namespace {

using Cue = CHitMarkMode::Cue;

// By the number of attacks; the first is for any other number.
constexpr Cue kAttackCues[] = {{kBarrageMarkRow, kBattleSoundBarrage},
                               {kSingleAttackMarkRow, kBattleSoundSingleAttack},
                               {kDoubleAttackMarkRow, kBattleSoundDoubleAttack},
                               {kTripleAttackMarkRow, kBattleSoundTripleAttack}};
// Shares its index with kAttackCues, whose size is the one that GetCueIndex checks, so the two
// tables must stay equally long.
constexpr Cue kHitCues[] = {{kSingleHitMarkRow, kBattleSoundSingleHit},
                            {kSingleHitMarkRow, kBattleSoundSingleHit},
                            {kDoubleHitMarkRow, kBattleSoundDoubleHit},
                            {kTripleHitMarkRow, kBattleSoundTripleHit}};

// The number of attacks that the striker's weapon has against the receiver's class. Without a
// striker or a fitting attack, or with a number beyond the table, it is 0: two attacks give index
// 2, five give 0.
int GetCueIndex(const stUnit* striker, const stUnit& receiver) {
  if (!striker) return 0;
  const stWeapon& weapon = striker->GetWeapon();
  const stOffence* attack = weapon.GetAttack(weapon.FindAttackForClass(receiver.GetWeapon().air));
  return attack && InRange(attack->attackCount, std::size(kAttackCues)) ? attack->attackCount : 0;
}

}  // namespace

CHitMarkMode::CHitMarkMode(CTacticsGame& game) : CGameModeBase(game, kModeHitMark) {}

void CHitMarkMode::Init() {
  CGameModeBase::Init();
  marks_ = {};
  scatter_ = 0;
  lastStriker_ = nullptr;
}

void CHitMarkMode::End() {
  CGameModeBase::End();
  marks_ = {};
}

bool CHitMarkMode::IsShowingMarks() const {
  return std::ranges::any_of(marks_, [](const Mark& mark) { return mark.kind != Kind::kFree; });
}

void CHitMarkMode::Advance() {
  for (Mark& mark : marks_) {
    if (mark.kind == Kind::kFree) continue;
    const stMarkCood* layout = Tables().markLayout.Find(mark.row);
    if (layout) mark.animation.Advance(1, layout->frameWait);
    // Resetting the mark sets its kind to kFree, which hands the slot back to Show. With a
    // frameWait of 2 and a frameCount of 4, a mark lasts 4 * 3 = 12 calls.
    if (!layout || mark.animation.frame >= layout->frameCount) mark = {};
  }
}

void CHitMarkMode::Print() {
  for (const Mark& mark : marks_) {
    const stMarkCood* layout = Tables().markLayout.Find(mark.row);
    if (mark.kind == Kind::kFree || !layout) continue;
    GetPicture(mark.kind).Put(CellToScreen(mark.cell) + mark.offset,
                              layout->GetSource(mark.animation.frame, mark.frameRow),
                              /*transparent=*/true);
  }
}

// The rows here pick just the sheet that marks of a kind share. The frame within it comes from the
// mark's own row, in Print.
const CPicture& CHitMarkMode::GetPicture(Kind kind) const {
  BattleMarkRow row = kFullySuppliedMarkRow;
  if (kind == Kind::kAttack) row = kSingleAttackMarkRow;
  if (kind == Kind::kHit) row = kDestroyedMarkRow;
  return pictures_.Get(PictureList::kMark, Tables().markLayout.Find(row));
}

// The result points into marks_, so that the caller can add a facing or an offset at once. Both
// start at zero, as the slot is overwritten whole.
CHitMarkMode::Mark* CHitMarkMode::Show(Kind kind, Cue cue, Cell cell) {
  const auto free = std::ranges::find(marks_, Kind::kFree, &Mark::kind);
  if (free == marks_.end()) return nullptr;
  *free = {.kind = kind, .row = cue.row, .cell = cell};
  game_.PlaySystemSound(cue.sound);
  return &*free;
}

void CHitMarkMode::ShowAttackMark(const stUnit& striker, const stUnit& receiver) {
  Mark* mark = Show(Kind::kAttack, kAttackCues[GetCueIndex(&striker, receiver)], striker.GetCell());
  if (!mark) return;
  mark->frameRow = striker.facing;
  lastStriker_ = &striker;
  scatter_ = 0;
}

void CHitMarkMode::ShowHitMark(const stUnit& unit, bool critical) {
  // Destruction goes before a critical hit, and its mark stays in the middle of the cell.
  if (unit.state == UnitState::kDestroyed) {
    Show(Kind::kHit, {kDestroyedMarkRow, kBattleSoundDestroyed}, unit.GetCell());
    return;
  }
  const Cue cue = critical ? Cue{kCriticalMarkRow, kBattleSoundCritical}
                           : kHitCues[GetCueIndex(lastStriker_, unit)];
  if (Mark* mark = Show(Kind::kHit, cue, unit.GetCell())) mark->offset = Scatter();
}

// Steps on by a random amount, and past the end starts again at the centre instead of wrapping by
// the remainder. From 0, a 3 leads to {-14, 13}; from there, a 2 or more leads back to {0, 0}.
Point CHitMarkMode::Scatter() {
  constexpr Point kOffsets[] = {{0, 0}, {-14, -13}, {14, -13}, {-14, 13}, {14, 13}};
  scatter_ += RandomBetween(1, 5);
  if (scatter_ >= std::ssize(kOffsets)) scatter_ = 0;
  return kOffsets[scatter_];
}

void CHitMarkMode::ShowMissMark(const stUnit& unit) {
  Show(Kind::kHit, {kMissMarkRow, kBattleSoundMiss}, unit.GetCell());
}

void CHitMarkMode::ShowLevelUpMark(const stUnit& unit) {
  Show(Kind::kEvent, {kLevelUpMarkRow, kBattleSoundLevelUp}, unit.GetCell());
}

void CHitMarkMode::ShowSupplyMark(const stUnit& unit) {
  const BattleMarkRow row = unit.hp == unit.GetMaxHp() ? kFullySuppliedMarkRow : kSuppliedMarkRow;
  Show(Kind::kEvent, {row, kBattleSoundSupply}, unit.GetCell());
}

void CHitMarkMode::ShowCaptureMark(const stMapObject& object) {
  Show(Kind::kEvent, {kCaptureMarkRow, kBattleSoundCapture}, object.GetCell());
}

}  // namespace hextale
