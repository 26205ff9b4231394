// The message window, the message cursor and the mouse pointer each come in a grid of designs: the
// player picks along one axis, and the script along the other.
#pragma once

#include <string>

#include "media/graphics/picture.h"
#include "settings/settings_view.h"

namespace hextale {

/// The size of such a grid, and the design that is selected.
class DesignGrid {
 public:
  /// Reads the counts `keyPrefix` + "Config" and "Script".
  DesignGrid(const CSettingsView& settings, const std::string& keyPrefix);

  int GetConfigCount() const { return configCount_; }
  bool HasChoice() const { return configCount_ > 1 || scriptCount_ > 1; }

  // A number outside the grid selects the nearest design.
  void SelectConfig(int index);
  void SelectScript(int index);

  /// How keys number the selected design: "SCRIPT_CONFIG", or just the axis that has a choice.
  std::string GetKeySuffix() const;

 private:
  int configCount_;
  int scriptCount_;
  int config_ = 0;
  int script_ = 0;
};

/// A picture that follows the selected design, and is loaded when it is asked for.
class DesignPicture {
 public:
  /// A design's picture is named by the key `keyPrefix` + its suffix, or else is `baseName`. An
  /// empty prefix gives every design the base picture.
  DesignPicture(CSettingsView settings, std::string keyPrefix, std::string baseName);

  const CPicture& Get(const DesignGrid& designs);

 private:
  CSettingsView settings_;
  std::string keyPrefix_;
  std::string baseName_;
  std::string loadedSuffix_;
  CPicture picture_;
};

}  // namespace hextale
