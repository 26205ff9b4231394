/*
 * Owns the pictures of the tactics screens and hands out references to them. Load reads the unit
 * icons and enters the listed names without pictures; Get and GetPortrait then fill an entry when
 * it is first asked for. Battle map and minimap are replaced together for each map.
 */
#include "game/modes/game_pictures.h"

#include <fmt/core.h>

#include "game/data/file_names.h"
#include "game/rules/hex_geometry.h"

namespace hextale {
namespace {

CPicture LoadSystemPicture(std::string_view name) { return CPicture(fmt::format("sys\\{}", name)); }

}  // namespace

void CUnitIconSheet::Load() {
  for (size_t i = 0; i < sheets_.size(); ++i) sheets_[i] = LoadSystemPicture(kUnitIconSheets[i]);
}

void CUnitIconSheet::Draw(Point at, int facing, int icon, IconColor color) const {
  if (!sheets_[0].IsValid() || !sheets_[1].IsValid()) return;
  if (!InRange(icon, kUnitIconCount) || !InRange(facing, kHexDirectionCount)) return;
  // The colours follow each other in blocks of six facings: facing 2 in kEnemy (1) is column 8.
  const int column = facing + static_cast<int>(color) * kHexDirectionCount;
  const Point source{column * kCellSize.w, icon % kIconsPerSheet * kCellSize.h};
  // The quotient picks the sheet and the remainder the row, so icon kIconsPerSheet is the top row
  // of the second sheet.
  sheets_[icon / kIconsPerSheet].Put(at, Rect::At(source, kCellSize), /*transparent=*/true);
}

void GamePictures::Load() {
  unitIcons_.Load();
  for (const auto names : picture_names::kLists) {
    // A name that stands in two lists gets a single entry. Before this has run, Get finds no name
    // and gives the empty picture.
    for (const std::string_view name : names) listed_.try_emplace(name);
  }
}

void GamePictures::LoadBattleMap(int stage, int map) {
  battleMap_ = CPicture(GetMapPictureName(stage, map));
  minimap_ = CPicture(GetMinimapPictureName(stage, map));
}

const CPicture& GamePictures::Get(std::string_view name) const {
  const auto found = listed_.find(name);
  if (found == listed_.end()) return none_;
  std::optional<CPicture>& picture = found->second;
  // The entry is filled even if the picture turns out invalid, so a missing file is not looked for
  // again at each call.
  if (!picture) picture = LoadSystemPicture(name);
  return *picture;
}

const CPicture& GamePictures::Get(PictureList list, int index) const {
  const auto names = GetPictureNames(list);
  return InRange(index, names.size()) ? Get(names[index]) : none_;
}

const CPicture& GamePictures::Get(PictureList list, const LayoutRecord* row) const {
  return row ? Get(list, row->picture) : none_;
}

const CPicture& GamePictures::GetPortrait(int portrait) const {
  // Portraits count from 1, so 0 gives the empty picture. Number 7 is read as ta_char07.
  if (portrait < 1 || portrait >= kPortraitCount) return none_;
  std::optional<CPicture>& picture = portraits_[portrait];
  if (!picture) picture = LoadSystemPicture(fmt::format("ta_char{:02}", portrait));
  return *picture;
}

}  // namespace hextale
