#pragma once

#include <vector>

#include "game/screens/headquarters/headquarters_part.h"

namespace hextale {

/// The locations of the current stage. Choosing one loads its map and opens the sortie page.
class AreaMapPage : public HeadquartersPageBase {
 public:
  using HeadquartersPageBase::HeadquartersPageBase;

  std::string_view GetBackground() const override { return "shin_base"; }
  void Setup() override;
  int Calc() override;
  void Print() override;

 private:
  struct Location {
    int number;  ///< From 1.
    const AreaBaseRecord* area;
    CImageButton button;
  };

  void DrawLocationInfo(const AreaBaseRecord& area) const;
  void DrawStars(int halves) const;
  void DrawMissions(const AreaBaseRecord& area) const;
  Point GetInfoPlace(int cell) const { return GetPlace(cell, kCellLocationPanel); }

  std::vector<Location> locations_;  ///< Those that are shown.
  const AreaBaseRecord* hovered_ = nullptr;
};

}  // namespace hextale
