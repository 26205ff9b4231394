#pragma once

namespace hextale {

/// The view's place along one axis of a CG. Where the CG is larger than the screen, the view rests
/// at one end, then moves to the other and stays there.
class CgScroll {
 public:
  struct Setup {
    int overhang = 0;       ///< The CG's size less the screen's.
    bool forwards = false;  ///< From the left or top end.
    int time = 1;
    int wait = 0;
  };

  CgScroll() = default;
  explicit CgScroll(const Setup& setup);

  int GetOffset() const { return offset_; }
  bool IsScrolling() const { return countdown_ > 0; }

  void Advance();
  /// Stops the scrolling where it is.
  void Stop() { countdown_ = 0; }
  /// A CG that is smaller than the screen goes to the far edge.
  void Drag(int by);

 private:
  void FollowCountdown();

  Setup setup_;
  int countdown_ = 0;
  int offset_ = 0;
};

}  // namespace hextale
