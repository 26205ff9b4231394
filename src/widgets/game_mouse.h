#pragma once

#include <array>
#include <vector>

#include "widgets/anime_counter.h"
#include "widgets/design_grid.h"
#include "widgets/overlay_base.h"

namespace hextale {

/// The mouse pointer that the game draws itself, perhaps with afterimages or sparks behind it.
class CGameMouse : public COverlayBase {
 public:
  CGameMouse(const CSettingsView& settings, CBackingStore& store, int firstSlot);

  DesignGrid& GetDesigns() { return designs_; }

  void Advance(int frames = 1) { anime_.Advance(frames); }
  /// Draws the pointer of that row of its sheet with the hot point at `mouse`.
  void Print(Point mouse, int row = 0);

 private:
  static constexpr int kSparksShown = 4;

  /// What one frame leaves behind.
  struct Trace {
    Point origin;
    std::array<Point, kSparksShown> sparkVelocities{};
  };

  Trace& AddTrace(Point origin, int maxCount);
  /// The trace of that many frames ago, counted around the ring.
  const Trace& GetTrace(int age) const;
  void PrintAfterimages(Point at, const Rect& cell);
  void PrintSparks(Point at);

  DesignGrid designs_;
  DesignPicture picture_;
  Size size_;
  Point hotPoint_;
  CAnimeCounter anime_;

  int specialMode_;
  int trailLength_;
  std::vector<Trace> ring_;
  int newest_ = -1;
  int traceCount_ = 0;
};

}  // namespace hextale
