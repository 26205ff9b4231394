/*
 * Settles on a cover once, from the settings, and loads its picture up front, so that Print only
 * has to draw.
 */
#include "core/engine/boss_coming.h"

#include "media/graphics/screen.h"
#include "media/graphics/screen_filters.h"
#include "settings/settings_view.h"

namespace hextale {

BossComingScreen::BossComingScreen(const CSettingsView& settings)
    : type_(settings.GetInt("bossComingType")), color_(settings.GetRgb("bossComingColor*")) {
  if (type_ == kPicture) {
    picture_.Load("sys\\" + settings.GetString("bossComingFileName", "bosscome"));
  }
}

void BossComingScreen::Print() const {
  // A type above kPicture passes this test but draws nothing.
  if (type_ <= kNone) return;
  RequestFullRedraw();
  if (type_ == kColor) FilterScreenFill(color_);
  if (type_ == kPicture) picture_.PutWhole({}, /*transparent=*/false);
}

}  // namespace hextale
