/*
 * Runs the screens on which a script lets the player choose a heroine or a place, after a check of
 * the heroine circle's positions by themselves. The screen tests write inputs, pictures and
 * settings into the game's folder and start a script that opens the screen again after each
 * answer. The answers come back as decimal digits of one variable, so a single number shows what
 * was chosen and in what order. Coded pixels tell which picture, and which part of it, is drawn at
 * a point.
 */
#include <fmt/core.h>

#include "authoring/script_builder.h"
#include "authoring/variable_list_builder.h"
#include "extras_test.h"
#include "screens/extras/heroine_circle.h"

namespace hextale {
namespace {

TEST(HeroineCircle, StandsFromBackToFrontAndTurnsByOnePlace) {
  const auto describe = [](const HeroineCircle& circle) {
    std::string text;
    for (const auto& stand : circle.GetStands()) {
      text += fmt::format("{}:{},{},{}% ", stand.position, stand.at.x, stand.at.y, stand.percent);
    }
    return text;
  };
  HeroineCircle circle(CSettingsView(), 4, 0);
  EXPECT_EQ(describe(circle), "2:65,118,21% 3:-240,76,53% 1:241,44,76% 0:-64,2,100% ");
  // Nine calls report that the turn goes on and the tenth that it is over. The last stand in the
  // list is the one in front, so the step of -1 has brought position 3 to where 0 stood.
  circle.StartTurn(-1);
  for (int frame = 1; frame <= 5; ++frame) EXPECT_FALSE(circle.Turn());
  EXPECT_EQ(circle.GetStands().back().at, (Point{125, 8})) << "at 60 degrees";
  for (int frame = 6; frame < 10; ++frame) EXPECT_FALSE(circle.Turn());
  EXPECT_TRUE(circle.Turn());
  EXPECT_EQ(describe(circle), "1:65,118,21% 2:-240,76,53% 0:241,44,76% 3:-64,2,100% ");
}

/// The script asks over and over, and appends each answer to a variable.
class SelectionTest : public ExtrasTest {
 protected:
  static constexpr int kFirstInput = 50;
  static constexpr int kAnswers = 150;

  /// The variables "v0", "v1" and so on hold the inputs.
  void Ask(int mode, const std::vector<int>& inputs) {
    VariableListBuilder variables;
    const ScriptVar answer = variables.Add("answer");
    for (int i = 0; i < std::ssize(inputs); ++i) {
      variables.AddAt(fmt::format("v{}", i), kFirstInput + i);
    }
    folder.Write("spt\\var.fxf", variables.Build());
    folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
    folder.WriteText("spt\\command.xtx", fmt::format("{} -", GetModeName(mode)));
    // Shifts the earlier answers by a decimal place and adds the new one: 3 and then 4 give 0 * 10
    // + 3 = 3 and 3 * 10 + 4 = 34. An answer has to be below ten to stay readable, and a 0 before
    // the others leaves no trace.
    const ScriptVar answers(kAnswers);
    ScriptBuilder script;
    script.Command(0).Set(answers, answers * 10 + answer).EndScript();
    folder.Write("spt\\sys.spt", script.Build());

    Launch({mode, kModeSystemMenu});
    // The inputs have to be in place before the script opens the screen, and starting the new game
    // leaves them as they are.
    for (int i = 0; i < std::ssize(inputs); ++i) Game().SetVar(kFirstInput + i, inputs[i]);
    Game().StartNewGame();
    ASSERT_TRUE(player->UntilMode(mode, 2));
    player->Move(kAside);
  }

  int GetAnswers() { return Game().GetVar(kAnswers); }
};

class HeroineTest : public SelectionTest {
 protected:
  // The sample's buttons.
  static constexpr Point kDown{226, 548}, kOk{400, 548}, kUp{574, 548};

  HeroineTest() {
    // Each variant has four pictures, one for each slot: variant 2 in the third slot shows number
    // (2 - 1) * 4 + 3 = 7.
    folder.WriteText("plm\\heroin.xtx", "ta1 ta2 ta3 ta4  ta5 ta6 ta7 ta8");
    for (int i = 1; i <= 8; ++i) Coded(fmt::format("ta\\ta{}", i), {20, 200}, i);
    Coded("sys\\companion_bg", kScreenSize, kBackground);
    folder.OverrideSettings(
        "SelectHeroin",
        "heroinPrintMax 4 heroinVarName1 v0 heroinVarName2 v1 heroinVarName3 v2 "
        "returnVarName answer createBufferFlag 0 turnFrame 2");
  }

  int GetFrontPortrait() { return At({10, 100}) >> 20; }
};

TEST_F(HeroineTest, TheScriptGetsTheOneInFrontWhoStaysThere) {
  Ask(kModeSelectHeroin, {1, 0, 2});  // The fourth slot shares the variable of the third.
  EXPECT_EQ(GetFrontPortrait(), 1);
  // The second slot is empty, so this goes from slot 1 to slot 3. Going down twice later passes
  // slot 1 again and ends at slot 4, and the two answers are the slot numbers.
  Push(kUp);
  EXPECT_EQ(GetFrontPortrait(), 7);
  Push(kOk);
  EXPECT_EQ(GetFrontPortrait(), 7);
  Push(kDown);
  Push(kDown);
  EXPECT_EQ(GetFrontPortrait(), 8);
  Push(kOk);
  EXPECT_EQ(GetAnswers(), 34);
}

TEST_F(HeroineTest, WithNobodyShownOnlyTheNextButtonAnswers) {
  folder.OverrideSettings(
      "SelectHeroin", "heroinPrintMax 15 nextButtonFlag 1 nextButtonVarName v3 nextPrintMode 0");
  Ask(kModeSelectHeroin, {0, 0, 0, 1});
  for (const Point click : {kUp, kOk, Point{5, 5}}) Push(click);
  EXPECT_EQ(GetAnswers(), 1);
}

TEST_F(HeroineTest, AVariantThatIsNotListedShowsNothing) {
  Ask(kModeSelectHeroin, {INT32_MAX, 0, 0});
  EXPECT_EQ(GetFrontPortrait(), kBackground);
}

TEST_F(HeroineTest, TheScriptWaitsWhileThePlayerIsInTheSystemMenu) {
  Ask(kModeSelectHeroin, {1, 1, 1});
  Push(kUp);
  // Portrait 2 in front afterwards shows that the turn outlives the menu, and the single digit at
  // the end that no other answer was given meanwhile.
  for (const auto& [at, button] :
       {std::pair{Point{748, 22}, kLeftButton}, {kAside, kMiddleButton}}) {
    Push(at, button);
    ASSERT_EQ(Game().GetCurrentMode(), kModeSystemMenu);
    player->Frames(30);
    Push(kAside, kRightButton);
    player->Frames(10);
    ASSERT_EQ(Game().GetCurrentMode(), kModeSelectHeroin);
    EXPECT_EQ(GetFrontPortrait(), 2);
  }
  Push(kOk);
  EXPECT_EQ(GetAnswers(), 2);
}

class PlaceTest : public SelectionTest {
 protected:
  static constexpr int kButtons = 1;
  static constexpr int kCharas = 2;
  static constexpr Point kProbe{3, 4};

  /// Four places down the diagonal: absent, closed, without a character, and with number 2.
  void AskWith(const std::string& settings) {
    Coded("sys\\idou_bg", kScreenSize, kBackground);
    Coded("sys\\places", {400, 100}, kButtons);
    Coded("sys\\ta_allchara", {64, 64}, kCharas);
    Coded("sys\\ta_chara2", {64, 64}, kCharas);
    Settings("SelectPlace",
             settings +
                 " placeNumber 4 selectedPlaceVarName answer place1Filename places place1SizeX 100 "
                 "place1SizeY 100 place1PrintMode 0 placeAppearFlag 1 selectFlag 1 charaFlag 1 "
                 "placeAppearVarName1 v0 placeSelectOkVarName1 v2 placeCharaVarName1 v2 "
                 "placeAppearVarName2 v2 placeSelectOkVarName2 v0 placeCharaVarName2 v2 "
                 "placeAppearVarName3 v2 placeSelectOkVarName3 v2 placeCharaVarName3 v0 "
                 "placeAppearVarName4 v2 placeSelectOkVarName4 v2 placeCharaVarName4 v2 "
                 "areaX2 100 areaY2 100 areaX4 300 areaY4 300");
    // The 0 in v0 makes place 1 absent, place 2 closed and place 3 empty, while place 4 reads the
    // 2 in v2 for all three.
    Ask(kModeSelectPlace, {0, 1, 2});
  }

  Pixel AtPlace(int number) { return At(Point{100 * number - 100, 100 * number - 100} + kProbe); }
  void PushAll() {
    for (int i = 0; i < 4; ++i) Push({100 * i + 50, 100 * i + 50});
  }
};

TEST_F(PlaceTest, OnlyAPresentOpenPlaceWithACharacterCanBeChosen) {
  AskWith("charaPrintUpper 0");
  // The button picture holds states 100 pixels wide, and the one at x 300 belongs to a place that
  // cannot be chosen.
  const Pixel disabled = CodedPixel(kButtons, Point{300, 0} + kProbe);
  EXPECT_TRUE(ShowsBackground(kProbe));
  EXPECT_EQ(AtPlace(2), disabled);
  EXPECT_EQ(AtPlace(3), disabled);
  EXPECT_EQ(AtPlace(4), CodedPixel(kButtons, kProbe));
  PushAll();
  EXPECT_EQ(GetAnswers(), 4);

  // Without the need for a character, place 3 answers too. The game is launched anew, or the 4 of
  // the first round would make this 434.
  AskWith("charaOnlyFlag 0");
  PushAll();
  EXPECT_EQ(GetAnswers(), 34);
}

TEST_F(PlaceTest, ThePlaceIsAnsweredOnlyWhenTheExitFadeIsOver) {
  AskWith("exitFadeOutType -1 exitFadeOutTime 6");
  const int answer = Game().GetVariableIndex("answer");
  player->Click({350, 350});
  // Stops at the first frame that shows the answer. Had it been written when the fade began, the
  // script would still be waiting and the digits would be 0.
  ASSERT_TRUE(player->Until([&] { return Game().GetVar(answer) != 0; }, 30));
  // Nothing could read it before the screen had finished, which is when the script goes on.
  EXPECT_EQ(GetAnswers(), 4);
}

TEST_F(PlaceTest, CharactersAnimateFromTheirOwnPicturesOrFromOneSheet) {
  const struct {
    const char* settings;
    Point first, second;
  } cases[] = {{"allCharaFlag 0", {32, 0}, {0, 0}}, {"allCharaFlag 1", {32, 32}, {32, 0}}};
  // A character's own picture has its two steps side by side, 32 pixels apart. The common sheet
  // has the steps below each other, in the second column for character 2. The first look finds the
  // second step, and a frame later the animation is back at the first.
  for (const auto& c : cases) {
    AskWith(std::string(c.settings) + " charaAnimePattern 2");
    EXPECT_EQ(AtPlace(4), CodedPixel(kCharas, c.first + kProbe)) << c.settings;
    player->Frames(1);
    EXPECT_EQ(AtPlace(4), CodedPixel(kCharas, c.second + kProbe)) << c.settings;
    EXPECT_EQ(AtPlace(2) >> 20, kButtons) << "a closed place shows nobody";
  }
}

}  // namespace
}  // namespace hextale
