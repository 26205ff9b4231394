/*
 * Hosts the headquarters pages: it reads the forces from script variables, runs the tabs and the
 * status bar, and passes each step and each drawing on to the current page. Which page that is
 * stands in Tables().system.hqPage, so Init reopens the one last recorded. Pages call back to
 * switch pages, to turn the tabs off during a choice, or to load a sortie's map. If the script
 * skips the headquarters, or the stage is 0, no page is opened and the first Calc goes straight to
 * the battle.
 */
#include "game/screens/headquarters/headquarters_mode.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/app/tactics_game.h"
#include "game/battle/battle_map_mode.h"
#include "game/battle/minimap_mode.h"
#include "game/rules/army.h"
#include "game/rules/deployment.h"
#include "game/screens/headquarters/area_map_page.h"
#include "game/screens/headquarters/force_page.h"
#include "game/screens/headquarters/skill_page.h"
#include "game/screens/headquarters/sortie_page.h"
#include "game/screens/headquarters/units_page.h"
#include "game/screens/unit_list_panel_mode.h"
#include "media/graphics/primitives.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr auto kSelectedTab = CImageButton::State::kPressed;

// Tabs are numbered by the enumerators of HeadquartersPage, so the order of the enum and of the
// tab cells must agree.
constexpr int TabOf(HeadquartersPage page) { return static_cast<int>(page); }

// Script variables can exceed the record's 16-bit fields. 40000 becomes 32767, where a plain
// conversion would wrap to -25536.
int16_t ClampToField(int32_t value) { return std::clamp<int32_t>(value, INT16_MIN, INT16_MAX); }

// A selection kept in the system record may name a force that the script has since made inactive.
void MoveToActiveForce(int16_t& selection) {
  if (Tables().forces[selection].active != 1) selection = FindActiveForce(selection, 1);
}

}  // namespace

CHeadquartersMode::CHeadquartersMode(CTacticsGame& game)
    : CButtonScreenModeBase(game, kModeHeadquarters) {
  pages_[HeadquartersPage::kAreaMap] = std::make_unique<AreaMapPage>(*this);
  pages_[HeadquartersPage::kForce] = std::make_unique<ForcePage>(*this);
  pages_[HeadquartersPage::kUnits] = std::make_unique<UnitsPage>(*this);
  pages_[HeadquartersPage::kSkills] = std::make_unique<SkillPage>(*this);
  pages_[HeadquartersPage::kSortie] = std::make_unique<SortiePage>(*this);
}

CHeadquartersMode::~CHeadquartersMode() = default;

void CHeadquartersMode::Init() {
  CButtonScreenModeBase::Init();
  if (auto* minimap = game_.GetModeAs<CMinimapMode>(kModeMinimap)) {
    minimap->SetMarks({.facilities = true});
    minimap->SetVisible(true);
  }
  GetUnitList().Init();
  game_.GetMode(kModeUnitInfoPanel)->Init();
  SetVar(GameVar::kVictory, 0);
  StartMusic(GameVar::kHeadquartersMusic);
  skipped_ = GetVar(GameVar::kSkipHeadquarters) != 0 || GetStage() == 0;
  // The order matters: the selections are checked against the active flags read here, and the page
  // opened below builds its buttons from both.
  ReadForcesFromScript();
  MoveToActiveForce(Tables().system.hqForce);
  MoveToActiveForce(Tables().system.hqSelect);
  game_.ResetOptionButton();
  SetupTabs();
  if (!skipped_) OpenPage(Tables().system.hqPage);
  tabsActive_ = true;
}

// Closes the unit list and the unit info panel as well, because Init starts them along with this
// screen.
void CHeadquartersMode::End() {
  CButtonScreenModeBase::End();
  GetUnitList().End();
  game_.GetMode(kModeUnitInfoPanel)->End();
}

void CHeadquartersMode::ReadForcesFromScript() {
  heroinesAppeared_ = 0;
  for (int i = 0; i < kPlayerForceCount; ++i) {
    ForceRecord& force = Tables().forces[i];
    force.active = ClampToField(GetVar(GameVar::kAppeared + i));
    // Only the value 1 makes a force active. Its commander is then marked alive again, while an
    // inactive force keeps its flag as it was.
    if (force.active == 1) {
      force.commanderAlive = 1;
      ++heroinesAppeared_;
    }
    force.SetSkillCount(GetVar(GameVar::kSkillSlots + i));
    force.skillPoints = ClampToField(GetVar(GameVar::kSkillPoints + i));
  }
}

void CHeadquartersMode::SetupTabs() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    SetupButton(tabs_[tab], pictures_.Get(PictureList::kTab, tab), kCellTab + tab);
  }
  tabs_[TabOf(HeadquartersPage::kForce)].SetState(kSelectedTab);
  tabs_[TabOf(HeadquartersPage::kSpecialParts)].SetUsable(false);
}

// The page is recorded before Setup because GetPage looks it up from that field.
void CHeadquartersMode::OpenPage(HeadquartersPage page) {
  Tables().system.hqPage = page;
  if (HeadquartersPageBase* opened = GetPage()) opened->Setup();
}

int CHeadquartersMode::Calc() {
  TrackMouse();
  if (skipped_) return StartAutomaticSortie(GetVar(GameVar::kMap));
  // System screens are reached only while the tabs are active, so they cannot interrupt a page
  // that is in the middle of a choice.
  if (HasTabs() && tabsActive_) {
    if (const std::optional<int> result = CheckSystemScreens()) return *result;
    CalcTabs();
  }
  // Looked up after CalcTabs, so a page opened by a tab click already gets this step.
  HeadquartersPageBase* page = GetPage();
  return page ? page->Calc() : kNoMode;
}

// Unlike PrepareSortieMap, this builds the allies only and sets the battle phase at once, as there
// is no sortie page on which to deploy.
int CHeadquartersMode::StartAutomaticSortie(int map) {
  GetBattleMap().LoadMapOfStage(map);
  BuildAlliesOnly();
  GetUnitList().Refresh(/*automaticSortie=*/true);
  Tables().system.SetPhase(BattlePhase::kBattleStart);
  return kModeStageStart;
}

// Leaves the battle phase alone, since the player still has to deploy; StartSortieBattle sets it
// afterwards.
void CHeadquartersMode::PrepareSortieMap(int map) const {
  GetBattleMap().LoadMapOfStage(map);
  // Or the deployment screen would show the turn in which the last battle ended.
  Tables().system.turn = 1;
  BuildForceUnits();
  PlaceMapAllies();
  GetUnitList().Refresh(/*automaticSortie=*/false);
}

int CHeadquartersMode::StartSortieBattle() {
  // Gives the player's side back to the player, whatever the map record holds, so the map must be
  // loaded before this call.
  Tables().map.info.computerSide[kPlayerSide] = 0;
  Tables().system.autoBattle = 0;
  Tables().system.SetPhase(BattlePhase::kBattleStart);
  return kModeStageStart;
}

void CHeadquartersMode::CalcTabs() {
  // Kept from before OpenPage changes hqPage, so that the old tab can still be released below.
  const int current = TabOf(Tables().system.hqPage);
  // Tabs from kSpecialParts on are drawn but not polled here.
  for (int tab = 0; tab < TabOf(HeadquartersPage::kSpecialParts); ++tab) {
    if (tab == current) {
      // The result is ignored: clicking the open tab must not run its page's Setup again.
      UpdateButton(tabs_[tab]);
    } else if (IsButtonClicked(tabs_[tab])) {
      PlayDecideSound();
      OpenPage(static_cast<HeadquartersPage>(tab));
      tabs_[current].Unpress();
      tabs_[tab].SetState(kSelectedTab);
      return;
    }
  }
}

void CHeadquartersMode::Print() {
  if (skipped_) return;
  HeadquartersPageBase* page = GetPage();
  pictures_.Get(page ? page->GetBackground() : "nazo_base")
      .PutWhole(HasTabs() ? GetCell(kCellPage).GetPosition() : Point{}, /*transparent=*/false);
  AddUpdateRect(kScreenRect);
  if (HasTabs()) DrawTabs();
  DrawStatusBar();
  if (page) page->Print();
  if (HasTabs()) game_.RequestOptionButton();
}

void CHeadquartersMode::DrawTabs() {
  // No picture covers what lies between and beside the tabs.
  FillBox({0, 0, kScreenWidth, GetCell(kCellPage).rect.y}, {0, 0, 0});
  for (CImageButton& tab : tabs_) tab.Draw();
}

void CHeadquartersMode::DrawStatusBar() const {
  const ButtonCell& bar = GetCell(kCellStatusBar);
  PutLayoutCell(pictures_.Get("gun_pa02"), bar, bar.GetPosition());
  // Padded widths keep the figures right-aligned, so 7 maps print as two spaces and a 7. The array
  // order must match the kCellStatusNumber cells.
  const std::string numbers[] = {fmt::format("{:3}", GetVar(GameVar::kMapsCleared)),
                                 fmt::format("{:7}", Tables().system.points),
                                 fmt::format("{}", heroinesAppeared_),
                                 fmt::format("{:3}", CountRosterUnits())};
  for (int i = 0; i < std::ssize(numbers); ++i) {
    const Point at = bar.GetPosition() + GetCell(kCellStatusNumber + i).GetPosition();
    game_.GetTextPrinter().Print(at, numbers[i], {.size = 12, .spacing = 1});
  }
}

// Gives null for a page that the constructor did not create, so callers have to test the result.
HeadquartersPageBase* CHeadquartersMode::GetPage() const {
  const auto found = pages_.find(Tables().system.hqPage);
  return found != pages_.end() ? found->second.get() : nullptr;
}

const AreaBaseRecord* CHeadquartersMode::FindArea(int location) const {
  // Stage and location count from 1 and the lookup from 0: stage 2, location 3 asks for 1 and 2. A
  // negative index means there is no such area.
  const int index = FindAreaIndex(GetStage() - 1, location - 1);
  return index >= 0 ? &Tables().areas[index] : nullptr;
}

CBattleMapMode& CHeadquartersMode::GetBattleMap() const {
  return *game_.GetModeAs<CBattleMapMode>(kModeBattleMap);
}

CUnitListPanelMode& CHeadquartersMode::GetUnitList() const {
  return *game_.GetModeAs<CUnitListPanelMode>(kModeUnitListPanel);
}

}  // namespace hextale
