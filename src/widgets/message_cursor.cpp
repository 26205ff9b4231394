/*
 * Keeps four animated cursors, of which the caller prints one by its type. The constructor reads
 * them in the order of the enum, since each takes its defaults from those before it. Advance then
 * moves their patterns and opacity on, and Print saves the background before it draws the current
 * cell. All four share one slot of the backing store.
 */
#include "widgets/message_cursor.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "widgets/drawing.h"

namespace hextale {

CMessageCursor::CMessageCursor(const CSettingsView& settings, CBackingStore& store, int firstSlot)
    : COverlayBase(store, firstSlot),
      designs_(settings, "cursorNumber"),
      fixedX_(settings.GetFlag("fullFixX")),
      fixedY_(settings.GetFlag("fullFixY")) {
  Setup fallback;
  Size largest;
  for (int type = 0; type < kTypeCount; ++type) {
    // The window cursors' position means nothing here, since full-screen positions count from the
    // end of the text. The default therefore starts again at zero.
    if (type == kFullScreen) fallback.position = {};
    const Setup setup = ReadSetup(settings, type + 1, fallback);
    // Unlike all its other keys, those of a cursor's designs count the cursors from 0.
    const std::string designKey =
        designs_.HasChoice() ? fmt::format("filenameCursor{}_", type) : "";
    cursors_.push_back({setup, {settings, designKey, setup.fileName}, CAnimeCounter(setup.anime)});
    // Width and height grow separately, as one slot must hold any of the cursors: 32x16 and 16x48
    // together reserve 32x48.
    largest = {std::max(largest.w, setup.size.w), std::max(largest.h, setup.size.h)};
    // Later cursors default to the first one in everything but the position, which comes from the
    // cursor just before.
    fallback = cursors_.front().setup;
    fallback.position = setup.position;
  }
  ReserveBackground(largest);
}

CMessageCursor::Setup CMessageCursor::ReadSetup(const CSettingsView& settings, int number,
                                                const Setup& fallback) {
  const auto key = [&](std::string_view name) { return fmt::format("{}{}", name, number); };
  const bool reverse = settings.GetFlag(key("animeReverse"), fallback.anime.type == kAnimePingPong);
  return {
      .fileName = settings.GetString(key("filenameCursor"), fallback.fileName),
      .position = settings.GetPoint(key("print*"), fallback.position),
      .size = settings.GetSize(key("size*"), fallback.size),
      .anime = {settings.GetInt(key("animePattern"), fallback.anime.patterns),
                settings.GetInt(key("animeSpeed"), fallback.anime.speed),
                reverse ? kAnimePingPong : kAnimeLoop},
      .percentStart = settings.GetInt(key("percentStart"), fallback.percentStart),
      .percentEnd = settings.GetInt(key("percentEnd"), fallback.percentEnd),
      .percentLoop = settings.GetInt(key("percentLoop"), fallback.percentLoop, 1, INT32_MAX / 2),
      .percentReverse = settings.GetFlag(key("percentReverse"), fallback.percentReverse)};
}

void CMessageCursor::Advance(int frames) {
  // All cursors move on, including those that are not being printed.
  for (Cursor& cursor : cursors_) {
    cursor.anime.Advance(frames);
    // The limits in ReadSetup matter here: at least 1 avoids a modulo by zero, and at most
    // INT32_MAX / 2 lets the doubling fit an int.
    const int period = cursor.setup.percentLoop * (cursor.setup.percentReverse ? 2 : 1);
    cursor.pulseStep = (cursor.pulseStep + 1) % period;
  }
}

int CMessageCursor::GetAlpha(const Cursor& cursor) {
  const Setup& setup = cursor.setup;
  // Folds the second half of a reversing pulse back. With a loop of 10, step 13 becomes 7, so a
  // pulse from 100 to 50 gives 65. Without reversal the step stays below the loop, and the fold
  // changes nothing.
  const int step = std::min(cursor.pulseStep, 2 * setup.percentLoop - cursor.pulseStep);
  return setup.percentStart +
         MulDiv(setup.percentEnd - setup.percentStart, step, setup.percentLoop);
}

void CMessageCursor::Print(Type type) {
  Cursor& cursor = cursors_.at(type);
  const Size size = cursor.setup.size;
  Point at = cursor.setup.position;
  if (type >= kFullScreen) at = at + Point{fixedX_ ? 0 : textEnd_.x, fixedY_ ? 0 : textEnd_.y};
  SaveBackground(Rect::At(at, size));
  // The patterns lie side by side in the sheet: at a width of 32, pattern 2 starts at x = 64.
  const Rect cell = Rect::At({cursor.anime.GetPattern() * size.w, 0}, size);
  PutWithAlpha(cursor.picture.Get(designs_), at, cell, GetAlpha(cursor));
}

}  // namespace hextale
