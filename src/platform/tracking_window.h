#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "base/arithmetic.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace hextale {

/// A window that knows the state of the mouse and the keys from the events it has handed out.
class TrackingWindow : public Window {
 public:
  Point GetMousePosition() const override { return mouse_; }
  bool IsButtonDown(int button) const override {
    const int key = KeyOfButton(button);
    return InRange(key, kKeyCount) && down_[key];
  }
  bool IsKeyDown(int key) const override {
    if (!InRange(key, kKeyCount)) return false;
    const KeyReads& reads = reads_[key];
    return reads.count > 0 ? (reads.levels & 1) != 0 : down_[key];
  }
  void NextFrame() override {
    for (int key = 0; key < kKeyCount; ++key) {
      KeyReads& reads = reads_[key];
      reads.lastRead = IsKeyDown(key);
      if (reads.count > 0) {
        reads.levels >>= 1;
        --reads.count;
      }
    }
  }

 protected:
  const WindowEvent& Track(const WindowEvent& event) {
    if (event.type == WindowEvent::kMouseMove) mouse_ = event.position;
    if (event.type == WindowEvent::kKeyDown) SetKey(event.code, true, !event.repeat);
    if (event.type == WindowEvent::kKeyUp) SetKey(event.code, false);
    if (event.type == WindowEvent::kButtonDown) SetKey(KeyOfButton(event.code), true, true);
    if (event.type == WindowEvent::kButtonUp) SetKey(KeyOfButton(event.code), false);
    return event;
  }

 private:
  static int KeyOfButton(int button) { return InRange(button, 3) ? kKeyLeftButton << button : -1; }

  /// What the coming frames read of a key before its state, when presses came faster than frames.
  struct KeyReads {
    static constexpr int kMaxCount = 16;
    uint16_t levels = 0;  ///< Bit i for the i-th frame from now.
    uint8_t count = 0;
    bool lastRead = false;  ///< By the last frame.
  };

  void SetKey(int key, bool down, bool isPress = false) {
    if (!InRange(key, kKeyCount)) return;
    down_[key] = down;
    if (isPress) NotePress(reads_[key]);
  }

  // A frame that samples the keys sees each press as a key that was up in the frame before and is
  // down in this one, however briefly it lasted. After a frame that read the key down, a frame
  // reads the release first, so a tap that follows a press, or another tap, counts as well.
  static void NotePress(KeyReads& reads) {
    const bool readsDown =
        reads.count > 0 ? (reads.levels >> (reads.count - 1) & 1) != 0 : reads.lastRead;
    const int needed = readsDown ? 2 : 1;
    if (reads.count + needed > KeyReads::kMaxCount) return;
    reads.count += needed;
    reads.levels |= 1 << (reads.count - 1);
  }

  Point mouse_{-1, -1};
  std::bitset<kKeyCount> down_;
  std::array<KeyReads, kKeyCount> reads_{};
};

}  // namespace hextale
