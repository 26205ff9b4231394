// An item of a CG list: `@[→2:30_5]ev001a` is a variant of the CG before it, two screens wide, that
// scrolls to the right in 30 frames after a wait of 5.
#pragma once

#include <string>
#include <string_view>

namespace hextale {

/// How a CG extends and scrolls along one axis. -1 leaves a value to the screen that shows it.
struct CgAxis {
  int direction = -1;  ///< 0 for ← and ↑, 1 for → and ↓.
  int pieces = 1;
  int scrollTime = -1;
  int wait = -1;

  friend bool operator==(const CgAxis&, const CgAxis&) = default;
};

struct CgItem {
  bool isVariant = false;
  CgAxis horizontal;
  CgAxis vertical;
  std::string_view name;  ///< Part of the text that was parsed.
};

CgItem ParseCgItem(std::string_view text);

/// A picture that scripts and CG lists name is in the folder of its first two letters.
std::string GetCategoryPicturePath(std::string_view name);

}  // namespace hextale
