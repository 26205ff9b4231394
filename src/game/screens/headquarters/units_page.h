#pragma once

#include <array>

#include "game/screens/headquarters/list_pager.h"
#include "game/screens/headquarters/question_box.h"

namespace hextale {

/// Buys units: the player picks a place in the roster, then an offer of the stock, and confirms.
class UnitsPage : public HeadquartersPageBase {
 public:
  explicit UnitsPage(CHeadquartersMode& screen);

  std::string_view GetBackground() const override { return "heiki_base_shozoku"; }
  void Setup() override;
  int Calc() override;
  void Print() override;

 private:
  static constexpr PagerLayout kStockLayout{.panel = kCellStockPanel,
                                            .pageUp = kCellStockPageUp,
                                            .entriesPerPage = 6,
                                            .pageAt = {250, 257},
                                            .slashX = 282,
                                            .pageCountX = 296,
                                            .digits = 3};

  void SetupUnitTableButtons();
  void SetupStockButtons();
  /// Null where that place of the stock's page offers nothing.
  const stCharactorBase* FindOffer(int place) const;

  void CalcRoster();
  void CalcStock();
  void AskToBuy();
  void CalcQuestion();
  void ReturnToRoster();

  void PrintRoster();
  void PrintStock();

  QuestionBox question_;
  ListPager rosterPager_;
  ListPager stockPager_;
  std::array<CImageButton, kRosterLayout.entriesPerPage> rosterButtons_;
  std::array<CImageButton, kStockLayout.entriesPerPage> stockButtons_;
  stCharactorBase* chosen_ = nullptr;         ///< The stock is open for this roster entry.
  const stCharactorBase* hovered_ = nullptr;  ///< During the question, the offer that it is about.
};

}  // namespace hextale
