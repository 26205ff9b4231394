/*
 * Encodes short movies whose pictures carry their number, writes them to the test folder and plays
 * them with a CMoviePlayer. Time is moved on in steps through the clock or by listening, and after
 * each step the player is updated. The number read back from the screen then tells whether the
 * right picture is shown, while other tests measure the sound, the reported codec level or the
 * time until completion.
 */
#include <algorithm>

#include "base/random.h"
#include "media/graphics/graphics_system.h"
#include "media/graphics/screen.h"
#include "media/movie/movie_player.h"
#include "media/sound/sound_device.h"
#include "support/numbered_movie.h"
#include "support/platform_test.h"
#include "support/sound_levels.h"

namespace hextale {
namespace {

constexpr std::string_view kPath = "movie\\a.wmv";

/// Renames a codec in the file's header, which is given by the bytes that begin its description.
Bytes WithUnknownCodec(Bytes file, const Bytes& description) {
  // The search resumes at the place just changed, so it moves on only because the two new bytes no
  // longer match. A description therefore needs at least two bytes and must not begin with 0x7E
  // twice.
  for (auto at = file.begin();
       (at = std::search(at, file.end(), description.begin(), description.end())) != file.end();) {
    at[0] = at[1] = 0x7E;
  }
  return file;
}

class MovieTest : public PlatformTest {
 protected:
  int ShowPicture() {
    player.Update();
    player.Draw();
    // Reads the last pixel of the screen, so the picture has to reach the bottom right corner.
    return GetPictureNumber(GetScreenBuffer()[kScreenPixels - 1]);
  }

  /// Gives the time that it took.
  int PlayToEnd() {
    int ms = 0;
    // Gives up after ten minutes of movie time, so a movie that never completes fails its test and
    // does not hang it.
    for (; !player.IsCompleted() && ms < 600'000; ms += 50) {
      GetClock().Sleep(50);
      player.Update();
    }
    return ms;
  }

  CGraphicsSystem graphics;
  // Declared before the player, which refers to it and so must be destroyed first.
  CSoundDevice device;
  CMoviePlayer player{device};
};

TEST_F(MovieTest, ShowsItsPicturesInOrderAndInTimeAndCompletesOnce) {
  int completions = 0;
  platform.onDebugLine = [&](const std::string& line) { completions += line == "[EC_COMPLETE]"; };
  MovieClip clip = MakeNumberedMovie(20);
  clip.sound = {};
  folder.Write(kPath, EncodeWmv(clip));
  ASSERT_TRUE(player.Play(kPath));
  for (int number = 0; number < 20; ++number) {
    EXPECT_EQ(ShowPicture(), number);
    EXPECT_FALSE(player.IsCompleted());
    GetClock().Sleep(50);
  }
  // The 20 pictures of 50 ms are over by now; the second update checks that completion is not
  // announced again.
  player.Update();
  player.Update();
  EXPECT_TRUE(player.IsCompleted());
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(player.Stop());
  EXPECT_FALSE(player.Stop());

  EXPECT_FALSE(player.Play("movie\\missing.wmv"));
  // A failed Play must not report the completion of the movie before it.
  EXPECT_FALSE(player.IsCompleted());
}

TEST_F(MovieTest, ItsSoundHasNoGapsAndFollowsTheVolume) {
  folder.Write(kPath, EncodeWmv(MakeNumberedMovie(40)));
  player.Play(kPath);
  for (int ms = 0; ms < 1900; ms += 100) {
    player.Update();
    const auto heard = Listen(platform, 100);
    if (ms == 0) continue;
    // Each 220 samples are 110 stereo frames, about 2.5 ms, so even a short gap would leave one
    // piece too quiet.
    for (size_t at = 0; at + 220 <= heard.size(); at += 220) {
      const int peak = MeasurePeaks(std::span(heard).subspan(at, 220)).right;
      ASSERT_NEAR(LevelOf(peak, 16000), -1000, 350) << ms;
    }
  }
  player.Stop();
  EXPECT_EQ(MeasurePeaks(Listen(platform, 100)).left, 0);
}

TEST_F(MovieTest, ResumesOnlyWhatWasSuspended) {
  folder.Write(kPath, EncodeWmv(MakeNumberedMovie(40)));
  player.Play(kPath);
  GetClock().Sleep(1320);
  const int number = ShowPicture();
  // 1320 ms at 50 ms a picture is 26.4, hence picture 26.
  EXPECT_NEAR(number, 26, 1);
  player.Suspend();
  GetClock().Sleep(5000);
  player.Resume();
  // Wiped so that the number must be drawn anew after resuming. Of the 2000 ms, 680 are left,
  // which PlayToEnd counts as 700 in its steps of 50.
  std::fill_n(GetScreenBuffer(), kScreenPixels, 0);
  EXPECT_EQ(ShowPicture(), number);
  EXPECT_NEAR(PlayToEnd(), 700, 150);

  player.Suspend();
  player.Resume();
  EXPECT_TRUE(player.IsCompleted());
}

TEST_F(MovieTest, EachKindOfFileHasItsLevel) {
  const MovieClip clip = MakeNumberedMovie(4);
  const Bytes good = EncodeWmv(clip);
  MovieClip silent = clip;
  silent.sound = {};
  const std::pair<Bytes, CodecLevel> cases[] = {
      {{}, kCodecCannotOpen},
      {Bytes(5000, 1), kCodecCannotOpen},
      {Bytes(good.begin(), good.begin() + 100), kCodecCannotOpen},
      {EncodeWmv({.sound = clip.sound}), kCodecNoVideo},
      {WithUnknownCodec(good, {'W', 'M', 'V', '2'}), kCodecNoVideo},
      {WithUnknownCodec(good, {0x61, 0x01, 0x01, 0x00}), kCodecNoAudio},
      {EncodeWmv(silent), kCodecComplete},
      {good, kCodecComplete},
  };
  for (const auto& c : cases) {
    folder.Write(kPath, c.first);
    EXPECT_EQ(player.CanPlay(kPath), c.second) << &c - cases;
    // Play is stricter about nothing but opening: a movie lacking usable video or sound still
    // plays and ends.
    ASSERT_EQ(player.Play(kPath), c.second != kCodecCannotOpen);
    if (c.second != kCodecCannotOpen) {
      EXPECT_LT(PlayToEnd(), 500);
    }
  }

  platform.hasAudioDevice = false;
  CSoundDevice none;
  // The path still holds the last case, a movie with sound, and the missing device does not lower
  // its level.
  EXPECT_EQ(CMoviePlayer(none).CanPlay(kPath), kCodecComplete);
}

TEST_F(MovieTest, AFileCannotMakeItOpenAnother) {
  folder.Write(kPath, EncodeWmv(MakeNumberedMovie(4)));
  const std::string other = folder.PathOf(kPath);
  // Both texts are playlists that name a good movie, so following the reference would show as a
  // level other than kCodecCannotOpen.
  for (const std::string& text :
       {"ffconcat version 1.0\nfile " + other + "\n",
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + other + "\n#EXT-X-ENDLIST\n"}) {
    folder.WriteText("movie\\list.wmv", text);
    EXPECT_EQ(player.CanPlay("movie\\list.wmv"), kCodecCannotOpen);
  }
}

TEST_F(MovieTest, DamagedFilesComeToAnEnd) {
  const Bytes good = EncodeWmv(MakeNumberedMovie(6));
  for (int round = 0; round < 60; ++round) {
    Bytes file = good;
    for (int i = 0; i < 8; ++i) {
      // Even rounds put all eight changes into the first 1200 bytes, odd ones anywhere. A file may
      // be refused, but one that is accepted has to complete.
      const size_t at = Random() % (round % 2 ? file.size() : 1200);
      file[at] = uint8_t(Random());
    }
    folder.Write(kPath, file);
    if (!player.Play(kPath)) continue;
    ShowPicture();
    PlayToEnd();
    EXPECT_TRUE(player.IsCompleted()) << round;
  }
}

}  // namespace
}  // namespace hextale
