/*
 * Shows the current stage's locations as buttons on a map, with details of the one under the
 * mouse, and turns a click into a prepared sortie. Setup collects the locations, Calc finds the
 * hovered one anew each step, and Print draws from both. The entries and hovered_ point into the
 * area table instead of copying it, so Setup has to run again when the stage changes.
 */
#include "game/screens/headquarters/area_map_page.h"

#include <fmt/core.h>

#include "game/app/tactics_game.h"
#include "game/rules/army.h"
#include "game/screens/headquarters/headquarters_mode.h"

namespace hextale {
namespace {

// Indexed by the stage less one, and not in the order of the picture names: stage 2 shows
// shin_map03 and stage 3 shin_map02.
constexpr std::string_view kStageMaps[kStageCount] = {"shin_map01", "shin_map03", "shin_map02",
                                                      "shin_map04"};

constexpr Rgb kOpenLabelColor{102, 0, 0};
constexpr Rgb kClearedLabelColor{153, 153, 153};
constexpr int kStarGap = 10;
constexpr int kMissionStep = 34;

}  // namespace

void AreaMapPage::Setup() {
  hovered_ = nullptr;
  ResetPlacements();
  locations_.clear();
  for (int i = 0; i < kLocationsPerStage; ++i) {
    const AreaBaseRecord* area = screen_.FindArea(i + 1);
    if (!area || area->stage != screen_.GetStage() || area->display < 0) continue;
    Rect& cell = screen_.GetCell(kCellLocationButton + i).rect;
    // The layout cell itself is moved to the area's spot on the map, and this has to happen before
    // SetupButton is given the cell. The map's place is taken without its panel here because
    // SetupButton receives the panel separately.
    cell = Rect::At(GetPlace(kCellAreaMap) + area->GetButtonPos(), cell.GetSize());
    CImageButton& button = locations_.emplace_back(Location{i + 1, area}).button;
    SetupButton(button, "shin_map_b1", kCellLocationButton + i, kCellAreaPanel);
    button.SetUsable(!area->cleared);
  }
}

int AreaMapPage::Calc() {
  hovered_ = nullptr;
  for (auto& [number, area, button] : locations_) {
    if (!screen_.UpdateButton(button)) continue;
    // Recorded before the click test, so that pointing at a location is enough to show its
    // details.
    hovered_ = area;
    if (!screen_.IsLeftClicked() || !button.IsPressed()) continue;
    screen_.PlayDecideSound();
    // OpenPage runs the sortie page's Setup at once, so the map, its units and the location number
    // are put in place first.
    screen_.PrepareSortieMap(area->map);
    Tables().system.location = number;
    screen_.OpenPage(HeadquartersPage::kSortie);
    break;
  }
  return kNoMode;
}

void AreaMapPage::Print() {
  const Point map = GetPlace(kCellAreaMap, kCellAreaPanel);
  // A stage outside the table draws no map instead of reading past the array.
  if (const int stage = screen_.GetStage(); InRange(stage - 1, kStageCount)) {
    DrawFrame(kStageMaps[stage - 1], kCellAreaMap, map);
  }
  for (auto& [number, area, button] : locations_) {
    button.Draw();
    DrawText(map + area->GetLabelPos(), area->title.View(),
             Lettering(20, area->cleared ? kClearedLabelColor : kOpenLabelColor));
  }
  DrawPanel("shin_pa00", kCellLocationPanel);
  if (hovered_) DrawLocationInfo(*hovered_);
}

void AreaMapPage::DrawLocationInfo(const AreaBaseRecord& area) const {
  DrawText(GetInfoPlace(kCellLocationName), area.name.View(), Lettering(18));
  DrawStars(area.stars);
  DrawText(GetInfoPlace(kCellLocationTitle), area.title.View(), Lettering(18));
  DrawText(GetInfoPlace(kCellLocationPoints) + Point{0, 1}, fmt::format("{:5}", area.points),
           Lettering(12));
  DrawText(GetInfoPlace(kCellLocationDescription), area.description.View(),
           {.size = 12, .lineFeed = 13});
  DrawMissions(area);
}

// Draws half stars, left halves from frame 0 and right halves from frame 1, with the gap added
// after each full pair. With a width of 12, three halves land at 0, 12 and 34.
void AreaMapPage::DrawStars(int halves) const {
  const int width = screen_.GetCell(kCellLocationStar).rect.w;
  for (int half = 0; half < halves; ++half) {
    const Point offset{half * width + half / 2 * kStarGap, 0};
    DrawFrame("shin_pa00_p1", kCellLocationStar, GetInfoPlace(kCellLocationStar) + offset,
              {half % 2, 0});
  }
}

void AreaMapPage::DrawMissions(const AreaBaseRecord& area) const {
  // Each ending gives away one more mission of every location.
  const int revealed = game_.GetGameVar(GameVar::kEndCount);
  for (int slot = 0; slot < kAreaMissionSlots; ++slot) {
    const Point at = GetInfoPlace(kCellLocationMission) + Point{0, 2 + slot * kMissionStep};
    // A mission stays hidden only while it is both beyond the revealed count and not done. With
    // one ending seen, slot 0 is readable, and slot 2 only once its mission is done.
    if (slot >= revealed && area.missionDone[slot] != 1) {
      DrawText(at, Cp932("？ ？ ？"), Lettering(26));
    } else if (const MissionRecord* mission = Tables().FindMission(area.missions[slot])) {
      DrawText(at, mission->text.View(), Lettering(12));
    }
  }
}

}  // namespace hextale
