#pragma once

#include <vector>

#include "widgets/anime_counter.h"
#include "widgets/design_grid.h"
#include "widgets/overlay_base.h"

namespace hextale {

/// The mark that shows that a message waits for the player.
class CMessageCursor : public COverlayBase {
 public:
  enum Type { kWindow, kWindowAuto, kFullScreen, kFullScreenAuto, kTypeCount };

  CMessageCursor(const CSettingsView& settings, CBackingStore& store, int firstSlot);

  DesignGrid& GetDesigns() { return designs_; }

  /// The place that the full-screen cursors follow.
  void SetTextEnd(Point end) { textEnd_ = end; }

  /// Moves the patterns on by `frames`, and the pulse of the opacity by one step.
  void Advance(int frames = 1);
  void Print(Type type);

 private:
  /// What the keys with one cursor's number say.
  struct Setup {
    std::string fileName = "mes_cur";
    Point position;
    Size size{32, 32};
    AnimeSetup anime;
    int percentStart = 100;
    int percentEnd = 100;
    int percentLoop = 1;  ///< Steps from the start to the end.
    bool percentReverse = true;
  };

  struct Cursor {
    Setup setup;
    DesignPicture picture;
    CAnimeCounter anime;
    int pulseStep = 0;
  };

  static Setup ReadSetup(const CSettingsView& settings, int number, const Setup& fallback);
  static int GetAlpha(const Cursor& cursor);

  DesignGrid designs_;
  std::vector<Cursor> cursors_;
  bool fixedX_;
  bool fixedY_;
  Point textEnd_;
};

}  // namespace hextale
