// The work buffer in which every frame is composed, and the record of what changed in it. Drawing
// never reports anything by itself: whoever draws adds the rectangle or asks for a full redraw.
#pragma once

#include <span>

#include "base/color.h"
#include "base/geometry.h"

namespace hextale {

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;
inline constexpr int kScreenPixels = kScreenWidth * kScreenHeight;
inline constexpr Size kScreenSize{kScreenWidth, kScreenHeight};
/// Also the area that picture drawing may touch.
inline constexpr Rect kScreenRect = Rect::At({}, kScreenSize);

// For CGraphicsSystem.
void CreateScreen();
void DestroyScreen();

/// Rows of kScreenWidth pixels, back to back. Two spare rows follow, which are never presented.
Pixel* GetScreenBuffer();
inline Pixel* GetScreenRow(int y) { return GetScreenBuffer() + y * kScreenWidth; }

/// What is on the screen of `rect`; it may be empty.
inline Rect ClipRectToScreen(const Rect& rect) { return Intersect(rect, kScreenRect); }

/// Starts a frame with nothing changed, unless a full redraw was requested in the last one.
void BeginUpdateFrame();

/// Has this part of the work buffer presented. Too many, or too much, turn into a full redraw.
void AddUpdateRect(const Rect& rect);

/// Has the whole screen drawn and presented in this frame and in the next.
void RequestFullRedraw();
void SetFullRedrawThisFrame(bool full);
bool IsFullRedraw();

/// The rectangles added in this frame, clipped to the screen, in their order.
std::span<const Rect> GetUpdateRects();

}  // namespace hextale
