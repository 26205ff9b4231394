/*
 * Fills a button's setup from the settings whose keys begin with its name. The constructor copies
 * the base, if there is one, and the readers then replace what the settings give, mostly with the
 * present field as the default. The order matters: the name must be set before a key is built from
 * it, and the size must be read before the hit area and the pattern sources that derive from it.
 */
#include "widgets/button_setup.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace hextale {
namespace {

/// A key's number, or a letter that stands for its own key.
int ParseAccelKey(std::string_view text) {
  const int number = ParseInt(text);
  // A 0 is ambiguous, so the text decides. If it starts with '0' it means the number; otherwise
  // its first character gives the key, as "A" gives 65.
  if (number != 0 || text.empty() || text[0] == '0') return number;
  return static_cast<uint8_t>(text[0]);
}

}  // namespace

CButtonSetup::CButtonSetup(const CSettingsView& settings, std::string_view name,
                           const CButtonSetup* base, std::optional<Point> offset) {
  if (base) {
    *this = *base;
    // The size is still the base's here. A base at (100, 50) of 80 by 20 makes (180, 70) the
    // default position.
    position = position + offset.value_or(Point{size.w, size.h});
  }
  this->name = name;
  fileName = settings.GetString(this->name + "Filename", fileName);
  ReadArea(settings, base != nullptr);
  ReadTriggers(settings);
  ReadPatterns(settings, base != nullptr);
  ReadSounds(settings);
}

void CButtonSetup::ReadPosition(const CSettingsView& settings, Point fallback) {
  position = settings.GetPoint(name + "Print*", fallback);
}

void CButtonSetup::AddAccelKey(int key) {
  if (std::ranges::find(accelKeys, key) != accelKeys.end()) return;
  const auto free = std::ranges::find_if(accelKeys, [](int slot) { return slot <= 0; });
  // With all slots taken by other keys, the new key is dropped.
  if (free != accelKeys.end()) *free = key;
}

void CButtonSetup::ReadArea(const CSettingsView& settings, bool inherited) {
  size = settings.GetSize(name + "Size*", size);
  ReadPosition(settings, position);
  checkDelta = settings.GetPoint(name + "checkDelta*", checkDelta);
  checkPic = settings.GetPoint(name + "checkPic*", checkPic);
  // A button without a base can be hit over the whole size just read. One with a base keeps the
  // base's hit size, even if its own size differs.
  checkSize = settings.GetSize(name + "checkSize*", inherited ? checkSize : size);
  printMode = settings.GetInt(name + "PrintMode", printMode);
}

void CButtonSetup::ReadTriggers(const CSettingsView& settings) {
  clickTime = settings.GetInt(name + "ClickTime", clickTime);
  // These flags are read without the present value as default, so a button made from a cancel
  // button does not answer the right click too.
  isCancelButton = settings.GetFlag(name + "IsCancelButton");
  isUpButton = settings.GetFlag(name + "IsUpButton");
  isDownButton = settings.GetFlag(name + "IsDownButton");
  upDownReverse = settings.GetFlag(name + "UpDownReverse");
  for (size_t i = 0; i < accelKeys.size(); ++i) {
    // A slot without a setting keeps the key copied from the base. The text "0" empties it.
    if (const auto text = settings.FindString(fmt::format("{}AccelKey{}", name, i + 1))) {
      accelKeys[i] = ParseAccelKey(*text);
    }
  }
}

void CButtonSetup::ReadPatterns(const CSettingsView& settings, bool inherited) {
  for (int state = 0; state < kButtonStateCount; ++state) {
    // Without a base, a state falls back on the one before it, which this loop has just read, so
    // settings for the first state can serve all four. With a base, it falls back on the base's
    // same state.
    const AnimeSetup fallback = inherited || state == 0 ? anime[state] : anime[state - 1];
    anime[state] = ReadAnimeSetup(settings, fmt::format("{}Anime*{}", name, state + 1), fallback);
    // Worked out from the button's own size: a width of 80 puts the four states at x = 0, 80, 160
    // and 240.
    picSrc[state] =
        settings.GetPoint(fmt::format("{}PicSrc*{}", name, state + 1), {state * size.w, 0});
  }
  patternsRunRight = settings.GetFlag(name + "TateYoko", patternsRunRight);
}

void CButtonSetup::ReadSounds(const CSettingsView& settings) {
  clickSound = settings.GetInt(name + "ClickSound", clickSound);
  badSound = settings.GetInt(name + "BadSound", badSound);
  enterSound = settings.GetInt(name + "EnterSound", enterSound);
  exitSound = settings.GetInt(name + "ExitSound", exitSound);
  volumeType = settings.GetInt(name + "VolumeType", volumeType);
  enterWait = settings.GetInt(name + "EnterWait", enterWait);
  exitWait = settings.GetInt(name + "ExitWait", exitWait);
}

}  // namespace hextale
