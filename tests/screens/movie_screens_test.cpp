/*
 * Plays generated movies whose pictures carry numbers and reads the numbers back from the
 * presented frames, so order and pace can be checked exactly. The fixture lists one movie without
 * a file and one with 20 pictures. StartScript() writes the scripts, starts the game and waits for
 * the movie screen, while Enter() goes to a screen without a script. Tests put their files and
 * settings in place before either Start() or StartScript().
 */
#include "authoring/script_builder.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/movie/movie_player.h"
#include "support/game_test.h"
#include "support/numbered_movie.h"

namespace hextale {
namespace {

// A counter and not a flag, so a script that goes on twice after its movie shows up as 2.
constexpr int kDoneVariable = 150;
constexpr Point kNotButton{200, 360};
constexpr Point kCanButton{400, 360};
constexpr Point kExitButton{600, 360};

class MovieScreensTest : public GameTest {
 protected:
  MovieScreensTest() {
    // Movies count from 1 in this list: 1 is missing.wmv, for which no file is written, and 2 is
    // numbered.wmv.
    folder.WriteText("spt\\movielist.xtx", "missing.wmv - numbered.wmv -");
    folder.Write("movie\\numbered.wmv", EncodeWmv(MakeNumberedMovie(20)));
    folder.OverrideSettings("PrintMovie", "nextMode selectmovie");
    folder.OverrideSettings("CodecError", "nextMode selectmovie");
  }

  void Enter(int mode) {
    Game().SetCurrentMode(mode);
    Game().InitMode(mode);
    RequestFullRedraw();
  }

  /// Runs a script that plays that movie and then counts up kDoneVariable.
  void StartScript(int movie) {
    folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
    folder.WriteText("spt\\command.xtx", "printmovie -");
    ScriptBuilder script;
    script.Command(0, {movie}).Add(ScriptVar(kDoneVariable), 1).Say("", "Over.").EndGame();
    folder.Write("spt\\sys.spt", script.Build());
    Start();
    Enter(kModeSelectMovie);
    Game().StartNewGame();
    // A failed ASSERT in a helper leaves the helper and not the test, so the checks after it still
    // run.
    ASSERT_TRUE(player->UntilMode(kModePrintMovie, 3));
  }

  bool IsScriptDoneWithin(int frames) {
    return player->Until([this] { return Game().GetVar(kDoneVariable) > 0; }, frames);
  }

  // Looks at the leftmost pixel of row 300.
  int GetShownPicture() { return GetPictureNumber(player->GetPresented()[kScreenWidth * 300]); }
};

TEST_F(MovieScreensTest, AScriptsMovieIsPresentedInOrderAndThenTheScriptGoesOn) {
  StartScript(2);
  player->Frames(2);
  // The first picture seen may be 0, 1 or 2. From there on each frame has to bring exactly the
  // next number, up to 19.
  const int first = GetShownPicture();
  EXPECT_NEAR(first, 1, 1);
  for (int number = first + 1; number < 20; ++number) {
    // Switching in the middle of the movie must neither drop nor repeat a picture.
    if (number == 10) Game().ToggleFullScreen();
    player->Frames(1);
    EXPECT_EQ(GetShownPicture(), number);
  }
  EXPECT_EQ(Game().GetVar(kDoneVariable), 0);
  EXPECT_TRUE(IsScriptDoneWithin(4));
  player->Frames(5);
  EXPECT_EQ(Game().GetVar(kDoneVariable), 1);
}

TEST_F(MovieScreensTest, AClickEndsAFastMovieAndRestoresThePace) {
  MovieClip clip = MakeNumberedMovie(40);
  // At 40 pictures a second each one lasts 1000 / 40 = 25, the frame time expected below.
  clip.picturesPerSecond = 40;
  folder.Write("movie\\default.wmv", EncodeWmv(clip));
  Start();
  // Music has to be running first, or finding none on the movie screen would prove nothing.
  Game().PlayBgm(0);
  const int frameTime = Game().GetFrameTime();
  Enter(kModePrintMovie);
  EXPECT_EQ(Game().GetCurrentBgm(), kNoMusic);
  EXPECT_EQ(Game().GetFrameTime(), 25);
  player->Frames(5);
  player->Click({1, 1}, kRightButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectMovie);
  EXPECT_EQ(Game().GetFrameTime(), frameTime);
}

TEST_F(MovieScreensTest, AMissingMovieWaitsForAClick) {
  StartScript(1);
  EXPECT_FALSE(IsScriptDoneWithin(30));
  player->Click({1, 1});
  EXPECT_EQ(Game().GetVar(kDoneVariable), 1);
}

TEST_F(MovieScreensTest, WithoutSkippingOnlyAMissingMovieEndsEarly) {
  folder.OverrideSettings("PrintMovie", "noSKipFlag 1");
  StartScript(1);
  // With this setting the script gets past the absent file without a click, within two frames
  // instead of waiting.
  EXPECT_TRUE(IsScriptDoneWithin(2));
  Enter(kModePrintMovie);
  player->Click({1, 1});
  EXPECT_EQ(Game().GetCurrentMode(), kModePrintMovie);
}

TEST_F(MovieScreensTest, WithoutCodecsScriptsGoStraightOnAndOthersSeeTheBackground) {
  folder.Remove("movie\\default.wmv");
  StartScript(2);
  EXPECT_TRUE(IsScriptDoneWithin(2));
  Enter(kModePrintMovie);
  player->Frames(5);
  EXPECT_EQ(player->GetPresented()[kScreenWidth * 240 + 400],
            Game().GetCommonBackPicture().GetRow(240)[400]);
  EXPECT_EQ(Game().GetCommonBackPicture().GetName(), "sys\\bg_movie");
  EXPECT_EQ(Game().GetCurrentMode(), kModePrintMovie);
}

TEST_F(MovieScreensTest, TheCodecErrorScreenGoesOnOrQuits) {
  folder.Remove("movie\\default.wmv");
  Start();
  // Enters the screen anew for each push, because the push before may have left it.
  const auto push = [this](Point button) {
    Enter(kModeCodecError);
    player->Move(button);
    player->Click(button);
    player->Frames(30);
  };
  push(kCanButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeCodecError);
  // The machine is checked once, unless it is asked to check again.
  folder.Write("movie\\default.wmv", EncodeWmv(MakeNumberedMovie(2)));
  // The file is back, yet the earlier answer stands until the level is set to kCodecUntested.
  EXPECT_EQ(Game().GetCodecLevel(), kCodecCannotOpen);
  Game().SetCodecLevel(kCodecUntested);
  EXPECT_GE(Game().GetCodecLevel(), kCodecPlayable);
  push(kCanButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectMovie);
  push(kNotButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectMovie);
  // Comes last because this button ends the game.
  push(kExitButton);
  EXPECT_FALSE(player->IsRunning());
}

}  // namespace
}  // namespace hextale
