/*
 * Keeps the selected cell of a grid of designs and turns it into the suffix of a settings key.
 * DesignPicture compares that suffix with the one it last loaded, so changing the selection loads
 * nothing until the picture is next asked for.
 */
#include "widgets/design_grid.h"

#include <fmt/core.h>

#include <algorithm>

#include "widgets/drawing.h"

namespace hextale {

// Counts below 1 are raised to 1, which keeps the upper bounds of the clamps below from going
// under 0.
DesignGrid::DesignGrid(const CSettingsView& settings, const std::string& keyPrefix)
    : configCount_(std::max(settings.GetInt(keyPrefix + "Config"), 1)),
      scriptCount_(std::max(settings.GetInt(keyPrefix + "Script"), 1)) {}

void DesignGrid::SelectConfig(int index) { config_ = std::clamp(index, 0, configCount_ - 1); }

void DesignGrid::SelectScript(int index) { script_ = std::clamp(index, 0, scriptCount_ - 1); }

std::string DesignGrid::GetKeySuffix() const {
  // Script 1 and config 2, counted from 0, give "2_3". If only the config has a choice, the result
  // is "3".
  if (configCount_ > 1 && scriptCount_ > 1) return fmt::format("{}_{}", script_ + 1, config_ + 1);
  return std::to_string((scriptCount_ > 1 ? script_ : config_) + 1);
}

DesignPicture::DesignPicture(CSettingsView settings, std::string keyPrefix, std::string baseName)
    : settings_(std::move(settings)),
      keyPrefix_(std::move(keyPrefix)),
      baseName_(std::move(baseName)) {}

const CPicture& DesignPicture::Get(const DesignGrid& designs) {
  const std::string suffix = designs.GetKeySuffix();
  // A suffix is never empty, so the first call loads. It is stored whether or not the load
  // succeeds, so a missing file is not tried again on each call.
  if (suffix != loadedSuffix_) {
    loadedSuffix_ = suffix;
    const std::string name =
        keyPrefix_.empty() ? baseName_ : settings_.GetString(keyPrefix_ + suffix, baseName_);
    LoadSysPicture(picture_, name);
  }
  return picture_;
}

}  // namespace hextale
