/*
 * Plays small scripts through the message, choice and backlog screens and compares the result,
 * often frame by frame, with what the script and the settings ask for. A test writes its settings
 * and fills the script builder, and Play then stores the script and starts the game, so the files
 * have to be complete before that call. From there on frames, clicks and keys drive the game.
 * Results are read from lit cells on a black screen, from the page's saved lines, from the backlog
 * and from variables. The sums count 50 milliseconds to a frame.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/picture_writer.h"
#include "authoring/script_builder.h"
#include "base/text.h"
#include "core/engine/saved_screens.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_numbers.h"
#include "screens/story/back_log.h"
#include "screens/story/typed_page.h"
#include "support/game_test.h"
#include "support/sound_levels.h"

namespace hextale {
namespace {

using Code = SystemCommandCode;
using Lines = std::vector<std::string>;

constexpr Point kNowhere{790, 300};
const ScriptVar kResult(500);

/// Plays `script` on a black screen without overlays. The screens have their default settings.
class StoryScreens : public GameTest {
 protected:
  StoryScreens() {
    folder.OverrideSettings("game",
                            "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0 userFontNumber 0 "
                            "noMessageWindowFlag 1 gameMouseCreateFlag 0 "
                            "messageCursorCreateFlag 0 optionButtonCreateFlag 0");
    // The opening screen starts the story by itself, so no title stands between Start and the
    // first page.
    folder.OverrideSettings("nothing", "startupJumpScriptFlag 1");
    folder.WriteText("spt\\namecol.xtx", "Ann 0 255 0");
    // A list with a single unused entry takes the place of the sample's and leaves the settings at
    // their defaults. A test that needs others calls Configure again before Play.
    for (const auto list : {"PrintMessage", "SelectMessage", "BackLog"}) Configure(list, "");
  }

  void Configure(std::string_view list, std::string_view settings) {
    folder.WriteText(fmt::format("init\\{}.xtx", list), fmt::format("{} unused 0", settings));
  }

  /// Runs the frame that ends with the script's first page, wait or choice.
  void Play(int speedIndex = 4) {
    // Adds the last page and the end to `script` itself. Playing the same builder again puts
    // another pair behind the first end; a test that wants a different script has to empty the
    // builder.
    folder.Write("spt\\sys.spt", script.Narrate("end").EndGame().Build());
    Start();
    // The configuration belongs to the started game and has to be set before the first frame opens
    // a page. By default index 0 types one character a frame, and 4 so many that a whole page
    // appears at once.
    Game().SetConfig(kConfigMessageSpeed, speedIndex);
    player->Frames(1);
  }

  Lines Page() {
    // Reads the state that the message screen would save, so it also works while another screen is
    // current.
    return Game().GetModeAs<SavedScreen<SavedPage>>(kModePrintMessage)->GetSavedState().lines;
  }
  std::string FirstLine() { return Page().at(0); }

  /// Until the page changes.
  int CountFramesOfPage() {
    // Gives up after 200 frames, so a result of 200 stands for a page that stays. Two pages in a
    // row with equal lines would count as one.
    const Lines page = Page();
    int frames = 0;
    for (; frames < 200 && Page() == page; ++frames) player->Frames(1);
    return frames;
  }

  Pixel At(Point point) { return player->GetPresented()[point.y * kScreenWidth + point.x]; }

  /// How many cells of the text line at that place show something.
  int CountCells(Point line, int advance = 25) {
    // Goes through a cell of `advance` by 20 pixels row by row. One pixel that is not black is
    // enough, so the test must have nothing but text in that place.
    const auto isLit = [&](int cell) {
      for (int i = 0; i < advance * 20; ++i) {
        if (At(line + Point{cell * advance + i % advance, i / advance}) != 0) return true;
      }
      return false;
    };
    int count = 0;
    for (int cell = 0; cell < 20; ++cell) count += isLit(cell);
    return count;
  }

  BackLog& Log() { return *Game().GetModeAs<BackLog>(kModeBackLog); }
  const BackLogRing::Line& Logged(int back) {
    // The newest line is 1, the one before it 2.
    return Log().GetHistory().GetLine(Log().GetHistory().GetCount() - back);
  }

  ScriptBuilder script;
};

// ---- Messages ----

using Messages = StoryScreens;

TEST_F(Messages, AreTypedLineByLineAndCarryTheRemainderOfTheSpeed) {
  Configure("PrintMessage", "customMessageSpeed 1 messageSpeed1 30");
  script.Say("Ann", "ABCD\nEFG");
  Play(0);
  // At 30 ms a character, n frames of 50 ms are worth 50n / 30 characters: 1, 3, 5, 6, 8. The
  // third frame stops at the end of the first line with 4, and the fourth is back in step with 6.
  // If the remainder were dropped, each frame would add only one.
  for (const int shown : {1, 3, 4, 6, 7, 7}) {
    player->Frames(1);
    EXPECT_EQ(CountCells({100, 100}), std::min(shown, 4));
    EXPECT_EQ(CountCells({100, 130}), std::max(shown - 4, 0));
  }
  EXPECT_EQ(CountCells({100 + 42, 70}, 21), 3) << "the name, centred";
  EXPECT_EQ(Logged(3).color, (Rgb{0, 255, 0}));
  EXPECT_EQ(Logged(2).color, kWhiteRgb);
}

TEST_F(Messages, TheFirstLineIsTextUnlessItIsAName) {
  Configure("PrintMessage", "autoNameWindowFlag 1");
  // Bob is not in the list of names, so his name fills three cells of the first text row. Ann's
  // goes to the name window and leaves that row to the five cells of the message.
  script.Say("Bob", "Hello").Say("Ann", "Hello");
  Play();
  player->Frames(1);
  EXPECT_EQ(CountCells({100, 100}), 3);
  player->Key(kKeyEnter);
  player->Frames(1);
  EXPECT_EQ(CountCells({100, 100}), 5);
}

TEST_F(Messages, PagesKeepTheLinesThatFitAndTheBacklogGetsAll) {
  Configure("PrintMessage", "windowMessageNumber 2 fullMessageNumber 3");
  // In code page 932 the x takes one byte and each of the others two, so an even limit would cut a
  // character in half. The 125 bytes kept are the x and 62 whole characters.
  std::string wide = "x";
  for (int i = 0; i < 70; ++i) wide += "あ";
  script.Narrate("a\nb\nc\n").FullPage("d\n\ne").Continue(wide);
  Play();
  EXPECT_EQ(Page(), (Lines{"a", "b"}));
  EXPECT_EQ(Logged(1).text, "c");
  // With room for three lines, the continuation pushes out the first line of the full page. The
  // empty line counts as a line and stays.
  for (int i = 0; i < 4; ++i) player->Click(kNowhere);
  EXPECT_EQ(Page(), (Lines{"", "e", Cp932(wide).substr(0, 125)}));
}

TEST_F(Messages, AContinuationIsShownAfterATransition) {
  script.Say("Ann", "AB").Transition(0, 3, {}).Continue("CDE");
  Play();
  player->Frames(1);
  player->Click(kNowhere);
  // The old page stands for the three frames of the transition, and the continuation then goes
  // into the row below it.
  EXPECT_EQ(CountFramesOfPage(), 3);
  player->Frames(1);
  EXPECT_EQ(CountCells({100, 130}), 3);
}

TEST_F(Messages, AClickEndsAWaitUnlessClicksAreLocked) {
  script.Wait(100).Add(kResult, 1).System(Code::kSetClickLock, {1}).Wait(5).Add(kResult, 1);
  Play();
  // The first click ends the long wait and the script sets the lock in the same frame. The second
  // wait then runs its five frames whatever is clicked, so the sixth click is the first to find a
  // 2.
  for (const int passed : {1, 1, 1, 1, 1, 2}) {
    player->Click(kNowhere);
    EXPECT_EQ(Game().GetVar(kResult.GetNumber()), passed);
  }
}

TEST_F(Messages, AutoModeWaitsForTheVoiceUntilAClickEndsIt) {
  script.Narrate("one").Narrate("two").Say("Ann", "three", "el001").Narrate("four");
  Play();
  player->Frames(2);
  player->Key('A');
  EXPECT_EQ(CountFramesOfPage(), 1);
  // A page without a voice takes a frame to be typed and then waits 2000 ms, which is 40 frames.
  EXPECT_EQ(CountFramesOfPage(), 1 + 2000 / 50);
  // The wait is the voice and another 500 ms, rounded up to whole frames: a sum of 1001 ms would
  // take 21.
  const int voiced = (Game().GetVoiceLength() + 500 + 49) / 50;
  EXPECT_EQ(CountFramesOfPage(), 1 + voiced);
  player->Click(kNowhere);
  EXPECT_EQ(CountFramesOfPage(), 200);
}

TEST_F(Messages, SkippingPassesWhatWasReadAndOneWaitingPage) {
  script.Narrate("waiting").Narrate("read").Narrate("unread");
  Play();
  // Messages are numbered from 0 in the order of the script, so only the second counts as read.
  // The first is already waiting when Ctrl goes down and passes together with it in one frame.
  // Being shown does not make a page read: the third stands for 200 frames and still is not.
  Game().SetMessageRead(1);
  player->Frames(2);
  player->HoldKey(kKeyCtrl, true);
  EXPECT_EQ(CountFramesOfPage(), 1);
  EXPECT_EQ(FirstLine(), "unread");
  EXPECT_EQ(CountFramesOfPage(), 200);
  EXPECT_TRUE(Game().IsMessageRead(0));
  EXPECT_FALSE(Game().IsMessageRead(2));
}

TEST_F(Messages, AClickEndsSkippingAfterTheSkipHasPassedItsPage) {
  script.Narrate("read").Narrate("next");
  Play(0);
  Game().SetMessageRead(0);
  Game().SetSkipMode(true);
  // Within this frame the skip turns the page that was read, and only then does the click switch
  // skipping off. In the opposite order the first page would still be there.
  player->Click(kNowhere);
  EXPECT_FALSE(Game().IsSkipMode());
  EXPECT_EQ(FirstLine(), "next");
  EXPECT_EQ(CountFramesOfPage(), 200);
}

TEST_F(Messages, HidingAndTheBacklogWaitForACompletePageAndDoNotTurnIt) {
  script.Say("Ann", "ABCDEFGH");
  Play(0);
  // The page is still being typed, so the wheel does nothing. The next click completes it, and
  // only from then on can it be hidden or left for the backlog.
  player->Wheel(1);
  EXPECT_EQ(Game().GetCurrentMode(), kModePrintMessage);
  player->Click(kNowhere);
  EXPECT_EQ(CountCells({100, 100}), 8);
  player->Click(kNowhere, kRightButton);
  EXPECT_EQ(CountCells({100, 100}), 0);
  player->Click(kNowhere);
  EXPECT_EQ(CountCells({100, 100}), 8);
  player->Wheel(1);
  EXPECT_EQ(Game().GetCurrentMode(), kModeBackLog);
  EXPECT_EQ(FirstLine(), "Ann");
}

TEST_F(Messages, AForcedSpeedTakesThePagesOutOfThePlayersHands) {
  Configure("PrintMessage", "autoMessageLastWait 100");
  script.System(Code::kSetMessageSpeed, {1}).Say("Ann", "ABCD");
  Play();
  Game().SetSkipMode(true);
  // Four frames go to the four characters and two to the last wait of 100 ms. The fastest setting,
  // skip mode and a click in each frame do not shorten them, and the page turns in the frame
  // after.
  for (int i = 0; i < 4 + 2; ++i) player->Click(kNowhere);
  EXPECT_EQ(CountFramesOfPage(), 1);
}

TEST_F(Messages, LayersThatComeToRestUnderAPageLookAsIfRedrawn) {
  WritePicture(folder, "ta\\ta_box", Image::Filled({50, 50}, 0x808080));
  script.ShowPicture(1, "ta_box").StartEffect(1, kEffectFadeToColor, {3, 90, 20, 40});
  script.ShowPicture(2, "ta_box").StartEffect(2, kEffectTranslucent, {6, 50});
  script.SetLayerRects(2, {100, 100, 50, 50}, {200, 100, 50, 50});
  script.Say("Ann", "ABCDEFGHIJKL");
  const auto play = [&](bool redraws) {
    Play(0);
    std::vector<std::vector<Pixel>> frames;
    for (int i = 0; i < 14; ++i) {
      // The run with full redraws gives the pictures that the other run, which is left to redraw
      // by itself, has to match.
      if (redraws) RequestFullRedraw();
      player->Frames(1);
      frames.emplace_back(player->GetPresented().begin(), player->GetPresented().end());
    }
    return frames;
  };
  const auto partial = play(false);
  const auto full = play(true);
  // The value is the index of the first frame that differs, so a failure names it; 14 means that
  // all are equal.
  EXPECT_EQ(std::ranges::mismatch(partial, full).in1 - partial.begin(), 14);
}

TEST_F(Messages, ATypedPageEndsAsThePagePrintedWholeWhereverItsLinesBreak) {
  // Each escape stands where a frame's characters end, or inside them: before it come 1 to 6
  // cells, and a line break follows. A name is 4 cells and an icon 1; the others take none.
  const struct {
    const char* escape;
    int cells;
  } escapes[] = {{"#改", 0}, {"#赤", 0}, {"#心", 1}, {"#〔１るび〕", 0}, {"#姓", 4}};
  const int cellsPerFrame[] = {1, 2, 3, 6, 500};
  constexpr int kLongestStart = 6;
  constexpr int kRestCells = 5;
  using Picture = std::vector<Pixel>;
  const auto presented = [&] {
    return Picture(player->GetPresented().begin(), player->GetPresented().end());
  };
  for (const auto& [escape, escapeCells] : escapes) {
    script = {};
    std::string start;
    // Page n begins with n characters. With the name as its escape, page 3 has 3 + 4 + 5 = 12
    // cells, which take two frames at six a frame.
    for (int i = 1; i <= kLongestStart; ++i) {
      start += "字";
      script.FullPage(start + escape + "あ…#改う―え");
    }
    for (int speed = 0; speed < std::ssize(cellsPerFrame); ++speed) {
      Play(speed);
      for (int start = 1; start <= kLongestStart; ++start) {
        const int cells = start + escapeCells + kRestCells;
        // The division rounds up, since a last frame with fewer characters is still a frame. One
        // frame too few would compare an unfinished page.
        player->Frames((cells + cellsPerFrame[speed] - 1) / cellsPerFrame[speed]);
        const Picture typed = presented();
        player->Frames(3);
        const Picture later = presented();
        RequestFullRedraw();
        player->Frames(1);
        const Picture whole = presented();
        EXPECT_TRUE(typed == whole && later == whole)
            << escape << " after " << start << " at " << cellsPerFrame[speed] << " a frame";
        player->Key(kKeyEnter);
      }
    }
  }
}

TEST_F(Messages, AFullPagesCursorFollowsTheLastRowOfItsLastLine) {
  Play();
  TypedPage page;
  page.Append(Cp932("あいか#改う#赤え"));
  const PageLayout layout{{100, 100}, {0, 30}, 15};
  // The escapes do not count as characters, so the page has five: four leave it unfinished and one
  // more ends it. The length is that of the row behind the break, in characters and not in bytes.
  EXPECT_FALSE(page.Type(Game().GetTextPrinter(), layout, {}, 0, 4, false));
  EXPECT_TRUE(page.Type(Game().GetTextPrinter(), layout, {}, 0, 1, false));
  EXPECT_EQ(page.GetLastLineLength(), 2);
}

TEST_F(Messages, AFullPagesCursorStandsAfterItsLastCharacter) {
  // A cell is 25 pixels wide; the lines of a page lie 30 apart, the rows that a line breaks into
  // 28 (the size and 4).
  constexpr Pixel kMark = 0xFF0000;
  folder.OverrideSettings("game", "messageCursorCreateFlag 1");
  folder.WriteText("init\\messageCursor.xtx", "filenameCursor1 mark sizeX1 8 sizeY1 8");
  Image mark = Image::Filled({8, 8}, kMark);
  mark.mask.assign(mark.pixels.size(), 255);
  WritePicture(folder, "sys\\mark", mark);
  // The cursor's place is worked out from rows and cells. In the fourth case the second line
  // starts at y 130 and its second row 28 lower, at 158, where one character puts the cursor at x
  // 100 + 25.
  const struct {
    const char* text;
    Point end;
  } cases[] = {{"あいう", {175, 100}},
               {"あいうえお#改か", {125, 128}},
               {"あ#改#改かき", {150, 156}},
               {"字\nあいうえお#改か", {125, 158}},
               {"あいうえお#改か\n字", {125, 130}}};
  for (const auto& c : cases) script.FullPage(c.text);
  Play();
  for (const auto& c : cases) {
    player->Frames(1);
    const std::span<const Pixel> shown = player->GetPresented();
    // The mark is a solid square in a colour that the white text does not have, so its first pixel
    // in reading order is its upper left corner.
    const auto marked =
        std::ranges::find_if(shown, [&](Pixel p) { return (p & 0xFFFFFF) == kMark; });
    const auto index = static_cast<int>(marked - shown.begin());
    EXPECT_EQ((Point{index % kScreenWidth, index / kScreenWidth}), c.end) << c.text;
    player->Key(kKeyEnter);
  }
}

TEST_F(Messages, AScriptThatJumpsToAMissingScriptForEverLeavesTheGameAnswering) {
  // Its level runs it again from the start, where it passes the page that it has shown.
  const ScriptVar shown(700);
  const auto endless = [&](ScriptBuilder& builder) {
    // The variable lets the page through once. Later runs from the start find it set and meet only
    // the jump.
    builder.If(shown == 0, [&] { builder.Set(shown, 1).FullPage("ABC"); });
    builder.JumpToScript("missing");
  };
  for (int level = 0; level < 3; ++level) {
    ScriptBuilder one, two;
    script = {};
    ScriptBuilder* const scripts[] = {&script, &one, &two};
    // Puts the endless script behind `level` calls: at level 2 the system script calls one, and
    // one calls two. At level 0 the jump is in the system script itself.
    for (int caller = 0; caller < level; ++caller) {
      scripts[caller]->CallScript(caller == 0 ? "one" : "two");
    }
    endless(*scripts[level]);
    folder.Write("spt\\one.spt", one.Build());
    folder.Write("spt\\two.spt", two.Build());
    Play();
    player->Frames(1);
    player->Click(kNowhere);
    // The test gets past this line only if a frame ends although the script does not. The shown
    // page then has to obey the usual buttons.
    player->Frames(3);
    EXPECT_TRUE(Game().IsScriptRunning()) << level;
    EXPECT_EQ(Game().GetScriptLevel(), level);

    EXPECT_EQ(CountCells({100, 100}), 3);
    player->Click(kNowhere, kRightButton);
    EXPECT_EQ(CountCells({100, 100}), 0);
    player->Click(kNowhere);
    EXPECT_EQ(CountCells({100, 100}), 3);
    player->Click(kNowhere, kMiddleButton);
    EXPECT_TRUE(player->UntilMode(kModeSystemMenu, 10));
    player->Key(kKeyF9);
    player->Frames(20);
    EXPECT_FALSE(player->IsRunning());
  }
}

// ---- Choices ----

class Choices : public StoryScreens {
 protected:
  // A point for clicking on a row, whose text starts at y 383 + 30 * row. The questions are rows 0
  // and 1, so the first choice is row 2.
  static constexpr Point Row(int row) { return {100, 390 + 30 * row}; }

  /// Two rows of question and three choices, which set kResult to their number.
  void Offer(int timeLimit = 0, int timeOutOption = 0) {
    // Copies `value`, which is gone by the time the inner function runs, and reaches `script`
    // through the fixture. The 4 stands for a time that runs out without an option to fall back
    // on.
    const auto pick = [&](int value) { return [&, value] { script.Set(kResult, value); }; };
    script.Choose({{"Q", "QQ"},
                   {{"A", pick(1)}, {"BB", pick(2)}, {"CCC", pick(3)}},
                   timeLimit,
                   timeOutOption,
                   pick(4)});
  }

  int Result() { return Game().GetVar(kResult.GetNumber()); }
};

TEST_F(Choices, OnlyRowsThatAreShownCanBeClickedAndScrollingShowsTheOthers) {
  Configure("SelectMessage", "useScrollFlag 1");
  Offer();
  Play();
  // Row 1 is a question, and row 4 lies below the four rows on show. Neither click may choose
  // anything.
  for (const int row : {1, 4}) player->Click(Row(row));
  EXPECT_FALSE(player->UntilMode(kModePrintMessage, 8));
  EXPECT_EQ(CountCells({66, 383 + 90}), 2);
  EXPECT_EQ(CountCells({66, 383 + 120}), 0);

  // After scrolling, the last row on show holds the third choice instead of the second, so the
  // click has to go by what is displayed and not by the row's number.
  player->Wheel(-1);
  player->Frames(20);
  EXPECT_EQ(CountCells({66, 383 + 90}), 3);
  player->Click(Row(3));
  EXPECT_EQ(Logged(4).color, (Rgb{192, 232, 255}));
  EXPECT_EQ(Logged(4).text, "CCC");
  player->Frames(4);
  EXPECT_EQ(Result(), 0);
  player->Frames(1);
  EXPECT_EQ(Result(), 3);
}

TEST_F(Choices, ATimeLimitFromAVariableRunsWhateverThePlayerTries) {
  Configure("SelectMessage", "timerBarHoukou 3");
  // A negative limit names a variable, so -501 reads 2000 ms, or 40 frames. The two attempts and
  // the 18 frames make up half of that: the bar has withdrawn to column 50 and its colour is
  // half-way. Had an attempt stopped the clock, the answer would not come with the 40th frame.
  script.Set(ScriptVar(501), 2000);
  Offer(-501);
  Play();
  player->Click(kNowhere, kRightButton);
  player->Wheel(1);
  player->Frames(18);
  EXPECT_EQ(At({49, 0}), 0u);
  EXPECT_EQ(ToRgb(At({50, 0})), (Rgb{127, 128, 0}));
  player->Frames(19);
  EXPECT_EQ(Result(), 0);
  player->Frames(1);
  EXPECT_EQ(Result(), 4);
  EXPECT_EQ(Logged(5).text, Cp932("制限時間オーバー"));
}

TEST_F(Choices, TheTimeStandsStillWhileThePlayerMayLookAway) {
  Configure("SelectMessage", "timeLimitOptionOk 1 firstAppearType 2");
  // The limit is only two frames, yet the choice is still open after 25, spent on its appearance,
  // on hiding and in the backlog. The click on the hidden first choice just brings the rows back,
  // or the result would be 1. The 2 comes from the option for a time that runs out.
  Offer(100, 2);
  Play();
  player->Frames(10);
  player->Key(kKeySpace);
  player->Frames(5);
  player->Click(Row(2));
  player->Wheel(1);
  player->Frames(5);
  player->Wheel(-1);
  player->Frames(1);
  EXPECT_EQ(Result(), 0);
  player->Frames(1);
  EXPECT_EQ(Result(), 2);
}

TEST_F(Choices, TheTimerPictureStepsOrFadesThroughItsFrames) {
  Image sheet = Image::Filled({2, 2}, 0);
  sheet.pixels = {20, 120, 220, 0};
  sheet.mask = {255, 255, 255, 255};
  WritePicture(folder, "sys\\clock", sheet);
  Offer(2000);
  // The pictures run from the last frame to the first over 40 frames. After 10, 20 and 30 of them,
  // type 3 is in the first, second and last third and shows 220, 120 and 20. Type 4 blends: a
  // quarter of the way from 220 to 20 is 220 - 50 = 170.
  for (const auto& [type, blues] : {std::pair{3, std::array{220, 120, 20}}, {4, {170, 120, 70}}}) {
    Configure("SelectMessage", fmt::format("timerPrintType {} fileNameTimer clock timerPicNumber 3 "
                                           "timerPicSizeX 1 timerPicSizeY 1",
                                           type));
    Play();
    for (const int blue : blues) {
      player->Frames(10);
      EXPECT_NEAR(At({0, 0}), blue, 3) << type;
    }
  }
}

// ---- The backlog ----

TEST_F(StoryScreens, TheChoicesAndTheBacklogSetTextWithTheSpacingOfTheMessages) {
  // Narrow spacing, the one that a font of narrow glyphs needs for English.
  Configure("PrintMessage", "fontSize 20 space -5");
  Configure("SelectMessage", "fontSize 20 space -5 windowPrintFlag 0");
  Configure("BackLog",
            "fontSize 20 space -5 printY 40 nextY 20 titlePrintFlag 0 firstMessageNumber 1 "
            "firstMessage1 IIIIIIIIII");
  constexpr std::string_view kText = "IIIIIIIIII";
  script.Say("Ann", kText);
  script.Choose({{std::string(kText)}, {{"A"}}});
  Play();
  // From the leftmost to the rightmost lit column of the 20 rows below `top`.
  const auto inkWidth = [&](int top) {
    int left = kScreenWidth;
    int right = -1;
    for (int y = top; y < top + 20; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (At({x, y}) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return right - left;
  };
  player->Click(kNowhere);
  const int onThePage = inkWidth(100);
  // A size of 20 with a spacing of -5 moves on by 15 pixels a letter. Nine such steps lie between
  // the first and the tenth letter, and the last letter's own ink adds less than another step.
  // Without the spacing the width would be about 180.
  EXPECT_GT(onThePage, 9 * 15 - 1);
  EXPECT_LT(onThePage, 10 * 15);

  player->Wheel(1);
  ASSERT_EQ(Game().GetCurrentMode(), kModeBackLog);
  player->Frames(5);
  EXPECT_EQ(inkWidth(100), onThePage) << "the story so far";
  player->Click(kNowhere, kRightButton);
  ASSERT_TRUE(player->UntilMode(kModePrintMessage, 30));
  player->Click(kNowhere);
  ASSERT_TRUE(player->UntilMode(kModeSelectMessage, 30));
  player->Frames(12);
  EXPECT_EQ(inkWidth(383), onThePage) << "a choice";
}

TEST(BackLogRing, KeepsTheLatestLinesWithTheirVoicesAndColors) {
  BackLogRing ring;
  for (int i = 0; i < 298; ++i) ring.AddLine(std::to_string(i), {});
  // The voice goes to the next line that is added, the one of 127 characters, and is cut to 14
  // characters.
  ring.SetLineVoice("0123456789abcdef");
  ring.AddLine(std::string(127, 'x'), {});
  ring.AddLine(std::string(128, 'x'), {});
  for (const int back : {0, 2, 227}) ring.SetLineColor(back, {back, 0, 0});
  ASSERT_EQ(ring.GetCount(), 226);
  // Of the 300 lines added, the latest 226 remain, so the oldest is number 300 - 226 = 74.
  EXPECT_EQ(ring.GetLine(0).text, "74");
  EXPECT_EQ(ring.GetLine(224).text.size(), 127u);
  EXPECT_EQ(ring.GetLine(224).voice, "0123456789abcd");
  EXPECT_EQ(ring.GetLine(224).color.r, 2);
  EXPECT_EQ(ring.GetLine(225).text.size(), 126u);
  EXPECT_EQ(ring.GetLine(225).voice, "");
}

TEST_F(StoryScreens, TheBacklogScrollsBetweenItsEndsAndLeavesPastTheNewestLine) {
  Play();
  for (int i = 0; i < 30; ++i) Game().AddBacklogLine("line");
  player->Frames(1);
  for (int i = 0; i < 3; ++i) player->Wheel(1);
  EXPECT_EQ(Log().GetTopLine(), 18);
  player->Wheel(1);
  player->Click({400, 90});
  EXPECT_EQ(Log().GetTopLine(), 15);
  // The page keys move by ten lines and the right arrow by five, but no key goes beyond an end: 15
  // + 10 stops at 18, the last possible top line. At that point the keys stay in the backlog, and
  // only the wheel leaves it.
  for (const auto& [key, top] : {std::pair{kKeyPageUp, 5},
                                 {kKeyEscape, 0},
                                 {kKeyLeft, 0},
                                 {kKeyRight, 5},
                                 {kKeyPageDown, 15},
                                 {kKeyPageDown, 18}}) {
    player->Key(key);
    EXPECT_EQ(Log().GetTopLine(), top) << key;
  }
  EXPECT_EQ(Game().GetCurrentMode(), kModeBackLog);
  player->Wheel(-1);
  EXPECT_EQ(Game().GetCurrentMode(), kModePrintMessage);
}

TEST_F(StoryScreens, TheBacklogsPictureArrowAnimatesAndLightsUpWhenPressed) {
  Image sheet = Image::Filled({2, 2}, 0);
  sheet.pixels = {10, 20, 30, 40};
  sheet.mask = {255, 255, 255, 255};
  WritePicture(folder, "sys\\ta_backlog_up", sheet);
  Configure("BackLog",
            "printLines 1 updownArrowPicFlag 1 updownArrowAnimeFlag 1 updownArrowAnimeType 1 "
            "updownArrowANimeSpeed 3 updownArrowSizeX 1 updownArrowSizeY 1 upArrowPrintX 5 "
            "upArrowPrintY 5");
  Play();
  player->Frames(1);
  player->Wheel(1);
  // The steps of the animation lie below each other in the sheet, 10 and 30, and last three frames
  // each. The first 10 is seen only twice, because the frame of the wheel that opened the screen
  // has used one.
  for (const int blue : {10, 10, 30, 30, 30, 10}) {
    player->Frames(1);
    EXPECT_NEAR(At({5, 5}), blue, 1);
  }
  // The column to the right holds the pressed look, so the arrow changes from 10 to 20 within the
  // same step.
  player->Click({5, 5});
  EXPECT_NEAR(At({5, 5}), 20, 1);
  player->Click({5, 5});
  EXPECT_EQ(At({5, 5}), 0u) << "no arrow above the oldest line";
}

TEST_F(StoryScreens, TheBacklogReplaysAVoiceFromItsIcon) {
  script.Say("Ann", "Hello", "el001");
  Play();
  player->Frames(1);
  player->Wheel(1);
  const auto isHeardAfterClickOnRow = [&](int row) {
    player->Frames(3);
    player->Click({95, 32 + 24 * (row + 3) + 5});
    return MeasurePeaks(Listen(platform, 300)).left > 0;
  };
  // The row without a voice is tried first, as a voice started by the other one could still be
  // heard. The silence also shows that the page's own voice is no longer playing.
  EXPECT_FALSE(isHeardAfterClickOnRow(3));
  EXPECT_TRUE(isHeardAfterClickOnRow(2));
}

}  // namespace
}  // namespace hextale
