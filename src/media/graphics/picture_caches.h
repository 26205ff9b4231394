// Pictures that screens share. They live, and stay where they are, as long as the graphics system.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "media/graphics/picture.h"

namespace hextale {

/// Numbered pictures, empty at first, so that one screen can draw what another has loaded.
class CSharedPictures {
 public:
  /// A number outside 0..199 counts as 0.
  CPicture& Get(int index);

 private:
  std::array<CPicture, 200> pictures_;
};

/// The pictures of the `sys` folder, each read once.
class CSystemPictureCache {
 public:
  /// `sys\NAME`, or `sys\error` for an empty name. One that does not load stays invalid and is
  /// reported once, as a debug line.
  CPicture& Get(std::string_view name);

 private:
  CPicture errorPicture_{"sys\\error"};
  std::map<std::string, CPicture, std::less<>> pictures_;
};

// Those of the graphics system.
CPicture& GetSharedPicture(int index);
CPicture& GetSystemPicture(std::string_view name);

}  // namespace hextale
