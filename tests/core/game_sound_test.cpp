/*
 * Plays sounds, voices and music through the game's commands and measures the peaks of what comes
 * out. The fixture writes short sounds of known level, starts a game without modes and sets the
 * volumes to 100, so a measured number tells which sounds play and how loud. Listening moves
 * playback on, so the order and length of the measurements are part of each test. Later tests use
 * the same means for skipping, muting, borrowed settings and restored memory.
 */
#include <fmt/core.h>

#include <algorithm>

#include "authoring/sound_writer.h"
#include "base/bytes.h"
#include "core/engine/mode_base.h"
#include "core/save/system_file.h"
#include "effects/common/effect_factory.h"
#include "media/sound/bgm_player.h"
#include "support/game_test.h"
#include "support/sound_levels.h"

namespace hextale {
namespace {

using Operands = std::vector<int32_t>;

/// A level of 0 dB gives this very value, so what is heard tells the sound and its gain.
Bytes Steady(int16_t value, int ms = 1000) {
  // One channel at 8000 samples a second makes 8 samples a millisecond, so the default is 8000
  // samples.
  return EncodeVaw({1, 8000, std::vector<int16_t>(8 * ms, value)});
}

std::unique_ptr<CModeBase> CreateNoMode(int, CCommonGame&) { return nullptr; }

/// A game without screens, at full volume.
class GameSoundTest : public GameTest {
 protected:
  void SetUp() override {
    folder.OverrideSettings("game", "directXVolumeFlag 0");
    folder.WriteText("spt\\selist.xtx", "loud - missing -");
    folder.WriteText("spt\\bgmlist.xtx", "one First two Second");
    folder.WriteText("spt\\charaname.xtx", "an nobody an Ann bo Bob");
    // The levels are chosen so that a sum names its parts: 14000 is loud.vaw together with bo01,
    // and 950 is sys09.vaw together with o5e.vaw.
    folder.Write("vaw\\se\\loud.vaw", Steady(10000));
    folder.Write("vaw\\sys\\sys02.vaw", Steady(200));
    folder.Write("vaw\\sys\\sys09.vaw", Steady(900));
    folder.Write("vaw\\sys\\o5e.vaw", Steady(50));
    folder.Write("wgq\\two.wgq", EncodeWgq(MakeTone(441, 300, 2, 44100, 20000)));
    // an01 is shorter than the others, so that its length can be told from theirs.
    WriteVoicePacks(folder, {{"an01", Steady(3000, 450)}, {"bo01", Steady(4000)}});
    Start([](Window& window, CSystemFile& file) {
      return std::make_unique<CCommonGame>(window, file, CreateNoMode, CreateEffect);
    });
    for (const ConfigType type : {kConfigBgmVolume, kConfigSoundVolume, kConfigVoiceVolume}) {
      Game().SetConfig(type, 100);
    }
  }

  void Speak(std::string_view name, const Operands& operands) {
    // The name has to be set first, as the voice command carries only numbers.
    Game().SetVoiceFileName(name);
    Game().CmdVoice(operands);
  }

  // Each call plays another 100 ms, so two calls in a row hear different stretches of a sound.
  int Hear() { return MeasurePeaks(Listen(platform, 100)).left; }
  int HearAfter(int ms) {
    Listen(platform, ms);
    return Hear();
  }
};

TEST_F(GameSoundTest, EffectsFollowTheirOperands) {
  // The third operand is a gain in decibels: -20 divides 10000 by 10, and a huge gain is held at
  // full level. The rows of silence have no operands, an unknown second operand, or a sound number
  // that has no file or lies outside the list.
  const struct {
    Operands operands;
    int left, right;
  } cases[] = {
      {{0, 0}, 10000, 10000},
      {{0, 1, -20}, 1000, 1000},
      {{0, 1, INT32_MAX}, 10000, 10000},
      {{0, 3, 0, 0, 250}, 10000, 9343},  // A pan of -0.6 dB.
      {{0, 4, 0, 0, 250}, 10000, 4000},  // The same place in 3D.
      {{}, 0, 0},
      {{0, 8}, 0, 0},
      {{0, -1}, 0, 0},
      {{1, 0}, 0, 0},
      {{INT32_MIN, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    Game().CmdSound(c.operands);
    const Peaks peaks = MeasurePeaks(Listen(platform, 100));
    EXPECT_EQ(peaks.left, c.left) << &c - cases;
    EXPECT_EQ(peaks.right, c.right) << &c - cases;
    // Without this, a sound would still be heard in the next row.
    Game().StopAllSounds();
  }
}

TEST_F(GameSoundTest, LoopsAreResumedUntilASkipEndsThem) {
  // The last operand makes the sounds loop. They last 1000 ms, so hearing 10000 + 4000 after 1500
  // ms shows that both have begun again.
  Game().CmdSound(Operands{0, 2, 0, 1});
  Speak("bo01", {0, 2, 0, 1});
  EXPECT_EQ(HearAfter(1500), 14000);
  // This silences the loops but does not forget them, which is why they can be resumed below.
  Game().StopAllSounds();
  EXPECT_EQ(Hear(), 0);
  Game().ResumeLoopedSounds();
  EXPECT_EQ(Hear(), 14000);

  Game().SetSkipMode(true);
  Game().SetConfig(kConfigSkipUnread, 1);
  // While skipping, a new loop is neither played nor remembered, and the older ones are dropped as
  // well, so there is nothing left to resume.
  Game().CmdSound(Operands{0, 2, 0, 1});
  Speak("an01", {0, 2});
  Game().ResumeLoopedSounds();
  EXPECT_EQ(Hear(), 0);
  // The voice was skipped without a sound, yet it counts as heard.
  EXPECT_TRUE(Game().IsCharaVoiceHeard(1));
}

TEST_F(GameSoundTest, AMessageVoiceTakesItsTimeEvenWhenMuted) {
  Speak("bo01", {0, 2});
  EXPECT_FALSE(Game().HasMessageVoice());
  // Ends the voice begun above, which would otherwise still be heard below.
  Game().CmdVoice(Operands{-1, 2});
  Game().SetCharaVoiceOn(1, false);
  // The capitals still find an01. Its character is switched off, so it is silent but keeps its
  // length of 450 ms: it counts as playing after 4 frames and no longer after 10.
  Speak("AN01", {0, 0});
  EXPECT_EQ(Hear(), 0);
  EXPECT_TRUE(Game().HasMessageVoice());
  EXPECT_EQ(Game().GetVoiceLength(), 450);
  player->Frames(4);
  EXPECT_TRUE(Game().IsVoicePlaying());
  player->Frames(6);
  EXPECT_FALSE(Game().IsVoicePlaying());

  // No pack holds this voice, so a fixed length stands in for it.
  Speak("zz01", {0, 0});
  EXPECT_EQ(Game().GetVoiceLength(), 7000);
  EXPECT_TRUE(Game().PlayVoice("bo01"));
  EXPECT_EQ(Hear(), 4000);
}

TEST_F(GameSoundTest, SystemSoundsShareTwoBuffers) {
  EXPECT_FALSE(Game().PlaySettingSound(0));
  EXPECT_FALSE(Game().PlaySystemSound(60));
  Game().PlaySystemSe(4);
  EXPECT_EQ(Hear(), 200);
  // The new sound takes the place of the one before, or 1100 would be heard. The note sound below
  // is added instead, 900 + 50.
  Game().PlaySettingSound(10);
  EXPECT_EQ(Hear(), 900);
  Game().PlayNoteSound(9);
  EXPECT_EQ(Hear(), 950);

  Game().SetConfig(kConfigSoundOn, 0);
  EXPECT_FALSE(Game().PlaySystemSound(2));
  // Played as a voice, the sound does not obey the switch that was just turned off.
  EXPECT_TRUE(Game().PlaySystemSound(2, /*asVoice=*/true));
}

TEST_F(GameSoundTest, TheMovieAndSoundVoicesMayBorrowTheVolumeOrTheSwitchOfAnotherSound) {
  constexpr std::pair<ConfigType, int32_t SystemData::*> kWords[] = {
      {kConfigBgmVolume, &SystemData::bgmVolume},
      {kConfigSoundVolume, &SystemData::soundVolume},
      {kConfigVoiceVolume, &SystemData::voiceVolume},
      {kConfigMovieVolume, &SystemData::movieVolume},
      {kConfigSoundVoiceVolume, &SystemData::soundVoiceVolume},
      {kConfigBgmOn, &SystemData::bgmOn},
      {kConfigSoundOn, &SystemData::soundOn},
      {kConfigVoiceOn, &SystemData::voiceOn},
      {kConfigMovieSoundOn, &SystemData::movieSoundOn},
      {kConfigSoundVoiceOn, &SystemData::soundVoiceOn}};
  const struct {
    std::string_view settings;
    ConfigType type, answeredBy;
  } cases[] = {
      {"movieVolumeNotUse 0", kConfigMovieVolume, kConfigMovieVolume},
      {"movieVolumeNotUse 1", kConfigMovieVolume, kConfigBgmVolume},
      {"movieVolumeNotUse 1", kConfigMovieSoundOn, kConfigBgmOn},
      {"movieVolumeNotUse 2", kConfigMovieVolume, kConfigSoundVolume},
      {"movieVolumeNotUse 3", kConfigMovieSoundOn, kConfigVoiceOn},
      {"movieVolumeNotUse 4", kConfigMovieSoundOn, kConfigMovieSoundOn},
      {"", kConfigSoundVoiceVolume, kConfigVoiceVolume},
      {"", kConfigSoundVoiceOn, kConfigVoiceOn},
      {"soundVoiceVolumeNotUse 0", kConfigSoundVoiceVolume, kConfigSoundVoiceVolume},
      {"soundVoiceVolumeNotUse 0", kConfigSoundVoiceOn, kConfigSoundVoiceOn},
  };
  for (const auto& c : cases) {
    folder.OverrideSettings("game", fmt::format("directXVolumeFlag 0 {}", c.settings));
    // The settings are changed on disk, so the game has to start again to read them. The reference
    // to its data is taken only afterwards.
    player->Restart();
    SystemData& data = Game().GetSystemFile().GetData();
    // Exactly one word is 1 and the others are 0, so an answer of 1 shows which word was read.
    for (const auto& [type, word] : kWords) data.*word = type == c.answeredBy;
    EXPECT_EQ(Game().GetConfig(c.type), 1) << c.settings << " " << c.type;
    // What is borrowed is changed only through its own sound.
    Game().SetConfig(c.type, 0);
    // With "movieVolumeNotUse 1", setting the movie volume to 0 leaves the music volume at 1, and
    // that is what is read back. With 0 the movie has its own word, which becomes 0.
    EXPECT_EQ(Game().GetConfig(c.type), c.type == c.answeredBy ? 0 : 1)
        << c.settings << " " << c.type;
  }
}

TEST_F(GameSoundTest, MusicComesBackWithItsLoopCountAfterBeingSwitchedOff) {
  // The list has two pieces and the command counts them from 1, so none of these numbers starts
  // anything.
  for (const int number : {0, -3, 3, INT32_MIN}) Game().CmdMusic(Operands{number});
  EXPECT_EQ(Game().GetCurrentBgm(), kNoMusic);

  Game().CmdMusic(Operands{2});
  // Names are found without regard to case.
  EXPECT_EQ(Game().GetCurrentBgm(), Game().FindBgmNumber("TWO"));
  EXPECT_TRUE(Game().IsMusicHeard(1));
  // The piece lasts 300 ms, so sound after 2000 ms means that it repeats.
  EXPECT_NEAR(HearAfter(2000), 20000, 2000);
  // The negative number changes the piece that is playing: -20 dB brings 20000 down to about 2000.
  Game().CmdMusic(Operands{-2, -20});
  EXPECT_NEAR(Hear(), 2000, 200);

  // Four times 300 ms make 1200 ms. Switched on again, the piece starts afresh with its count: it
  // still sounds between 1000 and 1100 ms and is silent from 1300 ms on.
  Game().PlayBgm(1, 4);
  Game().SetConfig(kConfigBgmOn, 0);
  EXPECT_EQ(HearAfter(500), 0);
  Game().SetConfig(kConfigBgmOn, 1);
  EXPECT_NEAR(HearAfter(1000), 20000, 2000);
  EXPECT_EQ(HearAfter(200), 0);

  // After this command, switching the music on brings nothing back.
  Game().CmdMusic(Operands{-1, 0});
  Game().SetConfig(kConfigBgmOn, 1);
  EXPECT_FALSE(Game().GetBgmPlayer().IsPlaying());
}

TEST_F(GameSoundTest, RestoredMemoryReplacesWhatPlaysAndMayHoldAnything) {
  Speak("bo01", {0, 3, 0, 1});
  // A copy, so the commands that follow do not change it.
  const SoundMemory saved = Game().GetSoundMemory();
  Game().CmdVoice(Operands{-1, 3});
  Game().CmdSound(Operands{0, 0, 0, 1});
  Game().PlayBgm(1);
  // Drops the looping effect and the music begun since and brings back the looped voice alone,
  // hence exactly 4000.
  Game().RestoreSoundMemory(saved);
  Game().ResumeLoopedSounds();
  EXPECT_EQ(HearAfter(600), 4000);

  SoundMemory garbage;
  // Each 32-bit number made of these bytes is far below zero, so whatever uses one as an index
  // must check it first.
  std::ranges::fill(WritableBytesOf(garbage), 0x80);
  Game().RestoreSoundMemory(garbage);
  Game().ResumeLoopedSounds();
  EXPECT_EQ(Hear(), 0);
}

}  // namespace
}  // namespace hextale
