/*
 * Lets the player place forces on the map one by one and then start the battle. Calc handles one
 * force at a time, the one that force_ shows, and leaves for the deployment mode when it is to be
 * placed. The counts of placed and allowed forces decide which buttons work, so UpdateButtons has
 * to follow whatever changes the shown force or its placement. Starting goes through question_,
 * which takes all input while it is open.
 */
#include "game/screens/headquarters/sortie_page.h"

#include <algorithm>

#include "game/data/headquarters_layout.h"
#include "game/rules/army.h"
#include "game/rules/deployment.h"
#include "game/screens/headquarters/headquarters_mode.h"

namespace hextale {

SortiePage::SortiePage(CHeadquartersMode& screen)
    : HeadquartersPageBase(screen), force_(screen, &stSystem::hqSelect), question_(screen) {}

void SortiePage::Setup() {
  const AreaBaseRecord* area = screen_.FindArea(Tables().system.location);
  // Without an area no force is allowed, so the place button stays unusable for any force not yet
  // placed.
  maxForces_ = area ? area->maxForces : 0;
  availableForces_ = MusterForces();
  question_.Close();
  force_.Setup();
  SetupButton(place_, "shutu_pa00_b1", kCellPlaceButton);
  // This button shares its cell with place_. Calc and Print each pick one of the two by
  // IsForcePlaced.
  SetupButton(cancelPlacement_, "shutu_pa00_b2", kCellPlaceButton);
  SetupButton(start_, "shutu_pa00_b3", kCellStartButton);
  SetupButton(back_, "shutu_pa00_b4", kCellBackButton);
  UpdateButtons();
}

bool SortiePage::IsForcePlaced() const {
  return force_.GetForce().placement == ForcePlacement::kPlaced;
}

void SortiePage::UpdateButtons() {
  const int placed = CountPlacedForces();
  // A force that is placed already does not take up another place.
  place_.SetUsable(force_.GetForce().CountUnits() > 0 && (IsForcePlaced() || placed < maxForces_));
  start_.SetUsable(placed > 0);
}

int SortiePage::Calc() {
  if (question_.IsOpen()) {
    return question_.Calc() == QuestionBox::Answer::kYes ? CHeadquartersMode::StartSortieBattle()
                                                         : kNoMode;
  }
  // The place button depends on the force that is shown, so a change of force has to refresh it.
  if (force_.CalcArrows()) UpdateButtons();
  force_.CalcSlots(/*clickable=*/false);

  if (IsForcePlaced()) {
    if (screen_.IsButtonClicked(cancelPlacement_)) CancelPlacement();
  } else if (screen_.IsButtonPressed(place_)) {
    screen_.PlayDecideSound();
    // Marked before the mode changes. IsForcePlaced stays false for the force until its placement
    // becomes kPlaced.
    force_.GetForce().placement = ForcePlacement::kBeingPlaced;
    return kModeDeployment;
  }

  if (screen_.IsButtonPressed(start_)) {
    AskToStart();
  } else if (screen_.IsButtonClicked(back_)) {
    AbandonSortie();
  }
  return kNoMode;
}

void SortiePage::CancelPlacement() {
  screen_.PlayCancelSound();
  // RemoveForce counts forces from 1, so index 0 is passed as 1.
  RemoveForce(force_.GetForceIndex() + 1);
  force_.GetForce().placement = ForcePlacement::kNotPlaced;
  UpdateButtons();
}

void SortiePage::AskToStart() {
  screen_.PlayDecideSound();
  // Warns when another force could still go. With three available, two allowed and one placed, 1 <
  // min(3, 2) gives the warning; with two placed, the plain question comes.
  if (CountPlacedForces() < std::min(availableForces_, maxForces_)) {
    question_.Ask(QuestionBox::BoxSize::kLarge,
                  "まだ配置可能な指揮官がいますが、戦闘を開始しますか？");
  } else {
    question_.Ask(QuestionBox::BoxSize::kSmall, "戦闘を開始しますか？");
  }
}

void SortiePage::AbandonSortie() const {
  screen_.PlayCancelSound();
  DismissMapAllies();
  screen_.OpenPage(HeadquartersPage::kAreaMap);
}

void SortiePage::Print() {
  force_.DrawHeroine();
  force_.DrawSlots();
  if (const PointCoordRecord* count = Tables().pointLayout.Find(kSortieCountPoint)) {
    DrawDigits(kSortieDigitsRow, count->GetPosition(), CountPlacedForces(), 1);
    DrawDigits(kSortieDigitsRow, count->GetPosition() + Point{count->w, 0}, maxForces_, 1);
  }
  force_.DrawDetails();
  (IsForcePlaced() ? cancelPlacement_ : place_).Draw();
  start_.Draw();
  back_.Draw();
  // Comes last, so that the question's shade covers the whole page.
  question_.Print();
}

}  // namespace hextale
