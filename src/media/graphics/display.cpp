/*
 * Converts the changed parts of the work buffer to the window's pixel format, then presents them.
 * UpdateBackBuffer must run before PresentBackBuffer, and the update rectangles must stay the same
 * between the two, since both ask ChangedRects anew.
 */
#include "media/graphics/display.h"

#include <cstring>

#include "media/graphics/screen.h"
#include "platform/window.h"

namespace hextale {
namespace {

// Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8040 gives 0xF800 | 0x0400 | 0x0008 =
// 0xFC08.
constexpr uint32_t To565(Pixel p) {
  return (p >> 8 & 0xF800) | (p >> 5 & 0x07E0) | (p >> 3 & 0x1F);
}
constexpr uint32_t To555(Pixel p) {
  return (p >> 9 & 0x7C00) | (p >> 6 & 0x03E0) | (p >> 3 & 0x1F);
}
constexpr uint32_t Unchanged(Pixel p) { return p; }
constexpr uint32_t Swapped(Pixel p) { return (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF); }

template <int kBytes, int kGroup, uint32_t (*Convert)(Pixel)>
void ConvertRows(const Pixel* source, const Surface& surface, const Rect& rect) {
  static_assert(kScreenWidth % kGroup == 0, "a widened row must stay on the screen");
  // Widens the span to whole groups: with groups of 8, x = 13 and w = 6 give columns 8 to 23. The
  // rectangle itself must lie on the screen, as nothing here clips it.
  const int left = rect.x / kGroup * kGroup;
  const int right = (rect.x + rect.w + kGroup - 1) / kGroup * kGroup;
  for (int y = rect.y; y < rect.Bottom(); ++y) {
    const Pixel* from = source + y * kScreenWidth;
    uint8_t* to = surface.bits + y * surface.pitch;
    for (int x = left; x < right; ++x) {
      const uint32_t converted = Convert(from[x]);
      // Takes the low bytes of a little-endian word, so with 3 bytes the unused top byte is
      // dropped.
      std::memcpy(to + x * kBytes, &converted, kBytes);
    }
  }
}

void CopyRows(const Pixel* source, const Surface& surface, const Rect& rect) {
  for (int y = rect.y; y < rect.Bottom(); ++y) {
    std::memcpy(surface.bits + y * surface.pitch + rect.x * sizeof(Pixel),
                source + y * kScreenWidth + rect.x, rect.w * sizeof(Pixel));
  }
}

std::span<const Rect> ChangedRects() {
  // A full redraw overrides the list of rectangles.
  return IsFullRedraw() ? std::span(&kScreenRect, 1) : GetUpdateRects();
}

}  // namespace

void ConvertRect(const Pixel* source, const Surface& surface, const Rect& rect) {
  switch (surface.format) {
    case PixelFormat::k565:
      return ConvertRows<2, 8, To565>(source, surface, rect);
    case PixelFormat::k555:
      return ConvertRows<2, 8, To555>(source, surface, rect);
    case PixelFormat::k24:
      return ConvertRows<3, 8, Unchanged>(source, surface, rect);
    case PixelFormat::k24Swapped:
      return ConvertRows<3, 8, Swapped>(source, surface, rect);
    case PixelFormat::k32:
      return CopyRows(source, surface, rect);
    case PixelFormat::k32Swapped:
      return ConvertRows<4, 2, Swapped>(source, surface, rect);
  }
}

void CDisplay::UpdateBackBuffer() {
  const Surface surface = window_.GetBackBuffer();
  for (const Rect& rect : ChangedRects()) ConvertRect(GetScreenBuffer(), surface, rect);
}

void CDisplay::PresentBackBuffer() {
  if (!ChangedRects().empty()) window_.Present(ChangedRects(), waitVSync_);
}

}  // namespace hextale
