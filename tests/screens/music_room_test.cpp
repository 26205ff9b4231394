/*
 * Clicks through the music room and checks three views of it: the variables that scripts see, the
 * digits on the screen and the recorded sound. The digit and volume pictures are coded, so a pixel
 * tells which picture and which place in it was drawn. Open() plays the first song before it
 * enters the room, and this is what opens the tracks that name that song. Status() and Hear() then
 * report after each click.
 */
#include "authoring/sound_writer.h"
#include "extras_test.h"
#include "support/sound_levels.h"

namespace hextale {
namespace {

// These mark the coded pictures, so that a pixel of one can't pass for a pixel of the other.
constexpr int kFont = 1;
constexpr int kBar = 2;

// The sample's buttons.
constexpr Point kPlay{530, 348};
constexpr Point kPause{624, 348};
constexpr Point kStop{714, 348};
constexpr Point kPrevious{550, 406};
constexpr Point kNext{690, 406};

Point RowAt(int row) { return {240, 130 + 58 * row}; }

class MusicRoomTest : public ExtrasTest {
 protected:
  /// Three rows for five tracks, of which the second and the last are locked.
  MusicRoomTest() {
    folder.WriteText("spt\\bgmlist.xtx", "heard - unheard -");
    // Eight cells make a track: title, song, minutes, seconds and four dashes. The screen shows
    // one second more than the list gives, so 3 25 reads 03:26 and 0 59 reads 01:00.
    folder.WriteText("plm\\listenbgmlist.xtx",
                     "A heard 3 25 - - - -  B unheard 0 1 - - - -  C unlisted 0 59 - - - - "
                     "D heard 0 2 - - - -  E unheard 0 3 - - - -");
    for (const std::string name : {"heard", "unlisted"}) {
      folder.Write("wgq\\" + name + ".wgq", EncodeWgq(MakeTone(441, 4000, 2, 44100, 20000)));
    }
    Coded("sys\\music_digits", {220, 34}, kFont);
    Coded("sys\\music_volume", {248, 20}, kBar);
    folder.OverrideSettings("ListenBGM", "musicPrintNumber 3 volumeMin 80");
  }

  void Open(int volume = 100) {
    Launch({kModeListenBgm});
    Game().SetConfig(kConfigBgmVolume, volume);
    Game().PlayBgm(0);
    Enter(kModeListenBgm);
  }

  /// What scripts see, and then the track and the time on the screen.
  std::string Status() {
    const auto variable = [&](const char* name) {
      return Game().GetVar(Game().GetVariableIndex(name));
    };
    const char* states[] = {"stopped ", "playing ", "paused "};
    // The number is that of the last track that could be played, counted from 1, while the first
    // digits follow the selection. A click on the locked second row therefore gives "stopped 1 [02
    // 00:02]". A digit is 22 wide, a tenth of the 220 of its picture.
    return states[variable("listenbgmmode")] + std::to_string(variable("listenbgmnumber")) + " [" +
           ReadDigits({518, 268}, 2, kFont, 22) + " " + ReadDigits({636, 268}, 2, kFont, 22) + ":" +
           ReadDigits({694, 268}, 2, kFont, 22) + "]";
  }

  // Six frames pass first so that sound from before the last click has run out, and a fresh
  // recording then takes four more.
  int Hear() {
    player->Frames(6);
    platform.recordedSound.emplace();
    player->Frames(4);
    return MeasurePeaks(*platform.recordedSound).left;
  }
};

TEST_F(MusicRoomTest, TheControlsMoveThroughTheHeardTracks) {
  Open();
  EXPECT_EQ(Status(), "stopped 1 [01 03:26]");
  // Each step starts from the state that the one before left. Next goes from 1 to 3 because 2 is
  // locked, and at 4 it finds 5 locked, so 4 plays on, though 05 shows after Stop. Five tracks in
  // three rows scroll by at most two, which makes the top row track 3.
  const struct {
    Point click;
    const char* status;
  } steps[] = {
      {kPause, "stopped 1 [01 03:26]"},   {RowAt(1), "stopped 1 [02 00:02]"},
      {RowAt(3), "stopped 1 [02 00:02]"}, {kPrevious, "playing 1 [01 03:26]"},
      {kNext, "playing 3 [03 01:00]"},    {kPause, "paused 3 [     :  ]"},
      {RowAt(2), "playing 3 [03 01:00]"}, {kNext, "playing 4 [04 00:03]"},
      {kNext, "playing 4 [04 00:03]"},    {kStop, "stopped 4 [05 00:04]"},
      {RowAt(0), "playing 3 [03 01:00]"},  // The list has scrolled by two.
  };
  for (const auto& step : steps) {
    Push(step.click);
    EXPECT_EQ(Status(), step.status) << "step " << &step - steps;
  }
  player->Frames(100);
  EXPECT_EQ(Status(), "stopped 3 [03 01:00]") << "a track plays once";
}

TEST_F(MusicRoomTest, TitlesAreSetWithTheSpacingOfTheSettings) {
  folder.WriteText("plm\\listenbgmlist.xtx", "IIIIIIIIII heard 3 25 - - - -");
  folder.OverrideSettings("ListenBGM",
                          "musicPrintNumber 3 messageFontSize 20 messageSpace -5 "
                          "messageColorR 255 messageColorG 0 messageColorB 255");
  Open();
  player->Frames(2);
  const Pixel ink = ToPixel(Rgb{255, 0, 255});
  // If no ink is found, right - left stays negative and the first check below fails.
  int left = kScreenWidth;
  int right = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (At({x, y}) != ink) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // Ten letters, each 15 pixels on from the one before.
  EXPECT_GE(right - left, 9 * 15);
  // A font size of 20 with a space of -5 gives the step of 15. Without the spacing, nine steps
  // would already take 180.
  EXPECT_LT(right - left, 10 * 15);
}

TEST_F(MusicRoomTest, TheSliderSetsAVolumeThatIsNotKept) {
  Open(90);
  // With a minimum of 80, a volume of 90 lies halfway to 100 and fills 124 of the 248 columns, 0
  // to 123.
  EXPECT_EQ(At({500 + 123, 480}), CodedPixel(kBar, {123, 2}));
  EXPECT_NE(At({500 + 124, 480}), CodedPixel(kBar, {124, 2}));
  player->Frames(10);
  EXPECT_EQ(Hear(), 0) << "the room starts silent";
  Push(kPlay);
  const int atNinety = Hear();
  // The right end of the bar, 500 + 248, stands for the full volume of 100.
  Push({748, 480});
  EXPECT_NEAR(LevelOf(atNinety, Hear()), -1000, 50);

  Push(kAside, kRightButton);
  EXPECT_EQ(Game().GetCurrentMode(), kModeOmake);
  EXPECT_EQ(Game().GetConfig(kConfigBgmVolume), 90);
  EXPECT_EQ(Game().GetCurrentBgm(), kNoMusic);
  EXPECT_EQ(Hear(), 0);
}

TEST_F(MusicRoomTest, WithoutTracksNothingPlays) {
  // Three cells are fewer than the eight of a track, so the list stays empty.
  folder.WriteText("plm\\listenbgmlist.xtx", "too few cells");
  Open();
  for (const Point click : {kPlay, kNext, kPrevious, RowAt(0)}) Push(click);
  EXPECT_EQ(Status(), "stopped 1 [     :  ]");
}

}  // namespace
}  // namespace hextale
