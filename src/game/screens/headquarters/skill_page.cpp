/*
 * Runs the skill page as two alternating states: a scan that develops skills one by one, and free
 * use of the tracks and the list. While scan_ holds a value, Calc does nothing but advance it, and
 * the screen's tabs stay off. Setup and each raised track start a new scan from the beginning.
 * When the scan finds nothing more, the list is rebuilt and control goes back to the player. Calc
 * also settles hovered_, which Print then uses to choose between the tracks and a skill's details.
 */
#include "game/screens/headquarters/skill_page.h"

#include <fmt/core.h>

#include "game/app/tactics_game.h"
#include "game/data/headquarters_layout.h"
#include "game/rules/skill_development.h"
#include "game/screens/headquarters/headquarters_mode.h"

namespace hextale {
namespace {

// Indexed by track, in the same order as the system record's devLevel.
constexpr std::string_view kTrackNames[kDevTrackCount] = {"攻撃", "防御", "補助", "特殊"};
constexpr int kListColumns = 3;
constexpr Rgb kHoveredSkillColor{124, 106, 93};
constexpr int kRequirementStep = 12;

const LayoutRecord* FindRow(SkillPageRow row) { return Tables().battlePartsLayout.Find(row); }

const PointCoordRecord* FindPoint(HeadquartersPointRow row) {
  return Tables().pointLayout.Find(row);
}

// Levels are stored from 0 and shown from 1, so a stored 2 reads as level 3.
int GetShownLevel(int track) { return Tables().system.devLevel[track] + 1; }

/// For one that is met. A track is named with the level that it has, not the one that was needed.
std::string DescribeRequirement(const SkillRequirement& requirement) {
  if (const std::optional<int> track = requirement.GetTrack()) {
    return Cp932(
        fmt::format("・{}スキルが Ｌｖ{}以上", kTrackNames[*track], GetShownLevel(*track)));
  }
  // Without a track, the reference is a skill's id. A value of 0 stands for a skill that must not
  // have appeared, any other for one that must have.
  return Cp932("・【")
      .append(Tables().FindSkill(requirement.reference)->name.View())
      .append(Cp932(requirement.value != 0 ? "】が登場済" : "】が未登場"));
}

}  // namespace

SkillPage::SkillPage(CHeadquartersMode& screen)
    : HeadquartersPageBase(screen), pager_(screen, kSkillListLayout) {}

void SkillPage::Setup() {
  developedSkills_ = BuildDevelopedSkillList();
  pager_.Setup(std::ssize(developedSkills_));
  const CPicture& sheet = pictures_.Get(PictureList::kSkillPage, FindRow(kTrackButtonRow));
  for (int track = 0; track < kDevTrackCount; ++track) {
    // The cells of the track buttons have to follow one another in the layout, in track order.
    screen_.SetupButton(trackButtons_[track], sheet, kCellTrackButton + track, kCellTrackPanel);
  }
  UpdateTrackButtons();
  hovered_ = nullptr;
  BeginScan();
}

void SkillPage::UpdateTrackButtons() {
  for (int track = 0; track < kDevTrackCount; ++track) {
    trackButtons_[track].SetUsable(CanRaiseTrack(track));
  }
}

int SkillPage::Calc() {
  // Cleared on every step, so no skill stays hovered through a scan, a raise or a turned page.
  hovered_ = nullptr;
  if (scan_) {
    CalcScan();
  } else if (!CalcTracks() && !pager_.Calc()) {
    hovered_ = FindHoveredSkill();
  }
  return kNoMode;
}

bool SkillPage::CalcTracks() {
  for (int track = 0; track < kDevTrackCount; ++track) {
    // RaiseTrack is tried just for a clicked button, and a raise that fails counts as no click.
    if (!screen_.IsButtonClicked(trackButtons_[track]) || !RaiseTrack(track)) continue;
    screen_.PlayDecideSound();
    // Copies the new level into the game variable of the same track, which keeps the two records
    // in step.
    game_.SetGameVar(GameVar::kDevLevel + track, Tables().system.devLevel[track]);
    UpdateTrackButtons();
    // The new level may meet the requirements of further skills.
    BeginScan();
    return true;
  }
  return false;
}

void SkillPage::BeginScan() {
  // A fresh Scan has lastSkill 0, so the search starts before the first skill.
  scan_ = Scan{};
  screen_.SetTabsActive(false);
}

// Takes one step per call. If the search from 0 gives skill 7, that is announced; a click ends the
// announcement; the next call searches on from 7. An id of 0 ends the scan.
void SkillPage::CalcScan() {
  if (scan_->isAnnouncing) {
    if (!screen_.IsLeftClicked()) return;
    screen_.PlayDecideSound();
    // lastSkill stays, as the next search continues from it.
    scan_->isAnnouncing = false;
  } else if (const int id = DevelopNextSkill(scan_->lastSkill)) {
    scan_ = Scan{.lastSkill = id, .isAnnouncing = true};
  } else {
    scan_.reset();
    // The list takes in the new skills here, at the end of the scan, and the pager stays on its
    // page if it can.
    developedSkills_ = BuildDevelopedSkillList();
    pager_.SetEntryCount(std::ssize(developedSkills_));
    screen_.SetTabsActive(true);
  }
}

Rect SkillPage::GetListCell(int place) const {
  const LayoutRecord* cell = FindRow(kSkillCellRow);
  const PointCoordRecord* steps = FindPoint(kSkillCellSteps);
  if (!cell || !steps) return {};
  // Places run along the rows: place 7 of three columns is at column 1, row 2.
  const Point offset{place % kListColumns * steps->w, place / kListColumns * steps->h};
  return cell->GetRect().Moved(GetPlace(kCellSkillListPanel) + offset);
}

const SkillRecord* SkillPage::GetListedSkill(int place) const {
  // On the second page, place 3 is entry 12 + 3 = 15, which is null unless at least 16 skills are
  // developed.
  const int entry = pager_.GetOffset() + place;
  return entry < std::ssize(developedSkills_) ? Tables().FindSkill(developedSkills_[entry])
                                              : nullptr;
}

const SkillRecord* SkillPage::FindHoveredSkill() const {
  for (int place = 0; place < kSkillListLayout.entriesPerPage; ++place) {
    // The first cell under the mouse settles it, even when that place is empty and gives null.
    if (GetListCell(place).Contains(screen_.GetMousePosition())) return GetListedSkill(place);
  }
  return nullptr;
}

void SkillPage::Print() {
  if (!hovered_) PrintTracks();
  PrintList();
  if (scan_ && scan_->isAnnouncing) {
    PrintAnnouncement(*Tables().FindSkill(scan_->lastSkill));
  } else if (hovered_) {
    DrawSkillInfo(*hovered_);
  }
}

void SkillPage::PrintTracks() {
  const LayoutRecord* panel = FindRow(kTrackPanelRow);
  if (!panel) return;
  DrawRow(*panel, panel->GetPosition(), /*transparent=*/true);
  for (int track = 0; track < kDevTrackCount; ++track) {
    trackButtons_[track].Draw();
    PrintTrack(track, panel->GetPosition());
  }
}

void SkillPage::PrintTrack(int track, Point panel) const {
  const auto drawNumber = [&](HeadquartersPointRow row, int strip, int value, int digits) {
    const PointCoordRecord* point = FindPoint(row);
    if (!point) return;
    // The point's h is the distance between tracks, so track 2 is drawn 2 * h below track 0.
    DrawDigits(strip, panel + point->GetPosition() + Point{0, track * point->h}, value, digits);
  };
  drawNumber(kTrackLevelPoint, kTrackLevelDigitsRow, GetShownLevel(track), 2);
  // A track without a next level shows no cost.
  if (const std::optional<int> cost = GetNextLevelCost(track)) {
    drawNumber(kTrackCostPoint, kTrackCostDigitsRow, *cost, 6);
  }

  const LayoutRecord* pip = FindRow(kTrackPipRow);
  const PointCoordRecord* steps = FindPoint(kTrackPipSteps);
  if (!pip || !steps) return;
  // One pip per shown level, so a track at stored level 0 already has one.
  for (int level = 0; level < GetShownLevel(track); ++level) {
    const Point offset{level * steps->w, track * steps->h};
    DrawRow(*pip, panel + pip->GetPosition() + offset, /*transparent=*/false);
  }
}

void SkillPage::PrintList() {
  DrawPanel("gun_pop02", kCellSkillListPanel);
  pager_.Print();
  for (int place = 0; place < kSkillListLayout.entriesPerPage; ++place) {
    const Rect cell = GetListCell(place);
    // A cell is empty when the layout lacks its row or its steps. Stopping here is what allows the
    // row to be dereferenced below.
    if (cell.IsEmpty()) return;
    DrawRow(*FindRow(kSkillCellRow), cell.Origin(), /*transparent=*/false);
    if (const SkillRecord* skill = GetListedSkill(place)) {
      DrawText(cell.Origin() + Point{4, 10}, skill->name.View(),
               Lettering(14, skill == hovered_ ? kHoveredSkillColor : kWhite));
    }
  }
}

void SkillPage::PrintAnnouncement(const SkillRecord& skill) const {
  DrawShade();
  if (const LayoutRecord* box = FindRow(kAnnouncementRow)) {
    DrawRow(*box, box->GetPosition(), /*transparent=*/true);
    DrawText(box->GetPosition() + Point{24, 12}, Cp932("新たなスキルプログラムを\n開発しました！"),
             Lettering(14));
    Point line = box->GetPosition() + Point{11, 90};
    for (const SkillRequirement& requirement : skill.requirements) {
      // Skipped requirements do not move the line on, so the rest close up without gaps.
      if (!requirement.IsPresent()) continue;
      DrawText(line, DescribeRequirement(requirement), Lettering(10));
      line.y += kRequirementStep;
    }
  }
  if (const PointCoordRecord* point = FindPoint(kAnnouncedSkillPoint)) {
    DrawSkillInfoAt(skill, point->GetPosition());
  }
}

void SkillPage::DrawRow(const LayoutRecord& row, Point at, bool transparent) const {
  pictures_.Get(PictureList::kSkillPage, &row).Put(at, row.GetSource(), transparent);
}

}  // namespace hextale
