/*
 * Sells units from the stock into entries of the player's roster. The state lies in chosen_ and
 * question_: with no chosen entry the roster takes input, then the stock does, and then the
 * question about the offer in hovered_. An answer or a right click leads back through
 * ReturnToRoster, which clears both pointers and gives the tabs back. In both tables a weapon of 0
 * marks an empty entry.
 */
#include "game/screens/headquarters/units_page.h"

#include "game/data/headquarters_layout.h"
#include "game/modes/game_pictures.h"
#include "game/rules/army.h"
#include "game/screens/headquarters/headquarters_mode.h"
#include "game/screens/unit_list_panel_mode.h"

namespace hextale {
namespace {

/// The rest of the roster is left for the units that scripts, rewards and maps bring.
constexpr int kOfferedRosterSize = 112;

}  // namespace

UnitsPage::UnitsPage(CHeadquartersMode& screen)
    : HeadquartersPageBase(screen),
      question_(screen),
      rosterPager_(screen, kRosterLayout),
      stockPager_(screen, kStockLayout) {}

void UnitsPage::Setup() {
  // 112 entries at 14 a page make eight full pages, so no place on the last page reaches past the
  // offered part.
  rosterPager_.Setup(kOfferedRosterSize);
  stockPager_.Setup(CountStockEntries());
  ReturnToRoster();
}

// The pagers are left alone, so the player comes back to the same page of the roster.
void UnitsPage::ReturnToRoster() {
  question_.Close();
  chosen_ = nullptr;
  hovered_ = nullptr;
  SetupUnitTableButtons();
  screen_.SetTabsActive(true);
}

void UnitsPage::SetupUnitTableButtons() {
  for (int place = 0; place < std::ssize(rosterButtons_); ++place) {
    SetupButton(rosterButtons_[place], "gun_pa04_b1", kCellRosterEntry + place, kCellRosterPanel);
  }
}

void UnitsPage::SetupStockButtons() {
  for (int place = 0; place < std::ssize(stockButtons_); ++place) {
    SetupButton(stockButtons_[place], "gun_pa04_b2", kCellStockEntry + place, kCellStockPanel);
    const stCharactorBase* offer = FindOffer(place);
    // An empty place and an offer that is too dear both get an unusable button.
    stockButtons_[place].SetUsable(offer && CanAfford(*offer));
  }
}

const stCharactorBase* UnitsPage::FindOffer(int place) const {
  const int index = stockPager_.GetOffset() + place;
  const UnitTable& stock = Tables().unitStock;
  // The last page may reach past the table, so the index is checked before the entry is read.
  return index < kUnitTableSize && stock[index].weapon != 0 ? &stock[index] : nullptr;
}

int UnitsPage::Calc() {
  if (!chosen_) {
    CalcRoster();
  } else if (screen_.IsRightClicked()) {
    screen_.PlayCancelSound();
    ReturnToRoster();
  } else if (question_.IsOpen()) {
    CalcQuestion();
  } else {
    CalcStock();
  }
  return kNoMode;
}

void UnitsPage::CalcRoster() {
  hovered_ = nullptr;
  // After a turn the buttons are set up again and the step ends, before any of them is read
  // against the new page.
  if (rosterPager_.Calc()) return SetupUnitTableButtons();
  for (int place = 0; place < std::ssize(rosterButtons_); ++place) {
    if (!screen_.UpdateButton(rosterButtons_[place])) continue;
    stCharactorBase& entry = Tables().playerUnits[rosterPager_.GetOffset() + place];
    if (screen_.IsLeftClicked()) {
      screen_.PlayDecideSound();
      screen_.SetTabsActive(false);
      rosterButtons_[place].SetState(CImageButton::State::kPressed);
      // Points at the entry in the roster itself, so the purchase later acts on that entry and not
      // on a copy.
      chosen_ = &entry;
      return SetupStockButtons();
    }
    // An empty entry has no info to show, but the click above accepts it, since that is how a new
    // unit is made.
    if (entry.weapon != 0) hovered_ = &entry;
  }
}

void UnitsPage::CalcStock() {
  hovered_ = nullptr;
  if (stockPager_.Calc()) return SetupStockButtons();
  for (int place = 0; place < std::ssize(stockButtons_); ++place) {
    const stCharactorBase* offer = FindOffer(place);
    if (!offer || !screen_.UpdateButton(stockButtons_[place])) continue;
    // This is also the offer that CalcQuestion buys. It stays set because Calc does not come here
    // while the question is open.
    hovered_ = offer;
    // The button of an offer that is too dear cannot be pressed.
    if (stockButtons_[place].IsPressed()) return AskToBuy();
  }
}

void UnitsPage::AskToBuy() {
  using enum QuestionBox::BoxSize;
  screen_.PlayDecideSound();
  // Filling an empty entry loses nothing. Replacing a unit warns that its old weapon is lost, and
  // also tells whether the experience is kept.
  if (chosen_->weapon == 0) {
    question_.Ask(kSmall, "新たな部隊を作成します");
  } else if (KeepsExperience(*chosen_, *hovered_)) {
    // The first sentence has no full stop: its eleven characters fill one line of the question
    // box, so the wrap parts it from the next.
    question_.Ask(kLarge,
                  "部隊の兵器を更新します経験値は引き継がれますが、以前の兵器は失われます。");
  } else {
    question_.Ask(kLarge, "部隊の兵器を更新しますが、以前の兵器は失われます。");
  }
}

void UnitsPage::CalcQuestion() {
  const QuestionBox::Answer answer = question_.Calc();
  // The purchase has to come first, because ReturnToRoster clears both pointers.
  if (answer == QuestionBox::Answer::kYes) BuyUnit(*chosen_, *hovered_);
  if (answer != QuestionBox::Answer::kNone) ReturnToRoster();
}

void UnitsPage::Print() {
  PrintRoster();
  if (chosen_) PrintStock();
  // hovered_ is still set during the question, so the question is tested first and takes the place
  // of the unit's info.
  if (question_.IsOpen()) {
    question_.Print();
  } else if (hovered_) {
    DrawUnitInfo(*hovered_);
  }
}

void UnitsPage::PrintRoster() {
  DrawPanel("gun_pop01", kCellRosterPanel);
  rosterPager_.Print();
  for (int place = 0; place < std::ssize(rosterButtons_); ++place) {
    CImageButton& button = rosterButtons_[place];
    button.Draw();
    GetUnitList().DrawRosterCellAt(button.GetPosition(), rosterPager_.GetOffset() + place);
  }
}

void UnitsPage::PrintStock() {
  DrawPanel("heiki_pop_00", kCellStockPanel);
  stockPager_.Print();
  const LayoutRecord* overlay = Tables().partsLayout.Find(kUnaffordableStockRow);
  for (int place = 0; place < std::ssize(stockButtons_); ++place) {
    CImageButton& button = stockButtons_[place];
    const int index = stockPager_.GetOffset() + place;
    // Places past the end of the table get no button, while empty entries within it keep a bare
    // one.
    if (index < kUnitTableSize) button.Draw();
    const stCharactorBase* offer = FindOffer(place);
    if (!offer) continue;
    GetUnitList().DrawStockCellAt(button.GetPosition(), index);
    // Drawn after the cell, so that the overlay lies on top of the unit's entry. Without its
    // layout row the offer is shown plain, though its button stays unusable.
    if (overlay && !CanAfford(*offer)) {
      pictures_.Get(PictureList::kBattleParts, overlay)
          .Put(button.GetPosition(), overlay->GetSource(1), /*transparent=*/true);
    }
  }
}

}  // namespace hextale
