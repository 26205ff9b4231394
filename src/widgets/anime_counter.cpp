/*
 * Turns a running frame count into a pattern number and a fade weight. The constructor reduces the
 * setup to flags and a cycle length, Advance keeps frame_ within that cycle, and the getters
 * derive everything from frame_, so Print changes nothing.
 */
#include "widgets/anime_counter.h"

#include <algorithm>

#include "media/graphics/picture.h"
#include "settings/settings_view.h"

namespace hextale {
namespace {

constexpr int kMaxPatterns = 1 << 16;

}  // namespace

AnimeSetup ReadAnimeSetup(const CSettingsView& settings, std::string_view keys,
                          AnimeSetup fallback) {
  const auto read = [&](std::string_view field, int value) {
    // `keys` must hold a '*', as replace throws std::out_of_range without one; the last one is
    // replaced.
    return settings.GetInt(std::string(keys).replace(keys.rfind('*'), 1, field), value);
  };
  return {read("Pattern", fallback.patterns), read("Speed", fallback.speed),
          read("Type", fallback.type)};
}

CAnimeCounter::CAnimeCounter(const AnimeSetup& setup)
    : patterns_(std::clamp(setup.patterns, 1, kMaxPatterns)),
      speed_(std::max(setup.speed, 1)),
      fades_(setup.type >= kAnimeFadeLoop) {
  // Maps a fading type to its plain twin: 7 becomes 7 - 5 + 1 = 3, kAnimePingPong.
  const int motion = fades_ ? setup.type - kAnimeFadeLoop + kAnimeLoop : setup.type;
  once_ = motion == kAnimeOnce || motion == kAnimePingPongOnce;
  pingPong_ = motion == kAnimePingPong || motion == kAnimePingPongOnce;
  // Four patterns in ping-pong run 0 1 2 3 2 1, which is 6 positions, as the end patterns aren't
  // repeated. One pattern would give 0, which can't be a divisor.
  cycle_ = pingPong_ ? std::max(1, 2 * patterns_ - 2) : patterns_;
}

void CAnimeCounter::SetCount(int frame) {
  frame_ = 0;
  Advance(frame);
}

void CAnimeCounter::Advance(int frames) {
  const int64_t total = int64_t{cycle_} * speed_;
  frame_ += std::max(frames, 0);
  // A single run stops one position past its last, where PatternAt gives the resting pattern.
  frame_ = once_ ? std::min(frame_, total) : frame_ % total;
}

int CAnimeCounter::GetPattern() const { return PatternAt(frame_ / speed_); }

int CAnimeCounter::GetNextPattern() const { return PatternAt(frame_ / speed_ + 1); }

int CAnimeCounter::GetPercent() const {
  // At speed 4 the weights run 100, 75, 50, 25.
  return fades_ ? static_cast<int>((speed_ - frame_ % speed_) * 100 / speed_) : 100;
}

int CAnimeCounter::PatternAt(int64_t position) const {
  if (once_ && position >= cycle_) return pingPong_ ? 0 : patterns_ - 1;
  const int inCycle = static_cast<int>(position % cycle_);
  // The way back, with 4 patterns and a cycle of 6: position 4 gives 2, position 5 gives 1.
  return inCycle < patterns_ ? inCycle : cycle_ - inCycle;
}

void CAnimeCounter::Print(const CPicture& sheet, Point at, const Rect& firstCell,
                          Point step) const {
  const auto cell = [&](int pattern) {
    return firstCell.Moved({pattern * step.x, pattern * step.y});
  };
  PutFadingPatterns(sheet, at, cell(GetPattern()), cell(GetNextPattern()).Origin(), GetPercent());
}

void PutFadingPatterns(const CPicture& sheet, Point at, const Rect& cell, Point next, int percent) {
  if (percent >= 100) {
    sheet.Put(at, cell, true);
  } else if (percent <= 0) {
    sheet.Put(at, Rect::At(next, cell.GetSize()), true);
  } else {
    sheet.PutCrossFade(at, cell, percent, 100 - percent, sheet, next);
  }
}

}  // namespace hextale
