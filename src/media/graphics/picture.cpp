// What a picture holds. Drawing is in picture_draw.cpp and picture_stretch.cpp.
#include "media/graphics/picture.h"

#include <algorithm>

#include "media/graphics/picture_loader.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr size_t kPaletteSize = 256;

// Widens before multiplying, so the product is not formed in int.
size_t CountPixels(Size size) { return size_t(size.w) * size.h; }

}  // namespace

CPicture::CPicture(std::string_view name, bool keepPalette) { Load(name, keepPalette); }

CPicture::CPicture(Size size, bool withMask) {
  if (Allocate(size, false)) SetHasMask(withMask);
}

bool CPicture::Load(std::string_view name, bool keepPalette, std::string_view folder) {
  if (name.empty()) return false;
  // Only the name is compared: another folder or keepPalette does not cause a new read until
  // ClearName.
  if (name == name_) return true;
  switch (GetPictureLoader().Load(name, folder, keepPalette, *this)) {
    case LoadResult::kLoaded:
      name_ = name;
      return true;
    case LoadResult::kDamaged:
      // Clears name_ as well, so the next Load of this name tries the file again.
      Release();
      return false;
    case LoadResult::kMissing:
      break;
  }
  return false;
}

bool CPicture::Allocate(Size size, bool paletted) {
  if (!IsPossibleSize(size)) return false;
  const size_t count = CountPixels(size);
  if (paletted) {
    if (!palette_.Reserve(kPaletteSize) || !indices_.Reserve(count)) return false;
    pixels_ = {};
  } else {
    if (!pixels_.Reserve(count)) return false;
    indices_ = {};
    palette_ = {};
  }
  // Reached only with the buffers reserved, so a refused size or a failed reserve leaves size_ and
  // bounds_ alone.
  size_ = size;
  bounds_ = GetRect();
  // Tests the buffer, not hasMask_, so a mask that is switched off still grows with the picture.
  // Failing here costs the mask, not the pixels.
  if (GetMask() && !mask_.Reserve(count)) {
    mask_ = {};
    hasMask_ = fileHadMask_ = false;
  }
  return true;
}

bool CPicture::Resize(Size size) {
  if (!Allocate(size, IsPaletted())) return false;
  // Room for a mask is made ahead, but without it the picture is still whole: SetHasMask tries
  // again when a mask is wanted.
  static_cast<void>(mask_.Reserve(CountPixels(size)));
  return true;
}

void CPicture::SetHasMask(bool hasMask) {
  // Turning it off keeps the buffer for later; a failed reserve leaves hasMask_ false.
  hasMask_ = hasMask && IsValid() && mask_.Reserve(CountPixels(size_));
}

bool CPicture::CaptureScreenRect(Rect area) {
  if (area.w == -1) area.w = size_.w;
  if (area.h == -1) area.h = size_.h;
  if (area.IsEmpty() || !HasColors() || area.w > size_.w || area.h > size_.h) return false;
  const Rect visible = ClipRectToScreen(area);
  for (int y = visible.y; y < visible.Bottom(); ++y) {
    // Keeps clipped parts in place: if an area at x = -10 is clipped to start at 0, its first
    // visible pixel goes to column 10.
    std::copy_n(GetScreenRow(y) + visible.x, visible.w, GetRow(y - area.y) + (visible.x - area.x));
  }
  hasMask_ = false;
  ClearName();
  return true;
}

bool CPicture::CaptureScreen() {
  if (IsPaletted()) return false;
  // A larger picture keeps its size and receives the screen in its corner; one without room is
  // reallocated to the screen's size.
  const bool hasRoom = HasColors() && GetRect().Contains(kScreenRect);
  if (!hasRoom && !Allocate(kScreenSize, false)) return false;
  for (int y = 0; y < kScreenHeight; ++y) std::copy_n(GetScreenRow(y), kScreenWidth, GetRow(y));
  bounds_ = GetRect();
  ClearName();
  return true;
}

bool CPicture::HitTest(Point point, Point reference) const {
  if (!IsValid() || !GetRect().Contains(point)) return false;
  const int index = point.y * size_.w + point.x;
  const int keyIndex = GetRect().Contains(reference) ? reference.y * size_.w + reference.x : 0;
  if (IsPaletted()) return GetIndices()[index] != GetIndices()[keyIndex];
  // Goes by fileHadMask_, not hasMask_, so SetHasMask does not switch the test to another method.
  if (fileHadMask_) return GetMask()[index] != 0;
  return GetPixels()[index] != GetPixels()[keyIndex];
}

}  // namespace hextale
