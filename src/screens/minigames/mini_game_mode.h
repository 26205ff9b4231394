#pragma once

#include <string>
#include <vector>

#include "core/engine/mode_base.h"
#include "core/engine/story_screens.h"
#include "media/graphics/backing_store.h"
#include "screens/minigames/congratulation.h"
#include "screens/minigames/mini_game_manager.h"
#include "widgets/button.h"

namespace hextale {

/// The screen on which a mini game is played, over pictures that the player has seen. Other screens
/// lead here through hidden areas, each of which opens the game of its own number.
class CMiniGameMode : public CModeBase, public MiniGameScreen {
 public:
  explicit CMiniGameMode(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

  int FindCheckArea(int mode) override;

  bool AddGameByType(MiniGameType type) { return manager_.CreateGame(type); }
  const CMiniGameManager& GetManager() const { return manager_; }

 private:
  enum RewardType : int { kSetToOne = 1, kCountUp, kSetBitOfGame };

  struct CheckArea {
    int mode = kModeOmake;
    Rect rect;
    int gateVariable = -1;  ///< The area reacts only while this is not 0.
    int rewardVariable = -1;
    int rewardType = kSetToOne;
    std::vector<std::string> descriptionPages;
  };

  void ReadPictureKinds();
  void ReadGames();
  void ReadCheckAreas();
  CheckArea ReadCheckArea(int number, const CheckArea& previous) const;

  std::vector<std::string_view> ListSeenPictures() const;
  void ChoosePictures();
  void LoadGamePicture(int number, std::string_view name);
  std::string GetFallbackPictureName() const;

  bool IsDescribing() const { return page_ < area_.descriptionPages.size(); }
  void ShowPage(size_t page);
  void Celebrate();
  void GiveReward();
  void PlayEventSound();

  CMiniGameManager manager_;
  std::vector<CheckArea> areas_;
  std::optional<Congratulation> congratulation_;
  std::optional<CButton> exitButton_;
  CBackingStore underExitButton_;

  int gameNumber_ = 0;
  CheckArea area_;  ///< The one that led here.
  size_t page_ = 0;
  bool rewarded_ = false;
};

}  // namespace hextale
