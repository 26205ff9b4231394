#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "game/data/layout_records.h"
#include "game/data/picture_names.h"
#include "game/data/unit_records.h"
#include "media/graphics/picture.h"

namespace hextale {

enum class IconColor { kPlayer, kEnemy, kActed };

/// The units' icons: a row for each stWeapon::icon, with the six facings in each of the colours.
class CUnitIconSheet {
 public:
  void Load();
  /// Draws nothing unless both sheets are there.
  void Draw(Point at, int facing, int icon, IconColor color) const;

 private:
  std::array<CPicture, std::size(kUnitIconSheets)> sheets_;
};

/// All pictures of the tactics screens. One that is missing, or asked for by an index or a name
/// that does not exist, holds nothing and draws nothing. References last as long as this does.
/// Most are read at their first use, since reading them all would double the time to start.
class GamePictures {
 public:
  void Load();
  /// Replaces what GetBattleMap and GetMinimap hold.
  void LoadBattleMap(int stage, int map);

  /// By its name in one of the lists of picture_names.h.
  const CPicture& Get(std::string_view name) const;
  const CPicture& Get(PictureList list, int index) const;
  /// The picture of the list that a layout row names. The row may be null.
  const CPicture& Get(PictureList list, const LayoutRecord* row) const;

  const CPicture& GetPortrait(int portrait) const;
  const CPicture& GetBattleMap() const { return battleMap_; }
  const CPicture& GetMinimap() const { return minimap_; }
  const CUnitIconSheet& GetUnitIcons() const { return unitIcons_; }

 private:
  mutable std::map<std::string_view, std::optional<CPicture>> listed_;
  mutable std::array<std::optional<CPicture>, kPortraitCount> portraits_;
  CPicture battleMap_;
  CPicture minimap_;
  CUnitIconSheet unitIcons_;
  CPicture none_;
};

}  // namespace hextale
