#pragma once

#include <array>
#include <map>
#include <memory>

#include "game/modes/button_screen_mode_base.h"

namespace hextale {

class CBattleMapMode;
class HeadquartersPageBase;
class CUnitListPanelMode;

/// The screen between two battles: the tabs and the status bar around one of its pages. Which page
/// and which forces it shows is kept in the system record. When the script asks for it to be
/// skipped, its first step starts a battle that the map's allies fight alone.
class CHeadquartersMode : public CButtonScreenModeBase {
 public:
  explicit CHeadquartersMode(CTacticsGame& game);
  ~CHeadquartersMode() override;

  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;

  /// Readies a battle on that map of the stage for its allies alone. Gives the mode that starts it.
  int StartAutomaticSortie(int map);
  /// Loads that map of the stage for a sortie: the forces' units wait off the map for their
  /// deployment, and the map's allies stand on it.
  void PrepareSortieMap(int map) const;
  /// Begins the battle of a sortie, with the player in command. Gives the mode that starts it.
  static int StartSortieBattle();

  // What the pages use.
  void OpenPage(HeadquartersPage page);
  /// A page turns the tabs, the option button and the shortcut keys off while it awaits an answer.
  void SetTabsActive(bool active) { tabsActive_ = active; }

  int GetStage() const { return GetVar(GameVar::kStage); }
  /// A location of the stage, from 1. Null when the stage or the location does not exist.
  const AreaBaseRecord* FindArea(int location) const;

  CTacticsGame& GetGame() const { return tactics_; }
  Point GetMousePosition() const { return mouse_.GetPosition(); }
  CBattleMapMode& GetBattleMap() const;
  CUnitListPanelMode& GetUnitList() const;

 private:
  static constexpr int kTabCount = 5;

  void ReadForcesFromScript();
  void SetupTabs();
  void CalcTabs();
  void DrawTabs();
  void DrawStatusBar() const;

  bool HasTabs() const { return Tables().system.hqPage != HeadquartersPage::kSortie; }
  /// Null on the page of the special parts, which is nothing but a disabled tab.
  HeadquartersPageBase* GetPage() const;

  std::map<HeadquartersPage, std::unique_ptr<HeadquartersPageBase>> pages_;
  std::array<CImageButton, kTabCount> tabs_;
  bool tabsActive_ = true;
  bool skipped_ = false;
  int heroinesAppeared_ = 0;
};

}  // namespace hextale
