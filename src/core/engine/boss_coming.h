#pragma once

#include "base/color.h"
#include "media/graphics/picture.h"

namespace hextale {

class CSettingsView;

/// The cover that hides the game at a key press: a colour or a picture, if the game has one.
class BossComingScreen {
 public:
  explicit BossComingScreen(const CSettingsView& settings);

  void Print() const;

 private:
  enum Type : int { kNone, kColor, kPicture };

  int type_;
  Rgb color_;
  CPicture picture_;
};

}  // namespace hextale
