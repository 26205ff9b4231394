/*
 * Draws three glyphs from one picture strip: a marker and a two-digit time. The time runs from
 * SetStartTime to SetEndTime, so they must be called in that order before Print.
 */
#include "core/engine/load_meter.h"

#include <algorithm>

#include "media/graphics/picture_caches.h"
#include "media/graphics/screen.h"
#include "settings/settings_view.h"

namespace hextale {
namespace {

constexpr int kAdvance = 16;
constexpr int kBlinkFrames = 20;
constexpr int kFullRedrawGlyph = 11;
constexpr int kBlinkGlyph = 13;

}  // namespace

CLoadMeter::CLoadMeter(const CSettingsView& gameSettings)
    : glyphs_(GetSystemPicture(gameSettings.GetString("fukaFileName", "nekofont"))),
      glyphSize_{gameSettings.GetInt("fukaFontSizeX", 16),
                 gameSettings.GetInt("fukaFuntSizeY", 16)},
      position_(gameSettings.GetPoint("fukaPrint*", {0, kScreenHeight - glyphSize_.h})) {}

void CLoadMeter::Print() {
  // Two digits are all there is room for: 0 ms shows as 01, and 250 ms as 99.
  const int value = static_cast<int>(std::clamp<int64_t>(duration_, 1, 99));
  blink_ = (blink_ + 1) % kBlinkFrames;
  // The marker shows for ten of its twenty frames. In the others glyph 0 stands there, the same
  // one that serves as the digit.
  const int blinking = blink_ < kBlinkFrames / 2 ? kBlinkGlyph : 0;
  Point at = position_;
  for (const int glyph : {IsFullRedraw() ? kFullRedrawGlyph : blinking, value / 10, value % 10}) {
    // Drawn opaque, so the new glyph covers the old one.
    glyphs_.Put(at, Rect::At({glyph * glyphSize_.w, 0}, glyphSize_), /*transparent=*/false);
    AddUpdateRect(Rect::At(at, glyphSize_));
    at.x += kAdvance;
  }
}

}  // namespace hextale
