/*
 * Runs the mini game screen: optional description pages first, then the game, then a celebration
 * with a reward once it is cleared. The constructor reads all settings, and Init prepares one
 * visit from the chosen game number. Calc steps either the pages or the game, never both, and
 * Print follows the same split through IsDescribing. The layer pictures of the common game serve
 * as the pictures that the games are played on.
 */
#include "screens/minigames/mini_game_mode.h"

#include <fmt/core.h>

#include <utility>

#include "base/arithmetic.h"
#include "base/random.h"
#include "base/text.h"
#include "core/engine/cg_item.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/primitives.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

/// Bounds every count that the settings give.
constexpr int kMaxListLength = 256;
constexpr Size kDefaultAreaSize{16, 16};
constexpr int kExitButtonSlot = 0;
constexpr int kExitButtonPicture = 0;

bool IsOfCategory(std::string_view name, std::string_view letters) {
  // A name shorter than the letters is compared whole and so does not match.
  return EqualsIgnoringCase(name.substr(0, letters.size()), letters);
}

std::string GetGamePicturePath(std::string_view name) {
  for (const std::string_view category : {"ev", "bg", "ta"}) {
    if (IsOfCategory(name, category)) return GetCategoryPicturePath(name);
  }
  // A name outside the three categories, such as kvologo, becomes sys\kvologo.
  return fmt::format("sys\\{}", name);
}

/// Pads the picture with the plain colour, by way of the screen: the games erase with it.
void MakeScreenFilling(CPicture& picture) {
  if (picture.HasColors() && picture.GetBounds().Contains(kScreenRect)) return;
  // This overwrites what the screen shows. Init gets away with it because its closing ShowPage
  // asks for a full redraw.
  FillBox(kScreenRect, kMiniGamePlainColor);
  picture.PutWhole({}, /*transparent=*/picture.HasMask());
  picture.Release();
  picture.CaptureScreen();
}

}  // namespace

CMiniGameMode::CMiniGameMode(CCommonGame& game)
    : CModeBase(game, kModeMiniGame),
      manager_(mouse_, game.GetLayerPicture(0), game.GetLayerPicture(1), commonBack_) {
  LoadSettings("miniGame");
  congratulation_.emplace(settings_.GetString("congraFileName", "ta_congra"));
  // Has to come before ReadGames, since a game takes its sheet while it is being made.
  ReadPictureKinds();
  ReadGames();
  ReadCheckAreas();
  exitButton_.emplace(settings_, "exit");
  exitButton_->SetPicture(&GetSharedPicture(kExitButtonPicture));
  underExitButton_.Reserve(kExitButtonSlot, exitButton_->GetSize());
  ReadBgmSettings();
  ReadFadeSettings();
}

void CMiniGameMode::ReadPictureKinds() {
  for (int i = 0; i < kPictureKindCount; ++i) {
    const auto kind = static_cast<MiniGamePictureKind>(i);
    const std::string name(CMiniGameManager::GetKindName(kind));
    MiniGameSheet sheet = manager_.GetKind(kind);
    // Without a file the picture stays null, while the cell size can still be set.
    if (const auto file = settings_.FindString(name + "PicFileName")) {
      sheet.picture = &GetSystemPicture(*file);
    }
    sheet.cell = settings_.GetSize(name + "PicSize*", sheet.cell);
    manager_.SetKind(kind, sheet);
  }
}

void CMiniGameMode::ReadGames() {
  const int count = settings_.GetInt("addMiniGame", 0, 0, kMaxListLength);
  for (int number = 1; number <= count; ++number) {
    const int value = settings_.GetInt(fmt::format("miniGame{}", number), -1);
    // Settings count types from 1 and the enum from 0, so 3 means kScratch. An absent entry reads
    // as -1 and is passed over without using up a game number.
    if (value > 0) AddGameByType(static_cast<MiniGameType>(value - 1));
  }
}

void CMiniGameMode::ReadCheckAreas() {
  const int count = settings_.GetInt("miniGameCheckNumber", 0, 0, kMaxListLength);
  // Each area follows the one before it, so this puts the first one into the corner.
  const CheckArea beforeFirst{.rect = Rect::At({-kDefaultAreaSize.w, 0}, kDefaultAreaSize)};
  for (int number = 1; number <= count; ++number) {
    areas_.push_back(ReadCheckArea(number, areas_.empty() ? beforeFirst : areas_.back()));
  }
}

CMiniGameMode::CheckArea CMiniGameMode::ReadCheckArea(int number, const CheckArea& previous) const {
  const auto key = [number](std::string_view name) { return fmt::format("{}{}", name, number); };
  // An area without a position of its own continues the row: after one at x 0 and 16 wide, the
  // next starts at x 16 with the same y. Mode and size are inherited too, but variables, reward
  // type and pages are not.
  const Point beside{Saturate(previous.rect.Right()), previous.rect.y};
  CheckArea area{
      .mode = GetSettingMode(key("miniGameCheckMode"), previous.mode),
      .rect = Rect::At(settings_.GetPoint(key("miniGameCheck*"), beside),
                       settings_.GetSize(key("miniGameCheckSize*"), previous.rect.GetSize())),
      .gateVariable = FindVariable(settings_.GetString(key("checkVarName"))),
      .rewardVariable = FindVariable(settings_.GetString(key("setVarName"))),
      .rewardType = settings_.GetInt(key("setVarType"), kSetToOne)};
  const int pages = settings_.GetInt(key("miniGameDescNumber"), 0, 0, kMaxListLength);
  for (int page = 1; page <= pages; ++page) {
    const std::string pageKey = fmt::format("miniGameDescFileName{}_{}", number, page);
    area.descriptionPages.push_back(settings_.GetString(pageKey, "bg_desc"));
  }
  return area;
}

// Gives the index of the first open area under the mouse, so the lower number wins where areas
// overlap, or -1 when there is none.
int CMiniGameMode::FindCheckArea(int mode) {
  for (int i = 0; i < std::ssize(areas_); ++i) {
    const CheckArea& area = areas_[i];
    // The test for -1 comes first, so that no variable is looked up for an area without a gate.
    const bool isOpen = area.gateVariable == -1 || game_.GetVar(area.gateVariable) != 0;
    if (area.mode == mode && isOpen && area.rect.Contains(mouse_.GetPosition())) return i;
  }
  return -1;
}

void CMiniGameMode::Init() {
  gameNumber_ = game_.GetGalleryChoice().miniGame;
  // A number without an area gets the defaults: no pages, so the game begins at once, and no
  // reward.
  area_ = InRange(gameNumber_, areas_.size()) ? areas_[gameNumber_] : CheckArea{};
  congratulation_->Restart();
  rewarded_ = false;
  // Must precede manager_.Start, because the games count on both pictures covering the screen by
  // then.
  ChoosePictures();
  exitButton_->LoadPicture();
  exitButton_->Reset();
  // Otherwise the first Print would put back pixels saved during an earlier visit.
  underExitButton_.ForgetSlot(kExitButtonSlot);
  manager_.Start(gameNumber_);
  ShowPage(0);
}

std::vector<std::string_view> CMiniGameMode::ListSeenPictures() const {
  const bool takesVariants = settings_.GetFlag("sabunOkFlag");
  std::vector<std::string_view> names;
  for (int list = 0; list < game_.GetCgCharaCount(); ++list) {
    for (int i = 0; i < game_.GetCgCount(list); ++i) {
      const CgItem item = game_.GetCgListItem(list, i);
      // Pictures of the ta category are left out whatever the flag says. Variants are let in by
      // the flag.
      const bool suits = (takesVariants || !item.isVariant) && !IsOfCategory(item.name, "ta");
      if (suits && game_.IsCgSeen(list, i)) names.push_back(item.name);
    }
  }
  return names;
}

void CMiniGameMode::ChoosePictures() {
  const std::vector<std::string_view> names = ListSeenPictures();
  if (names.empty()) {
    LoadGamePicture(0, GetFallbackPictureName());
  } else {
    const size_t first = Random() % names.size();
    size_t second = Random() % names.size();
    // Keeps the two pictures apart when there are at least two names: with five names and both
    // draws at 4, the second becomes 0. With a single name both stay 0, and the second layer is
    // released below.
    if (second == first) second = (second + 1) % names.size();
    LoadGamePicture(0, names[first]);
    LoadGamePicture(1, names[second]);
  }
  if (names.size() < 2) game_.GetLayerPicture(1).Release();
  MakeScreenFilling(game_.GetLayerPicture(0));
  MakeScreenFilling(game_.GetLayerPicture(1));
}

void CMiniGameMode::LoadGamePicture(int number, std::string_view name) {
  CPicture& picture = game_.GetLayerPicture(number);
  if (picture.Load(GetGamePicturePath(name))) return;
  // When the fallback fails as well, releasing the layer keeps an earlier picture from being used,
  // and MakeScreenFilling deals with the gap.
  if (!picture.Load(GetGamePicturePath(GetFallbackPictureName()))) picture.Release();
}

std::string CMiniGameMode::GetFallbackPictureName() const {
  return settings_.GetString("noCGFileName", "kvologo");
}

void CMiniGameMode::ShowPage(size_t page) {
  page_ = page;
  // The page after the last loads nothing. With two pages, clicks take page_ from 0 to 1 and then
  // to 2, where the game takes over.
  if (IsDescribing()) LoadBackgroundPicture(area_.descriptionPages[page]);
  RequestFullRedraw();
}

int CMiniGameMode::Calc() {
  if (IsDescribing()) {
    if (mouse_.IsClicked(kLeftButton)) ShowPage(page_ + 1);
    return kNoMode;
  }
  if (HandleButtonCode(exitButton_->Calc(input_)) == 0) return ExitMode(returnMode_);
  manager_.Calc();
  // Stays true after the win, so the picture keeps moving in each later step, while the clear
  // event sounds in the winning step alone.
  if (manager_.IsCleared()) Celebrate();
  PlayEventSound();
  return kNoMode;
}

void CMiniGameMode::Celebrate() {
  congratulation_->Move();
  RequestFullRedraw();
  // Init resets the flag, so a visit gives its reward once, however long the celebration runs.
  if (!std::exchange(rewarded_, true)) GiveReward();
}

void CMiniGameMode::GiveReward() {
  const int variable = area_.rewardVariable;
  if (variable == -1) return;
  const int32_t value = game_.GetVar(variable);
  switch (area_.rewardType) {
    case kSetToOne:
      return game_.SetVar(variable, 1);
    case kCountUp:
      return game_.SetVar(variable, value + 1);
    case kSetBitOfGame:
      // The remainder is taken first, then the shift, then the or. Game 5 turns a value of 3 into
      // 3 | 32 = 35, and game 33 shares bit 1 with game 1.
      return game_.SetVar(variable, value | 1 << gameNumber_ % 32);
  }
}

void CMiniGameMode::PlayEventSound() {
  if (manager_.GetEvent() == MiniGameEvent::kNone) return;
  const std::string_view event = CMiniGameManager::GetEventName(manager_.GetEvent());
  game_.PlaySettingSound(settings_.GetInt(fmt::format("miniGame{}Sound", event), -1));
}

void CMiniGameMode::Print() {
  if (IsDescribing()) return PrintBackground();
  // Takes the button off before the game draws, since a game may redraw just a part of the screen.
  // The save further down must come after all other drawing and before the button, or the button
  // itself would be saved.
  underExitButton_.Restore(kExitButtonSlot);
  manager_.Print();
  if (manager_.IsCleared()) congratulation_->Print();
  underExitButton_.Save(kExitButtonSlot, exitButton_->GetPosition());
  exitButton_->Print();
}

}  // namespace hextale
