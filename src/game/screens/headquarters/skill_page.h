#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/screens/headquarters/list_pager.h"

namespace hextale {

/// Raises the development tracks and lists the developed skills. On every visit and after every
/// raise it scans the skills once, and develops and announces those that have become possible.
class SkillPage : public HeadquartersPageBase {
 public:
  explicit SkillPage(CHeadquartersMode& screen);

  std::string_view GetBackground() const override { return "suki_base"; }
  void Setup() override;
  int Calc() override;
  void Print() override;

 private:
  struct Scan {
    int lastSkill = 0;  ///< The id of the last one that it developed.
    bool isAnnouncing = false;
  };

  void BeginScan();
  void CalcScan();
  /// Gives whether one was raised.
  bool CalcTracks();
  void UpdateTrackButtons();

  /// Empty when the layout lacks it.
  Rect GetListCell(int place) const;
  /// The skill in that place of the list's page, or null.
  const SkillRecord* GetListedSkill(int place) const;
  const SkillRecord* FindHoveredSkill() const;

  void PrintTracks();
  void PrintTrack(int track, Point panel) const;
  void PrintList();
  void PrintAnnouncement(const SkillRecord& skill) const;
  /// Draws the picture that the row names.
  void DrawRow(const LayoutRecord& row, Point at, bool transparent) const;

  ListPager pager_;
  std::array<CImageButton, kDevTrackCount> trackButtons_;
  std::vector<int> developedSkills_;
  const SkillRecord* hovered_ = nullptr;
  std::optional<Scan> scan_;
};

}  // namespace hextale
