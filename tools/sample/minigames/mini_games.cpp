/*
 * Writes the pictures and settings for the eight mini-games. Each row of a table of titles and
 * instructions becomes a description page and a group of numbered settings under one list. The
 * pictures that the games share, which are a fallback picture, a congratulation and the card
 * sheet, are saved once, and the same list then refers to them by name together with the sounds
 * and the exit button.
 */
#include "sample/minigames/mini_games.h"

#include <fmt/core.h>

#include "sample/art/buttons.h"
#include "sample/art/figures.h"
#include "sample/art/ornaments.h"
#include "sample/sample.h"
#include "sample/sound/sounds.h"
#include "sample/widgets/screen_widgets.h"

namespace hextale {
namespace {

using namespace art;

// AddGame, the exit button and the shared settings all write to this one list, so they have to use
// the same name.
constexpr std::string_view kList = "miniGame";
/// Has a bit for each game.
constexpr std::string_view kClearedVariable = "miniGamesCleared";
constexpr int kRewardBit = 3;
constexpr Size kCheckAreaSize{64, kFooterArea.h};
/// Clear of every card of the three card games: below golf's last column (to y 434), above the
/// pyramid's bottom row (from y 476) and right of its row above (to x 722). The tile games use
/// the whole screen, so there it lies on the picture wherever it is.
constexpr Rect kExitArea{729, 442, 64, 26};

// Every game has exactly three lines, and the spacing on the description page counts on that.
struct Description {
  std::string_view title;
  std::string_view lines[3];
};

/// In the order of the games' types.
constexpr Description kGames[] = {
    {"Catch",
     {"Nine pieces of the picture are flying about.", "Click one to catch it, then click its hole.",
      "Not every piece belongs here."}},
    {"Swap",
     {"The picture has been cut up and shuffled.", "Click a tile to lift it,",
      "then click another to exchange the two."}},
    {"Scratch",
     {"Rub with the left button to uncover a picture.", "The right button covers it again.",
      "There is nothing to win: take your time."}},
    {"Flip",
     {"Two pictures have got mixed up.", "A click flips a square and its four neighbours.",
      "Make either picture whole."}},
    {"Rotate",
     {"The middle rows and columns have slipped.", "Click either end of one to push it along.",
      "The corners never move."}},
    {"Pairs",
     {"Take two cards of one rank that touch, even at a corner.",
      "Click the stock to close the gaps and deal more.", "Take them all."}},
    {"Pyramid",
     {"Take uncovered cards that add up to 13. A king goes alone.",
      "Click the stock to draw; it can be turned over once.", "Take the whole pyramid down."}},
    {"Golf",
     {"Play a column's last card if it is one rank up or down.",
      "King and ace are neighbours, and jokers are wild.", "Click the stock when you are stuck."}},
};

Canvas MakeDescriptionPage(const Description& description) {
  Canvas page = MakeBackdrop(description.title);
  const Rect panel{70, 180, 660, 210};
  DrawPanel(page, panel, PanelStyle::kParchment);
  // The lines land at y 235, 285 and 335, inside the panel that ends at y 390. A fourth would come
  // at 385 and run over its edge.
  int y = panel.y + 55;
  for (const std::string_view line : description.lines) {
    // Leaves 24 pixels free on either side of the panel: 660 - 48 = 612 for the text.
    page.Label({400, y}, line, {.size = 19, .color = kInk, .maxWidth = panel.w - 48.0});
    y += 50;
  }
  page.Label({400, 450}, "Click to begin", {.size = 20, .color = kGold.Lighter(0.4)});
  return page;
}

/// Busy all over, so that no two tiles of a puzzle look alike.
Canvas MakeFallbackPicture() {
  Canvas picture = MakeScenery(Scenery::kCastleTown);
  // The two figures stand at the outer edges, from x 0 to 340 and from 460 to 800, and leave the
  // town in view between them.
  DrawFigure(picture, {0, 90, 340, 510}, Figure::kCaptain, Expression::kHappy);
  DrawFigure(picture, {460, 90, 340, 510}, Figure::kPrincess, Expression::kHappy);
  return picture;
}

Canvas MakeCongratulation() {
  Canvas banner = MakePanel({340, 84});
  // The stars stand 36 pixels from either end of the 340-pixel banner.
  for (const int x : {36, 304}) banner.Draw(Star({x, 43}, 17), kGold);
  banner.Label(CenterOf(banner.GetRect()), "Well done!",
               {.size = 36, .color = kGold.Lighter(0.4), .typeface = Typeface::kSerif});
  return banner;
}

// Saves the page and then enters the game in the list. The number is both the suffix of the keys
// and the value of miniGame{n}, which is the game's type, so a row's place in kGames decides which
// game it describes.
void AddGame(Sample& sample, int number, const Description& description) {
  const std::string page = fmt::format("minigame_desc{}", number);
  // The file goes into the sys folder, but the setting below names it without the folder, as the
  // other picture settings do.
  MakeDescriptionPage(description).SaveJpeg(sample, "sys\\" + page);
  sample.Settings(kList)
      .Set("addMiniGame", number)
      .Set("miniGameCheckNumber", number)
      .Set(fmt::format("miniGame{}", number), number)
      .Set(fmt::format("setVarName{}", number), kClearedVariable)
      .Set(fmt::format("setVarType{}", number), kRewardBit)
      .Set(fmt::format("miniGameDescNumber{}", number), 1)
      .Set(fmt::format("miniGameDescFileName{}_1", number), page);
}

}  // namespace

void WriteMiniGames(Sample& sample) {
  sample.Variable(kClearedVariable);
  int number = 0;
  // Counts up before the call, so the numbers start at 1: "Catch" is 1 and "Golf" is 8. Putting a
  // row in between would shift the types of all the games after it.
  for (const Description& description : kGames) AddGame(sample, ++number, description);
  MakeFallbackPicture().SaveJpeg(sample, "sys\\minigame_picture");
  MakeCongratulation().SaveMasked(sample, "sys\\minigame_congra");
  MakeCardSheet().SaveMasked(sample, "sys\\minigame_cards");
  AddButton(sample, kList, "exit", kExitArea, "Exit");
  // The names must match the files saved above, less their folder. The cell size must likewise fit
  // the sheet from MakeCardSheet.
  sample.Settings(kList)
      .Set("noCGFileName", "minigame_picture")
      .Set("congraFileName", "minigame_congra")
      .Set("trumpPicFileName", "minigame_cards")
      .Set("trumpPicSize*", kCardCell)
      .Set("miniGameCheck*1", kFooterArea.Origin())
      .Set("miniGameCheckSize*1", kCheckAreaSize)
      .Set("miniGameClickSound", SoundSetting(kSoundClick))
      .Set("miniGameGoodSound", SoundSetting(kSoundSelect))
      .Set("miniGameBadSound", SoundSetting(kSoundRefuse))
      .Set("miniGameClearSound", SoundSetting(kSoundSuccess))
      .Set("miniGameGameOverSound", SoundSetting(kSoundFailure));
  sample.Settings("omake").Set("miniGameFlag", 1);
}

}  // namespace hextale
