#pragma once

#include "game/screens/headquarters/force_view.h"
#include "game/screens/headquarters/question_box.h"

namespace hextale {

/// Sends the forces to the deployment screen one at a time, and then starts the battle.
class SortiePage : public HeadquartersPageBase {
 public:
  explicit SortiePage(CHeadquartersMode& screen);

  std::string_view GetBackground() const override { return "shutu_bace"; }
  void Setup() override;
  int Calc() override;
  void Print() override;

 private:
  bool IsForcePlaced() const;
  void UpdateButtons();
  void CancelPlacement();
  void AskToStart();
  void AbandonSortie() const;

  ForceView force_;
  QuestionBox question_;
  CImageButton place_;
  CImageButton cancelPlacement_;
  CImageButton start_;
  CImageButton back_;
  int maxForces_ = 0;
  int availableForces_ = 0;
};

}  // namespace hextale
