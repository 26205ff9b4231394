/*
 * Draws the pointer and, in two special modes, a trail behind it. Print saves what lies under the
 * pointer, draws the trail and puts the pointer on top. The trail lives in a ring of traces: in
 * those modes each Print adds one, and the older ones are looked up by age. Ages therefore count
 * calls of Print, not of Advance, which moves only the animation.
 */
#include "widgets/game_mouse.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/random.h"
#include "media/graphics/primitives.h"

namespace hextale {
namespace {

enum SpecialMode { kPlain, kAfterimages, kSparks };

constexpr int kMaxTrailLength = 10;
constexpr int kFramesPerAfterimage = 3;
constexpr int kFirstAfterimageAge = 5;
/// More are thrown than shown; their draws still move the shared generator on.
constexpr int kSparksThrown = 10;
constexpr int kGravity = 5;

}  // namespace

CGameMouse::CGameMouse(const CSettingsView& settings, CBackingStore& store, int firstSlot)
    : COverlayBase(store, firstSlot),
      designs_(settings, "mouseNumber"),
      picture_(settings, designs_.HasChoice() ? "filenameMouse" : "",
               settings.GetString("fileNameMouse", "ta_mouse")),
      size_(settings.GetSize("size*", {32, 32})),
      hotPoint_(settings.GetPoint("hotPoint*")),
      anime_(ReadAnimeSetup(settings, "anime*", {.patterns = settings.GetInt("anime", 1)})),
      specialMode_(settings.GetInt("specialMode", kPlain)),
      trailLength_(settings.GetInt("zanzouNumber", 5, 1, kMaxTrailLength)),
      ring_(kFramesPerAfterimage * trailLength_) {
  ReserveBackground(size_);
}

void CGameMouse::Print(Point mouse, int row) {
  const Point at = mouse - hotPoint_;
  SaveBackground(Rect::At(at, size_));
  const Rect firstCell = Rect::At({0, row * size_.h}, size_);
  // A trail reaches beyond the saved area, so only a redraw can take it away.
  if (specialMode_ != kPlain) RequestFullRedraw();
  if (specialMode_ == kAfterimages) {
    // The afterimages all show the pattern that the pointer has now, not the one it had at the
    // time.
    PrintAfterimages(at, firstCell.Moved({anime_.GetPattern() * size_.w, 0}));
  } else if (specialMode_ == kSparks) {
    PrintSparks(at);
  }
  anime_.Print(picture_.Get(designs_), at, firstCell, {size_.w, 0});
}

CGameMouse::Trace& CGameMouse::AddTrace(Point origin, int maxCount) {
  // newest_ starts at -1, so the first trace goes into slot 0. Once the ring is full, each new
  // trace replaces the oldest.
  newest_ = Wrap(newest_ + 1, static_cast<int>(ring_.size()));
  traceCount_ = std::min(traceCount_ + 1, maxCount);
  // Only the origin is renewed. The slot still has its old spark velocities, which PrintSparks
  // overwrites through the returned reference.
  ring_[newest_].origin = origin;
  return ring_[newest_];
}

const CGameMouse::Trace& CGameMouse::GetTrace(int age) const {
  // The difference can be negative and then wraps to the end: in a ring of 15, age 3 counted from
  // slot 1 is slot 13.
  return ring_[Wrap(newest_ - age, static_cast<int>(ring_.size()))];
}

void CGameMouse::PrintAfterimages(Point at, const Rect& cell) {
  AddTrace(at, trailLength_);
  for (int i = 0; i < traceCount_; ++i) {
    const Trace& trace = GetTrace(kFirstAfterimageAge + i * kFramesPerAfterimage);
    // A trail of 5 fades through 70, 58, 46, 34 and 22 percent.
    const int alpha = (trailLength_ - i) * 60 / trailLength_ + 10;
    picture_.Get(designs_).PutTranslucent(trace.origin, cell, alpha);
  }
}

void CGameMouse::PrintSparks(Point at) {
  Trace& thrown = AddTrace(at, static_cast<int>(ring_.size()));
  for (int i = 0; i < kSparksThrown; ++i) {
    // Sparks start with -7 to 6 pixels sideways and 4 to 19 pixels upwards, as y grows downwards.
    const int x = Random() % 14 - 7;
    const int y = -4 - Random() % 16;
    if (i < kSparksShown) thrown.sparkVelocities[i] = {x, y};
  }
  for (int age = 1; age <= traceCount_; ++age) {
    const Trace& trace = GetTrace(age);
    // Life falls as age rises. In a full ring of 15, the glow goes from {128, 224, 176} at age 1
    // down to {38, 74, 56} at age 15.
    const int life = traceCount_ - age + 1;
    const Rgb glow{life * 96 / traceCount_ + 32, life * 160 / traceCount_ + 64,
                   life * 128 / traceCount_ + 48};
    for (const Point velocity : trace.sparkVelocities) {
      // The place is worked out from the age alone, so nothing has to be moved from frame to
      // frame. A spark thrown at (2, -10) is at (4, -10) at age 2 and back at its starting height
      // at age 4.
      const Point flight{age * velocity.x, age * velocity.y + kGravity * age * age / 2};
      AddColorBox(Rect::At(trace.origin + flight, {1, 1}), glow);
    }
  }
}

}  // namespace hextale
