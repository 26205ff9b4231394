/*
 * Holds the work buffer and the list of changed rectangles as state shared by the functions here.
 * CreateScreen must run before the buffer is used. BeginUpdateFrame then empties the list for each
 * frame, and AddUpdateRect fills it or falls back to a full redraw.
 */
#include "media/graphics/screen.h"

#include <array>
#include <memory>
#include <utility>

namespace hextale {
namespace {

struct UpdateRectList {
  std::array<Rect, 255> rects;
  size_t count = 0;
  int summedArea = 0;
  bool fullRedrawThisFrame = true;
  // Starts true, so the first BeginUpdateFrame after CreateScreen begins a full redraw.
  bool fullRedrawRequested = true;
};

struct WorkBuffer {
  alignas(64) Pixel pixels[kScreenWidth * (kScreenHeight + 2)];
};

UpdateRectList updates;
std::unique_ptr<WorkBuffer> workBuffer;

}  // namespace

void CreateScreen() {
  updates = {};
  workBuffer = std::make_unique<WorkBuffer>();
}

void DestroyScreen() { workBuffer.reset(); }

Pixel* GetScreenBuffer() { return workBuffer->pixels; }

void BeginUpdateFrame() {
  updates.count = 0;
  updates.summedArea = 0;
  updates.fullRedrawThisFrame = std::exchange(updates.fullRedrawRequested, false);
}

void AddUpdateRect(const Rect& rect) {
  // Tested before clipping, so once 255 are listed, even an empty or covered rectangle causes a
  // full redraw.
  if (updates.count == updates.rects.size()) {
    updates.fullRedrawThisFrame = true;
    return;
  }
  const Rect clipped = ClipRectToScreen(rect);
  if (clipped.IsEmpty()) return;
  for (const Rect& listed : GetUpdateRects()) {
    if (listed.Contains(clipped)) return;
  }
  updates.rects[updates.count++] = clipped;
  // Overlaps count twice: two rectangles of 800 x 300 reach the limit wherever they lie.
  updates.summedArea += clipped.w * clipped.h;
  if (updates.summedArea >= kScreenPixels) updates.fullRedrawThisFrame = true;
}

void RequestFullRedraw() { updates.fullRedrawThisFrame = updates.fullRedrawRequested = true; }

void SetFullRedrawThisFrame(bool full) { updates.fullRedrawThisFrame = full; }

bool IsFullRedraw() { return updates.fullRedrawThisFrame; }

std::span<const Rect> GetUpdateRects() { return {updates.rects.data(), updates.count}; }

}  // namespace hextale
