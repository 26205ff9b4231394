/*
 * Plays through the extras: the menu, the CG lists and viewer, and the scene lists with their
 * replays. The pictures are coded, so a pixel on the screen tells which picture it belongs to and
 * which point of it, and tests can read printed digits or the origin of a scrolled crop from it. A
 * test first writes its lists and settings to the folder, then calls Launch, sets the seen flags
 * on the new game, and enters a mode. Each fixture adds to the one below it: GalleryTest the
 * common pictures, ViewerTest a large CG, SceneGalleryTest a script whose parts leave a trace.
 */
#include <fmt/core.h>

#include "authoring/scene_table_builder.h"
#include "authoring/script_builder.h"
#include "core/save/system_file.h"
#include "extras_test.h"
#include "support/sound_levels.h"

namespace hextale {
namespace {

// The ids of the coded pictures.
constexpr int kFont = 14;
// These ids differ from kBackground and from the small numbers that the tests give to thumbnails
// and CGs, so no two pictures can be mistaken for each other.
constexpr int kCover = 13;
constexpr int kSheet = 12;
constexpr int kCursor = 11;
constexpr int kHearts = 10;

// The font is 27 high and the counts are printed from a cell's top, so a point at y 40 shows the
// thumbnail and no digit.
constexpr Point kInside{5, 40};

/// In the lists' default layout.
Point CellAt(int cell) { return {85 + cell % 4 * 166, 113 + cell / 4 * 124}; }

class GalleryTest : public ExtrasTest {
 protected:
  GalleryTest() {
    for (const char* name : {"cgm_bg", "cg_bg", "scenem_bg", "scene_bg", "title_bg2"}) {
      Coded(fmt::format("sys\\{}", name), kScreenSize, kBackground);
    }
    // Thirteen cells, for the ten digits and then ':', '/' and '%', in the order that ReadDigits
    // expects.
    for (const char* name : {"ta_font_cgm1", "ta_font_cg1", "ta_sl_font3"}) {
      Coded(fmt::format("sys\\{}", name), {21 * 13, 27}, kFont);
    }
    Coded("sys\\ta_futa1", {133, 100}, kCover);
    for (const char* list :
         {"selectcgchara", "SelectCG", "PrintCG", "SelectSceneChara", "SelectScene"}) {
      Settings(list, "");
    }
  }

  // Needs a running game, so it comes after Launch.
  void SeeCgs(int list, std::initializer_list<int> items) {
    for (const int item : items) Game().GetSystemFile().SetCgFlag(list, item);
  }
};

TEST_F(GalleryTest, TheMenuLeadsToEachScreenAndTheAutoFlagsSkipTheCharacters) {
  const struct {
    const char* settings;
    Point click;
    int mode;
    bool comesBack;
  } cases[] = {
      {"", {150, 250}, kModeSelectCgChara, true},
      {"", {400, 250}, kModeSelectSceneChara, true},
      {"", {710, 560}, kModeTitle, false},
      {"autoCGCharaFlag 1", {150, 250}, kModeSelectCg, true},
      {"autoSceneCharaFlag 1", {400, 250}, kModeSelectScene, true},
      {"bgmModeExistFlag 0", {650, 250}, kModeOmake, false},
  };
  for (const auto& c : cases) {
    folder.OverrideSettings("omake", c.settings);
    Launch(
        {kModeOmake, kModeSelectCgChara, kModeSelectCg, kModeSelectSceneChara, kModeSelectScene});
    Enter(kModeOmake);
    Push(c.click);
    EXPECT_EQ(Game().GetCurrentMode(), kModeOmake) << "the first click only ends the entrance";
    // The same click again now reaches the button, or nothing where the music screen is switched
    // off.
    Push(c.click);
    EXPECT_EQ(Game().GetCurrentMode(), c.mode) << c.settings << c.click;
    // Where an auto flag skipped the characters, the way back skips them too and ends at the menu.
    if (!c.comesBack) continue;
    Push(kAside, kRightButton);
    EXPECT_EQ(Game().GetCurrentMode(), kModeOmake) << c.settings;
  }
}

TEST_F(GalleryTest, TheMenusExtraButtonsOpenAScreenOrStartTheStory) {
  constexpr int kStarts = 58;
  folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
  folder.Write("spt\\sys.spt", ScriptBuilder().Add(ScriptVar(kStarts), 1).EndSubScript().Build());
  Settings("omake",
           "extModeNumber 1 extButtonNumber 2 extButtonSpecialMode1 17 extModeCheckVarName outings "
           "extModeReturnVarName place menu1button1SizeX 50 menu1button1SizeY 50 "
           "menu1button1PrintMode 0");
  Launch({kModeOmake, kModeSelectCg});
  const Point first{10, 210}, second{10, 260};
  Enter(kModeOmake);
  Push(first);
  EXPECT_EQ(Game().GetCurrentMode(), kModeOmake) << "the basic row has no extra buttons";

  // The variable picks the extra row. The value 7 is above extModeNumber 1, and the row is shown
  // all the same.
  Game().SetVar(Game().GetVariableIndex("outings"), 7);
  Enter(kModeOmake);
  Push(first);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectCg);
  Push(kAside, kRightButton);
  // The second button has no special mode, so it stores its number 2 in "place" and starts the
  // story, whose script counts its starts.
  Push(second);
  EXPECT_EQ(Game().GetVar(Game().GetVariableIndex("place")), 2);
  EXPECT_EQ(Game().GetVar(kStarts), 1) << "the story starts once";
}

TEST_F(GalleryTest, ACharactersItemShowsTheCellsOfItsPictureMode) {
  Coded("sys\\ta_cgm_bt", {64, 128}, kSheet);
  const Point item{132, 100}, probe{3, 4};
  // Both helpers give the pixel expected at item + probe: the background's own, or the sheet's
  // from the strip that begins at y. In mode 3, for example, the strip at 64 is shown, and the one
  // at 96 while the pointer is on the item.
  const Pixel background = CodedPixel(kBackground, item + probe);
  const auto cell = [&](int y) { return CodedPixel(kSheet, probe + Point{0, y}); };
  const struct {
    Pixel normal, lit;
  } modes[] = {
      {background, background}, {cell(32), cell(32)}, {background, cell(32)}, {cell(64), cell(96)}};
  for (int mode = 0; mode < 4; ++mode) {
    Settings("selectcgchara",
             fmt::format("pictureMode {} picNumberX 0 baseX 100 baseY 100 cursorMode "
                         "0 charaPercentPrintFlag 0",
                         mode));
    Launch({kModeSelectCgChara});
    Enter(kModeSelectCgChara);
    player->Frames(2);
    EXPECT_EQ(At(item + probe), modes[mode].normal) << mode;
    // The pointer rests well away from the probed pixel, so that its own picture does not cover
    // it.
    player->Move(item + Point{30, 30});
    EXPECT_EQ(At(item + probe), modes[mode].lit) << mode;
    player->Move(kAside);
    EXPECT_EQ(At(item + probe), modes[mode].normal) << mode;
  }
}

TEST_F(GalleryTest, AChosenCharacterBlinksForEightFramesAndOpensItsList) {
  Settings("selectcgchara",
           "sizeX 100 sizeY 80 baseY 100 customPrintFlag 1 printX2 300 percentPrintY 10 "
           "cursorPercent 100");
  Launch({kModeSelectCgChara, kModeSelectCg});
  SeeCgs(0, {0, 1, 2, 3, 4, 5});
  SeeCgs(1, {2});
  Enter(kModeSelectCgChara);
  // The first character has 6 of 6 and the second 1 of 4, so the total is 7 of 10. The characters'
  // figures stand at baseY 100 + percentPrintY 10.
  EXPECT_EQ(ReadDigits({0, 0}, 4, kFont, 16), " 70%");
  EXPECT_EQ(ReadDigits({0, 110}, 4, kFont, 16), "100%");
  EXPECT_EQ(ReadDigits({300, 110}, 4, kFont, 16), " 25%");

  std::string blinks;
  // The pixel lies just inside the second item, whose cursor is opaque at 100 percent, so its
  // colour tells whether the cursor is drawn in that frame.
  player->onFrame = [&] { blinks += At({301, 101}) == ToPixel({128, 0, 255}) ? '#' : '.'; };
  player->Click({390, 170});
  EXPECT_TRUE(player->UntilMode(kModeSelectCg, 20));
  EXPECT_EQ(blinks, "#.#.#.#.#");
  EXPECT_EQ(Game().GetGalleryChoice().cgChara, 1);
  // The callback holds a reference to the local string, and the player outlives this function.
  player->onFrame = nullptr;
}

TEST_F(GalleryTest, TheCgListShowsWhatIsSeenAndOpensOnThePageOfTheLastViewed) {
  // An '@' makes an entry a variant of the one before, so these seven make four cells: a to c, d,
  // e, and f with g. Items 1, 2, 4 and 6 are seen, which is 4 of 7 or 57%. Three cells fit on a
  // page, and the fourth opens the second page.
  folder.WriteText("spt\\cglist01.xtx", "eva @evb @evc evd eve evf @evg");
  for (int i = 0; i < 7; ++i) Coded(fmt::format("sys\\sm\\smev{:c}", 'a' + i), {133, 100}, i + 1);
  Coded("sys\\ta_cg_cur", {133, 100}, kCursor);
  Settings("SelectCG", "blockNumberX 3 blockNumberY 0 selectPrintMode 2");
  Launch({kModeSelectCg, kModePrintCg});
  SeeCgs(0, {1, 2, 4, 6});
  Enter(kModeSelectCg);
  EXPECT_EQ(ReadDigits({688, 25}, 4, kFont, 16), " 57%");
  EXPECT_EQ(At(CellAt(0) + kInside), CodedPixel(2, kInside)) << "the first seen variant";
  EXPECT_EQ(ReadDigits(CellAt(0), 5, kFont, 21), " 2/3 ");
  EXPECT_EQ(At(CellAt(1) + kInside), CodedPixel(kCover, kInside));
  EXPECT_EQ(ReadDigits(CellAt(2), 5, kFont, 21), "     ") << "it has no variants";

  // A cell is 133 x 100, so {132, 99} is its last pixel and {133, 99} is already outside.
  player->Move(CellAt(2) + Point{132, 99});
  EXPECT_EQ(At(CellAt(2) + kInside), CodedPixel(kCursor, kInside));
  player->Move(CellAt(2) + Point{133, 99});
  EXPECT_EQ(At(CellAt(2) + kInside), CodedPixel(5, kInside));
  Push(CellAt(1) + kInside);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectCg);

  Push(CellAt(0) + kInside);
  ASSERT_EQ(Game().GetCurrentMode(), kModePrintCg);
  EXPECT_EQ(Game().GetGalleryChoice().cgNumber, 1);
  // The wheel goes backwards here, and from the first seen CG that leads round to the last, number
  // 6.
  player->Wheel(1);
  EXPECT_EQ(Game().GetGalleryChoice().cgNumber, 6);
  Push(kAside, kRightButton);
  // The list is now on its second page, where the last cell shows evg, its one seen variant, and
  // nothing follows it.
  EXPECT_EQ(At(CellAt(0) + kInside), CodedPixel(7, kInside));
  EXPECT_TRUE(ShowsBackground(CellAt(1) + kInside));
  player->Wheel(1);
  player->Frames(9);
  EXPECT_EQ(At(CellAt(0) + kInside), CodedPixel(2, kInside));
}

TEST_F(GalleryTest, AnUnseenCgMayShowDimmed) {
  folder.WriteText("spt\\cglist01.xtx", "eva");
  WritePicture(folder, "sys\\sm\\smeva", Image::Filled({133, 100}, 0xFF4000));
  // At -1 the unseen picture comes out grey, at 100 in its own colours. It counts as 0 of 1 in
  // both cases.
  for (const auto& [percent, pixel] : {std::pair{-1, 0x404040u}, {100, 0xFF4000u}}) {
    Settings("SelectCG", fmt::format("picMustPrintPercent {} differencePrintFlag 3 "
                                     "differencePrintByGetFlag 1",
                                     percent));
    Launch({kModeSelectCg});
    Enter(kModeSelectCg);
    EXPECT_EQ(At(CellAt(0) + kInside), pixel);
    EXPECT_EQ(ReadDigits(CellAt(0), 4, kFont, 21), " 0/1");
  }
}

class ViewerTest : public GalleryTest {
 protected:
  /// A CG of 1000 x 700 in four pieces.
  ViewerTest() {
    const Size piece{500, 350};
    for (int i = 0; i < 4; ++i) {
      Image image = CodedImage(piece, 1);
      // Adding the piece's offset codes the four pieces as one picture with id 1. The pixel {0, 0}
      // of the last piece becomes {500, 350}, for example. The x stays below 1000 and so within
      // its ten bits.
      for (Pixel& pixel : image.pixels) pixel += CodedPixel(0, {i % 2 * piece.w, i / 2 * piece.h});
      WritePicture(folder, i == 0 ? "ev\\evbig" : fmt::format("ev\\evbig_{}", i + 1), image);
    }
  }

  void View(const std::string& item) {
    folder.WriteText("spt\\cglist01.xtx", item);
    Launch({kModePrintCg});
    SeeCgs(0, {0});
    Enter(kModePrintCg);
  }

  // Compares the whole screen with the crop of the CG that starts at the origin, except for a
  // square around the pointer, and names the first pixel that differs.
  testing::AssertionResult ShowsCropAt(Point origin) {
    const Rect pointer = Rect::At(Game().GetMouseState().GetPosition() - Point{8, 8}, {64, 64});
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (At({x, y}) == CodedPixel(1, origin + Point{x, y}) || pointer.Contains(Point{x, y}))
          continue;
        return testing::AssertionFailure() << fmt::format("{}, {} is {:06x}", x, y, At({x, y}));
      }
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(ViewerTest, ALargeCgWaitsAndThenScrollsFromEndToEnd) {
  // The CG is 200 wider and 100 higher than the screen. After the colon stand the frames of a
  // scroll, after the underscore those of the wait. So →2:4_2 rests for two frames and then moves
  // 200 / 4 = 50 a frame, while ↑2:2_0 starts at once from 100 and shows 50, then 0. Without these
  // numbers the settings count: three frames from 200 give 133, 66 and 0, and a time of 0 jumps to
  // the end after the wait.
  const struct {
    const char* item;
    const char* settings;
    std::vector<Point> origins;  ///< From the first frame on.
  } cases[] = {
      {"[→2:4_2↑2:2_0]evbig",
       "",
       {{0, 50}, {0, 0}, {50, 0}, {100, 0}, {150, 0}, {200, 0}, {200, 0}}},
      {"[←2↓2]evbig",
       "scrollTimeX 3 scrollWaitX 0 scrollTimeY 0 scrollWaitY 2",
       {{133, 0}, {66, 0}, {0, 100}, {0, 100}}},
  };
  for (const auto& c : cases) {
    Settings("PrintCG", c.settings);
    View(c.item);
    for (const Point origin : c.origins) {
      // Checked before the frame advances, so the first origin is the one that entering the screen
      // presents.
      EXPECT_TRUE(ShowsCropAt(origin)) << c.item << origin;
      player->Frames(1);
    }
  }
}

TEST_F(ViewerTest, ACtrlDragStopsTheScrollAndKeepsToThePicture) {
  View("[→2:4_0↓2:4_0]evbig");
  player->HoldKey(kKeyCtrl, true);
  // The scroll moves by {50, 25} a frame and stands at {100, 50} when the drag stops it.
  player->Press({400, 300});
  player->Frames(3);
  EXPECT_TRUE(ShowsCropAt({100, 50}));
  // The picture follows the pointer, so its origin moves the other way: 30 to the left and 20 down
  // turn {100, 50} into {130, 30}.
  player->Move({370, 320});
  EXPECT_TRUE(ShowsCropAt({130, 30}));
  // Measured from the press this would be {400, -150}, which is kept to the limits {200, 0}.
  player->Move({100, 500});
  EXPECT_TRUE(ShowsCropAt({200, 0}));
  player->Release();
  player->Move({400, 300});
  EXPECT_TRUE(ShowsCropAt({200, 0}));
}

TEST_F(ViewerTest, AskingForAnotherCgHoldsTheScrollEvenWhenThereIsNone) {
  View("[→2:4_0↓2:4_0]evbig");
  EXPECT_TRUE(ShowsCropAt({50, 25}));
  // The scroll stands still as long as the button is held, and goes on from the same place once it
  // is released.
  player->Press(kAside, kMiddleButton);
  player->Frames(3);
  EXPECT_TRUE(ShowsCropAt({50, 25}));
  player->Release(kMiddleButton);
  EXPECT_TRUE(ShowsCropAt({100, 50}));
  player->Click(kAside);
  EXPECT_TRUE(ShowsCropAt({100, 50})) << "a click with only this CG seen";
  EXPECT_EQ(Game().GetGalleryChoice().cgNumber, 0);
}

TEST_F(ViewerTest, ASmallOrTransparentCgLiesOnItsBackdrop) {
  Coded("ev\\evsmall", {200, 100}, 2);
  Coded("ta\\tasmall", {200, 100}, 2);
  Coded("bg\\mine", kScreenSize, kBackground);
  Settings("PrintCG", "taBGFlag 2 taBGCharaFileName1 mine taBGColorB 99 backMode 15");
  View("[←99↑99]evsmall");
  EXPECT_EQ(At({0, 0}), CodedPixel(2, {0, 0}));
  EXPECT_EQ(At({300, 300}), 99u);
  View("[→1↓1]evsmall");
  // The far end for a small CG is the screen's lower right corner, here 800 - 200 and 600 - 100.
  EXPECT_EQ(At({600, 500}), CodedPixel(2, {0, 0})) << "the end that a forward scroll reaches";
  EXPECT_EQ(At({0, 0}), 99u);
  View("tasmall");
  EXPECT_EQ(At(kInside), CodedPixel(2, kInside));
  // The picture's first pixel gives the transparent colour, so the backdrop shows through at just
  // that point.
  EXPECT_TRUE(ShowsBackground({0, 0})) << "that is the colour key";
  EXPECT_TRUE(ShowsBackground({300, 300}));
  player->Click(kAside, kRightButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeOmake);
}

class SceneGalleryTest : public GalleryTest {
 protected:
  static constexpr int kTrace = 150;

  /// Script 1 has three parts, each of which appends its label to kTrace.
  SceneGalleryTest() {
    folder.OverrideSettings("game", "scriptKeyStart 0 scriptKeyStep 0 scriptAddStep 0");
    // The order of the names numbers the scripts: sys is 0 and scenes is 1, the number that the
    // scene table and the seen flags use.
    folder.WriteText("spt\\project.xtx", "sys scenes");
    ScriptBuilder script;
    const ScriptVar trace(kTrace);
    for (int label = 1; label <= 3; ++label) {
      // Each part adds a digit to the trace, so parts 3, 2 and 1 played in that order leave 321.
      script.Scene([&] { script.Set(trace, trace * 10 + label).Wait(3); });
    }
    folder.Write("spt\\scenes.spt", script.EndSubScript().Build());
    folder.Write("spt\\sys.spt", ScriptBuilder().EndSubScript().Build());
  }

  void SeeLabels(std::initializer_list<int> labels) {
    // Labels count from 1 and the flags from 0.
    for (const int label : labels) Game().GetSystemFile().SetFilmFlag(1, label - 1);
  }

  SceneTableBuilder scenes;
};

TEST_F(SceneGalleryTest, CharactersStandInAStaircaseWithTheirHearts) {
  // Only label 1 is seen, and a negative one here stands for a marked scene.
  const struct {
    std::vector<int> labels;
    Point narrowing, widening;
    std::string heart;
  } charas[] = {
      {{1, -2}, {0, 0}, {0, 0}, "0"},         {{-1, -2}, {100, 0}, {0, 100}, "1"},
      {{-1, 2}, {100, 100}, {100, 100}, "3"}, {{1}, {300, 0}, {300, 0}, "2"},
      {{1, 2}, {400, 0}, {400, 0}, " "},
  };
  for (int i = 0; i < std::ssize(charas); ++i) {
    for (const int label : charas[i].labels) scenes.Add(i, 1, {std::abs(label)}, label < 0);
  }
  folder.Write("spt\\scene.dat", scenes.Build());
  Coded("sys\\ta_heart", {64, 16}, kHearts);
  // Type 0 puts two of the first three characters above one, type 1 puts one above two. The other
  // two keep their places.
  for (const int type : {0, 1}) {
    Settings("SelectSceneChara",
             fmt::format("sizeX 100 sizeY 100 baseNextY 100 combineFlag 1 combineNumber 2 "
                         "combineType {} heartPrintFlag 1 heartPrintY 50",
                         type));
    Launch({kModeSelectSceneChara});
    SeeLabels({1});
    Enter(kModeSelectSceneChara);
    for (const auto& chara : charas) {
      const Point at = type == 0 ? chara.narrowing : chara.widening;
      EXPECT_EQ(ReadDigits(at + Point{0, 50}, 1, kHearts, 16), chara.heart) << type << at;
    }
  }
}

TEST_F(SceneGalleryTest, AReplayPlaysAllItsPartsWithoutItsHiddenLayersAndReturnsToItsPage) {
  scenes.Add(0, 1, {2});
  // A negative part is played but need not have been seen. With labels 1 and 3 seen, this scene is
  // open although 2 is not, while the first scene, which is part 2 alone, stays covered.
  scenes.Add(0, 1, {3, -2, 1});
  folder.Write("spt\\scene.dat", scenes.Build());
  folder.WriteText("plm\\sceneVoice.xtx", "[a] @first ! @second ! #0 #3");
  Coded("sys\\sc\\second", {133, 100}, 2);
  Settings("SelectScene",
           "blockNumberX 1 blockNumberY 1 pagePrintFlag 1 pagePrintY 50 "
           "pageMaxPrintFlag 1 slashPrintFlag 1 exitFadeOutType -1");
  Launch({kModeSelectScene, kModePrintMessage});
  SeeLabels({1, 3});
  Enter(kModeSelectScene);
  EXPECT_EQ(At(CellAt(0) + kInside), CodedPixel(kCover, kInside));
  EXPECT_EQ(ReadDigits({688, 25}, 4, kFont, 16), " 50%");
  player->Wheel(-1);
  player->Frames(9);

  Push(CellAt(0) + kInside);
  ASSERT_TRUE(player->UntilMode(kModePrintMessage, 12));
  EXPECT_TRUE(Game().IsSceneReplay());
  // "#0 #3" hides layers 0 and 3, which are these two bits.
  EXPECT_EQ(Game().GetLayerOffMask(), 0b1001);
  EXPECT_EQ(Game().GetCurrentBgm(), kNoMusic);
  ASSERT_TRUE(player->UntilMode(kModeSelectScene, 30));
  player->Frames(1);
  EXPECT_EQ(Game().GetVar(kTrace), 321);
  EXPECT_EQ(Game().GetLayerOffMask(), 0);
  EXPECT_EQ(At(CellAt(0) + kInside), CodedPixel(2, kInside));
  EXPECT_EQ(ReadDigits({0, 50}, 5, kFont, 21), " 2/ 2");
}

TEST_F(SceneGalleryTest, AReplayThatCannotStartLeavesTheListUsable) {
  // The script has no part 9. The minus sign opens the scene without a seen flag, so that the
  // click gets as far as the failing start.
  scenes.Add(0, 1, {-9});
  folder.Write("spt\\scene.dat", scenes.Build());
  folder.WriteText("plm\\sceneVoice.xtx", "[a] @first ! #5");
  Launch({kModeSelectScene});
  Enter(kModeSelectScene);
  Push(CellAt(0) + kInside);
  player->Frames(20);
  EXPECT_EQ(platform.boxes.size(), 1u);
  EXPECT_FALSE(Game().IsSceneReplay());
  // The hidden layer 5 has to be given back even though nothing was played.
  EXPECT_EQ(Game().GetLayerOffMask(), 0);
  Push(kAside, kRightButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectSceneChara);
}

TEST_F(SceneGalleryTest, AScenesVoicePlaysOnlyWhenTheMouseComesToRestOnIt) {
  scenes.Add(0, 1, {-1});
  folder.Write("spt\\scene.dat", scenes.Build());
  folder.WriteText("plm\\sceneVoice.xtx", "[a] @first ro001");
  // Without music, what the recording holds can only come from the voice.
  Settings("SelectScene", "bgmNumber -1");
  Launch({kModeSelectScene});
  Enter(kModeSelectScene);
  const auto isHeardAfterRest = [&](int frames) {
    platform.recordedSound.emplace();
    // The move itself takes a frame, which is why one less is waited for. The 20 frames after the
    // pointer has left give a voice time to be recorded.
    player->Move(CellAt(0) + kInside);
    player->Frames(frames - 1);
    player->Move(kAside);
    player->Frames(20);
    return MeasurePeaks(*platform.recordedSound).left > 0;
  };
  // Twenty frames are more than the sixteen that suffice later, so it is the page's age that keeps
  // the voice back.
  EXPECT_FALSE(isHeardAfterRest(20)) << "the page is too fresh";
  EXPECT_EQ(GetCutSounds(), 1);
  EXPECT_FALSE(isHeardAfterRest(15));
  EXPECT_EQ(GetCutSounds(), 1);
  EXPECT_TRUE(isHeardAfterRest(16));
  // The count goes up with the voice that starts, and stayed the same for the rest that was one
  // frame too short.
  EXPECT_EQ(GetCutSounds(), 2);
}

}  // namespace
}  // namespace hextale
