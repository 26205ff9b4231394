/*
 * Tests sound from the bottom up: mixer voices, buffers with volume and position, wave files loose
 * and in packs, playlists, and the music player built on them. Files are encoded on the spot and
 * some are then patched or cut to damage them. Most results are compared sample for sample, with
 * vorbisfile as the reference for Ogg data. Music tests either listen through the platform, or
 * move the clock, let the player catch up and measure the level straight from the mixer.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "authoring/sound_writer.h"
#include "media/sound/bgm_player.h"
#include "media/sound/bgm_playlist.h"
#include "media/sound/mixer_volume.h"
#include "media/sound/sound_buffer.h"
#include "media/sound/sound_device.h"
#include "media/sound/wave_buffer.h"
#include "support/platform_test.h"
#include "support/sound_levels.h"

namespace hextale {
namespace {

using Samples = std::vector<int16_t>;
using testing::Each;
using testing::ElementsAre;

// Counts single samples, two for each stereo frame.
constexpr int kSamplesPerSecond = 2 * 44100;

// Where the fields of a vaw file are.
constexpr size_t kBodyType = 57, kRiffSize = 68, kFormatSize = 80, kFormatTag = 84, kChannels = 86,
                 kRate = 88, kBits = 98, kDataSize = 104, kBody = 108;

// The type of the value sets how many bytes are overwritten: one for '1', two for int16_t, four
// for a plain int. All of them must lie inside the file.
template <typename T>
Bytes Patched(Bytes file, size_t offset, T value) {
  std::memcpy(&file[offset], &value, sizeof value);
  return file;
}

Bytes Cut(Bytes file, size_t size) {
  file.resize(size);
  return file;
}

// Only a view: it is valid as long as the samples live, which for a temporary is the end of the
// full expression.
ByteView BytesOfSamples(const Samples& samples) {
  return {reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * 2};
}

Samples SamplesOf(const CWaveBuffer& wave) {
  const auto* first = reinterpret_cast<const int16_t*>(wave.GetPcm().data());
  return {first, first + wave.GetPcm().size() / 2};
}

Samples DecodeWithVorbisfile(Bytes ogg) {
  OggVorbis_File file;
  // On success ov_open takes over the stream, and ov_clear closes it. The bytes are a parameter by
  // value because fmemopen wants writable memory that stays until then.
  EXPECT_EQ(ov_open(fmemopen(ogg.data(), ogg.size(), "rb"), &file, nullptr, 0), 0);
  const int channels = ov_info(&file, -1)->channels;
  Samples samples;
  float** planes = nullptr;
  for (long frames; (frames = ov_read_float(&file, &planes, 1000, nullptr)) > 0;) {
    // Interleaves the planes: with two channels, i = 3 is plane 1, frame 1.
    for (int i = 0; i < frames * channels; ++i) {
      // The cast cuts towards zero, so 0.5 gives 16383. Decoded values can pass 1.0: -1.1 gives
      // -36043, which is clamped to -32768.
      const int scaled = int(planes[i % channels][i / channels] * 32767.0f);
      samples.push_back(int16_t(std::clamp(scaled, -32768, 32767)));
    }
  }
  ov_clear(&file);
  return samples;
}

TEST(AudioMixer, ConvertsFormatsAddsVoicesAndClips) {
  AudioMixer mixer;
  MixerVoice slow(mixer, {1, 22050, 8}, Bytes{128, 132, 120});
  MixerVoice loud(mixer, kMixFormat, BytesOfSamples({1, 32767}));
  slow.Play(false);
  loud.Play(true);
  Samples out(14);
  mixer.Mix(out);
  // In 16 bits the slow voice is 0, 1024, -2048. At twice the rate, values between are
  // interpolated: 0, 512, 1024, -512, -2048, -2048. The loud voice adds 1 on the left, giving 513
  // and 1025, and 32767 on the right, where 32767 + 512 clips but 32767 - 512 = 32255 does not.
  // The seventh frame is the loud voice alone.
  EXPECT_THAT(out, ElementsAre(1, 32767, 513, 32767, 1025, 32767, -511, 32255, -2047, 30719, -2047,
                               30719, 1, 32767));
  EXPECT_FALSE(slow.IsPlaying());
  EXPECT_TRUE(loud.IsPlaying());
}

TEST(AudioMixer, QueuedSamplesFollowWithoutGapAndAreNeverRepeated) {
  AudioMixer mixer;
  MixerVoice voice(mixer, kMixFormat, {});
  Samples out(4);
  voice.Queue(Samples{1, 1, 2, 2, 3, 3});
  mixer.Mix(out);
  voice.Queue(Samples{4, 4});
  mixer.Mix(out);
  // The third queued frame was left over from the first mix and must come directly before the
  // newly queued one.
  EXPECT_THAT(out, ElementsAre(3, 3, 4, 4));
  voice.Queue(Samples{5, 5});
  mixer.Mix(out);
  EXPECT_THAT(out, ElementsAre(5, 5, 0, 0));
}

using SoundBufferTest = PlatformTest;

TEST_F(SoundBufferTest, VolumeAndPositionGiveTheirGains) {
  using enum CSoundBuffer::Placement;
  // In k3D the expected gain is one over the distance, at most 1, and the ear turned away loses a
  // further share. For {3, 0, 4} the distance is 5, so 10000 becomes 2000 on the right and 2000 *
  // (1 - 3/5) = 800 on the left. In kPan only the first coordinate counts.
  const struct {
    CSoundBuffer::Placement placement;
    int volume;
    SoundPosition position;
    int left, right;
  } cases[] = {
      {kPan, 100, {}, 10000, 10000},
      {kPan, 80, {}, 1000, 1000},
      {kPan, 0, {}, 0, 0},
      {kPan, 100, {20, 5, 5}, 1000, 10000},
      {kPan, 100, {-1.5}, 10000, 8424},
      {k3D, 100, {0.5}, 5000, 10000},
      {k3D, 100, {-2}, 5000, 0},
      {k3D, 100, {3, 0, 4}, 800, 2000},
  };
  CSoundDevice device;
  for (const auto& c : cases) {
    CSoundBuffer buffer(device, c.placement);
    // A constant signal keeps its peak through resampling and across the loop. It lasts only 12.5
    // ms, so it has to loop to fill the 100 ms heard.
    ASSERT_TRUE(buffer.Create(BytesOfSamples(Samples(100, 10000)), {1, 8000, 16}));
    buffer.SetVolume(c.volume);
    buffer.SetPosition(c.position);
    buffer.Play(true);
    const Peaks peaks = MeasurePeaks(Listen(platform, 100));
    EXPECT_EQ(peaks.left, c.left) << &c - cases;
    EXPECT_EQ(peaks.right, c.right) << &c - cases;
  }
}

TEST_F(SoundBufferTest, MasterVolumeScalesAllAndIsPutBack) {
  CSoundDevice device;
  CSoundBuffer buffer(device);
  buffer.Create(BytesOfSamples(Samples(100, 10000)), kMixFormat);
  buffer.Play(true);
  {
    CMixerVolume volume(device);
    volume.SetWaveVolume(50);
    // Half of 65535 is cut to 32767, which read back as a percentage is 49.99 and cut again to 49.
    EXPECT_EQ(volume.GetWaveVolume(CMixerVolume::Scale::kRaw), 32767);
    EXPECT_EQ(volume.GetWaveVolume(), 49);
    EXPECT_EQ(MeasurePeaks(Listen(platform, 100)).left, 5000);
  }
  // The volume object has gone out of scope, and its destructor put the old volume back.
  EXPECT_EQ(MeasurePeaks(Listen(platform, 100)).left, 10000);
}

TEST_F(SoundBufferTest, WithoutADeviceAllIsSilentlyRefused) {
  platform.hasAudioDevice = false;
  // The file exists, so the refusal below can only come from the missing device.
  folder.Write("wgq\\a.wgq", EncodeWgq(MakeTone(440, 50, 2, 44100)));
  CSoundDevice device;
  CSoundBuffer buffer(device);
  EXPECT_FALSE(buffer.Create(Bytes(8), kMixFormat));
  EXPECT_FALSE(buffer.Play());
  CBgmPlayer player(device);
  EXPECT_FALSE(player.Play("a", 0, 100));
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(CMixerVolume(device).GetWaveVolume(), 0);
}

using WaveBufferTest = PlatformTest;

TEST_F(WaveBufferTest, OggBodiesDecodeLikeVorbisfileEvenWhereTheyClip) {
  for (const int channels : {1, 2}) {
    const SoundClip clip = MakeTone(300, 700, channels, 22050, 32767);
    folder.Write("vaw\\se\\a.vaw", EncodeVaw(clip, VawBody::kOgg));
    CWaveBuffer wave;
    ASSERT_TRUE(wave.Load("se", "a"));
    EXPECT_TRUE(SamplesOf(wave) == DecodeWithVorbisfile(EncodeOggVorbis(clip)));
    // The tone itself goes no lower than -32767, so this value proves that decoding overshot and
    // was clamped.
    EXPECT_EQ(std::ranges::min(SamplesOf(wave)), -32768);
    EXPECT_EQ(wave.GetFormat(), (PcmFormat{channels, 22050, 16}));
    EXPECT_EQ(wave.GetDurationMs(), 700);
  }
}

TEST_F(WaveBufferTest, DamagedFilesFailAndKeepThePreviousSound) {
  const SoundClip clip = MakeTone(300, 200);
  const Bytes plain = EncodeVaw(clip);
  const Bytes ogg = EncodeVaw(clip, VawBody::kOgg);
  folder.Write("vaw\\good.vaw", plain);
  CWaveBuffer wave;
  ASSERT_TRUE(wave.Load("", "good"));

  // A RIFF header of 44 bytes begins at byte 64, so its size is at 68 and the body at 108. The
  // patches hit one field at a time, except where a huge data size also needs a RIFF size that
  // does not contradict it. Writing 0 at the body destroys the mark that begins an Ogg page.
  const Bytes files[] = {
      {},
      Cut(plain, 90),
      Cut(plain, plain.size() - 1),
      Patched(plain, kBodyType, '1'),
      Patched(plain, kRiffSize, 0),
      Patched(plain, kFormatSize, 4),
      Patched(plain, kFormatSize, -1),
      Patched<int16_t>(plain, kFormatTag, 2),
      Patched<int16_t>(plain, kChannels, 0),
      Patched(plain, kRate, -1),
      Patched<int16_t>(plain, kBits, 12),
      Patched(Patched(ogg, kDataSize, -1), kRiffSize, -1),
      Patched<int16_t>(ogg, kChannels, 2),
      Patched(ogg, kBody, 0),
      Cut(ogg, kBody + 1000),
      Cut(ogg, ogg.size() - 1),  // Its only page of samples is incomplete.
  };
  for (const Bytes& file : files) {
    folder.Write("vaw\\bad.vaw", file);
    EXPECT_FALSE(wave.Load("", "bad")) << &file - files;
  }
  EXPECT_FALSE(wave.Load("", "missing"));
  EXPECT_EQ(SamplesOf(wave), clip.samples);
}

TEST_F(WaveBufferTest, FindsVoicesInPacksAndHoldsOnlyThose) {
  // The durations tell the sources apart: 100 ms is the packed ab1, 300 ms the loose one. A
  // nine-character name finds nothing, and case does not matter.
  WriteVoicePacks(folder, {{"ab1", EncodeVaw(MakeTone(300, 100))},
                           {"ab345678", EncodeVaw(MakeTone(300, 200), VawBody::kOgg)}});
  folder.Write("vaw\\ab1.vaw", EncodeVaw(MakeTone(300, 300)));
  CWaveBuffer wave;
  EXPECT_FALSE(wave.LoadFromPack("ab3456789"));
  ASSERT_TRUE(wave.LoadFromPack("AB345678"));
  EXPECT_EQ(wave.GetDurationMs(), 200);

  ASSERT_TRUE(wave.Load("", "ab1"));
  ASSERT_TRUE(wave.LoadFromPack("ab1"));
  EXPECT_EQ(wave.GetDurationMs(), 100);

  folder.Remove("cdvaw");
  // The wave still holds this voice, so the missing folder does not matter; the other voice would
  // have to be read again.
  EXPECT_TRUE(wave.LoadFromPack("Ab1"));
  EXPECT_FALSE(wave.LoadFromPack("ab345678"));
}

TEST_F(WaveBufferTest, PackOffsetsAreCheckedAndTheLastRecordIsNoSound) {
  const Bytes vaw = EncodeVaw(MakeTone(300, 100));
  const uint32_t size = vaw.size();
  ByteWriter index;
  // A record is eight characters and an offset, and a sound ends where the next record begins. So
  // abOK.... runs from 0 to size, abBACK.. would end before it starts, abBEYOND passes the end of
  // the pack by one byte, and abLAST.. has no successor to give its end.
  for (const auto& [name, offset] :
       {std::pair{"abOK....", 0u}, {"abBACK..", size}, {"abBEYOND", 0}, {"abLAST..", size + 1}}) {
    index.Append(AsBytes(name));
    index.Write(offset);
  }
  folder.Write("cdvaw\\ab.vtb", index.GetBytes());
  folder.Write("cdvaw\\ab.vpk", vaw);
  CWaveBuffer wave;
  EXPECT_TRUE(wave.LoadFromPack("abOK...."));
  for (const auto name : {"abBACK..", "abBEYOND", "abLAST..", "a", ""}) {
    EXPECT_FALSE(wave.LoadFromPack(name)) << name;
  }
}

// A sound far larger than its headers state, loose or in a pack whose index says so, plays as it
// is, and only what they state is read. The long sound's samples go on well past its headers.
TEST_F(WaveBufferTest, SoundsAreReadOnlyAsFarAsTheirHeadersState) {
  for (const auto& [clip, body] : {std::pair{MakeTone(300, 200), VawBody::kPlain},
                                   {MakeTone(300, 200), VawBody::kOgg},
                                   {MakeTone(300, 1000, 2, 44100), VawBody::kPlain}}) {
    const Bytes vaw = EncodeVaw(clip, body);
    folder.Write("vaw\\se\\a.vaw", vaw);
    ByteWriter index;
    // The second record's offset makes the first sound appear to fill the whole swollen pack.
    for (const auto& [name, offset] :
         {std::pair{"abHUGE..", int64_t{0}}, {"abEND...", kSwollenFileSize}}) {
      index.Append(AsBytes(name));
      index.Write(static_cast<uint32_t>(offset));
    }
    folder.Write("cdvaw\\ab.vtb", index.GetBytes());
    folder.Write("cdvaw\\ab.vpk", vaw);
    CWaveBuffer wave;
    ASSERT_TRUE(wave.Load("se", "a"));
    const Samples samples = SamplesOf(wave);
    // Ogg loses detail, so its samples are compared only with those loaded before the files were
    // swollen.
    if (body == VawBody::kPlain) {
      EXPECT_EQ(samples, clip.samples);
    }
    folder.Swell("vaw\\se\\a.vaw");
    folder.Swell("cdvaw\\ab.vpk");
    // The pack comes between two loose loads, so each load has to replace the sound of the other
    // source.
    ASSERT_TRUE(wave.LoadFromPack("abHUGE.."));
    EXPECT_EQ(SamplesOf(wave), samples);
    ASSERT_TRUE(wave.Load("se", "a"));
    EXPECT_EQ(SamplesOf(wave), samples);
  }
  EXPECT_LT(GetPeakMemory(), kPeakMemoryLimit);
}

// Headers that are refused state no samples, so nothing more of a swollen file is read, even where
// they give a body as large as a sound can have.
TEST_F(WaveBufferTest, ARefusedHeadIsAllThatIsReadOfASwollenSound) {
  constexpr uint32_t kLargestBody = 256 << 20;
  const Bytes plain =
      Patched(Patched(EncodeVaw(MakeTone(300, 200)), kDataSize, kLargestBody), kRiffSize, -1);
  const Bytes files[] = {
      Patched(plain, kBodyType, '1'),
      Patched(plain, kRiffSize, 36),
      Patched<int16_t>(plain, kFormatTag, 2),
      Patched<int16_t>(plain, kChannels, 0),
      Patched(plain, kRate, -1),
      Patched<int16_t>(plain, kBits, 12),
  };
  CWaveBuffer wave;
  for (const Bytes& file : files) {
    folder.Write("vaw\\bad.vaw", file);
    folder.Swell("vaw\\bad.vaw");
    EXPECT_FALSE(wave.Load("", "bad")) << &file - files;
  }
  EXPECT_LT(GetPeakMemory(), kPeakMemoryLimit);
}

TEST_F(WaveBufferTest, KeepsAHundredPackIndexesAndLoadsNoFurtherPack) {
  // Gives a0 to a9, b0 and so on up to k0 for pack 100. Names have just the two characters that
  // select a pack, so each voice gets a pack to itself.
  const auto nameOf = [](int pack) {
    return std::string{char('a' + pack / 10), char('0' + pack % 10)};
  };
  std::map<std::string, Bytes> voices;
  const Bytes vaw = EncodeVaw(MakeTone(300, 10));
  for (int pack = 0; pack <= 100; ++pack) voices[nameOf(pack)] = vaw;
  WriteVoicePacks(folder, voices);
  CWaveBuffer wave;
  for (int pack = 0; pack <= 100; ++pack) {
    EXPECT_EQ(wave.LoadFromPack(nameOf(pack)), pack < 100) << pack;
  }
  // Reaching the limit must not push out the packs already known.
  EXPECT_TRUE(wave.LoadFromPack(nameOf(0)));
}

TEST(BgmPlaylist, FollowsItsRepeatsAndAlwaysComesToAName) {
  // A group without a count repeats for ever, and the colon after a count may be missing. A line
  // end, a stray closing bracket or a sixteenth open bracket ends the list, and an unclosed group
  // is played once. Empty groups must neither hang for ever nor count through their huge repeats.
  const std::pair<std::string, std::string> cases[] = {
      {"a [2:b e] d", "abebed"},
      {"[3:x],y", "xxxy"},
      {"a[x]", "axxxxxxxxxxx"},
      {"[2a[2b]]c", "abbabbc"},
      {"a b\re", "ab"},
      {"a ] b", "a"},
      {"a [2:b", "ab"},
      {"a [0:] b", "a"},
      {"a [999999999:[999999999:]] b", "ab"},
      {std::string(15, '[') + "a[b", "a"},
  };
  for (const auto& [text, expected] : cases) {
    CBgmPlaylist playlist(text);
    std::string names;
    // The size is tested first, so an endless list is cut off after 12 names.
    for (std::optional<std::string> name; names.size() < 12 && (name = playlist.NextName());) {
      names += *name;
      playlist.MarkHeard();
    }
    EXPECT_EQ(names, expected) << text;
  }
}

class BgmTest : public PlatformTest {
 protected:
  /// Writes a piece and gives the samples that it decodes to.
  Samples AddPiece(std::string_view name, double hertz, int ms) {
    const Bytes wgq = EncodeWgq(MakeTone(hertz, ms, 2, 44100, 30000));
    folder.Write(fmt::format("wgq\\{}.wgq", name), wgq);
    // The Ogg data begins after a header of 64 bytes.
    return DecodeWithVorbisfile(Bytes(wgq.begin() + 64, wgq.end()));
  }

  /// Expects exactly these pieces to be played next, and silence after them.
  void ExpectToHear(const std::vector<Samples>& pieces, int ms) {
    Samples expected;
    for (const Samples& piece : pieces) expected.insert(expected.end(), piece.begin(), piece.end());
    // Pads with silence up to the given time, or cuts a piece that goes on beyond it.
    expected.resize(size_t{kSamplesPerSecond} * ms / 1000);
    const Samples heard = Listen(platform, ms);
    ASSERT_EQ(heard.size(), expected.size());
    // Compares the position of the first difference with the length, so a failure names the sample
    // and does not print them all.
    EXPECT_EQ(std::ranges::mismatch(heard, expected).in1 - heard.begin(), std::ssize(heard));
  }

  /// The level at this moment, which lies between two steps of the sound device.
  double MeasureLevel() {
    // 441 stereo frames are 10 ms, enough for several periods of the tones used here. They are
    // taken from the mixer directly, and 30000 is the amplitude that AddPiece gives.
    Samples out(882);
    device.GetMixer()->Mix(out);
    return LevelOf(MeasurePeaks(out).left, 30000);
  }

  CSoundDevice device;
  CBgmPlayer player{device};
};

TEST_F(BgmTest, JoinsPiecesSampleForSampleAcrossHalvesAndLoops) {
  const Samples a = AddPiece("a", 440, 1230);
  const Samples b = AddPiece("b", 660, 310);
  folder.Write("wgq\\broken.wgq", Bytes(5000, 7));
  folder.WriteText("wgq\\list.mml", "a [2:b missing broken]");
  ASSERT_TRUE(player.Play("list", 2, 100));
  // One round lasts 1230 + 2 * 310 = 1850 ms, so two take 3700 and the last 200 ms are silent. The
  // missing and the broken piece must not leave even one sample of gap.
  ExpectToHear({a, b, b, a, b, b}, 3900);
  EXPECT_TRUE(player.IsPlaying());
  ExpectToHear({}, 1200);
  EXPECT_FALSE(player.IsPlaying());

  ASSERT_TRUE(player.Play("b", kLoopForever, 100));
  ExpectToHear(std::vector(10, b), 3000);
}

TEST_F(BgmTest, PausingAtTheEdgeOfAHalfLosesNothing) {
  const Samples a = AddPiece("a", 443, 3500);
  player.Play("a", 1, 100);
  Listen(platform, 1000);
  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  ExpectToHear({}, 500);
  player.Resume();
  // One second was heard, so the music goes on at exactly that sample; the 2500 ms left are
  // followed by silence.
  ExpectToHear({Samples(a.begin() + kSamplesPerSecond, a.end())}, 2700);
}

TEST_F(BgmTest, ListsWithoutMusicEndInSilence) {
  AddPiece("a", 440, 500);
  folder.Write("wgq\\broken.wgq", Bytes(100));
  for (const auto text : {"missing a", "broken", "[0:broken missing] a", ""}) {
    // Played twice without fades so that both channels have been used, and anything left sounding
    // in either would be heard.
    for (int channel = 0; channel < 2; ++channel) player.Play("a", kLoopForever, 100, 0, 0);
    folder.WriteText("wgq\\list.mml", text);
    ASSERT_TRUE(player.Play("list", kLoopForever, 100, 0, 0));
    ExpectToHear({}, 1200);
    EXPECT_FALSE(player.IsPlaying()) << text;
  }
  player.Play("a", kLoopForever, 100);
  // Even a failed Play ends the music that was playing.
  EXPECT_FALSE(player.Play("missing", kLoopForever, 100, 0, 0));
  ExpectToHear({}, 200);
}

TEST_F(BgmTest, FadesHaveTheirLevelsEvenWhileBeingPolled) {
  constexpr double kTolerance = 60;
  AddPiece("a", 441, 2000);
  const auto poll = [this](int ms) {
    for (; ms > 0; ms -= 20) {
      GetClock().Sleep(20);
      player.IsPlaying();
    }
  };
  // A tick is 100 ms, so the 20 ticks last two seconds: after 10 the level is halfway up from
  // -10000, after 18 it is -1000. Polling every 20 ms must not shift the ticks.
  player.Play("a", kLoopForever, 100, 20);
  poll(1000);
  EXPECT_NEAR(MeasureLevel(), -5000, kTolerance);
  poll(800);
  EXPECT_NEAR(MeasureLevel(), -1000, kTolerance);

  player.Stop(10);  // Nine of ten ticks are left.
  EXPECT_NEAR(MeasureLevel(), -1000, kTolerance);
  player.SetVolume(90);
  poll(100);
  // Volume 90 has its full level at -1000. With eight of ten ticks left the level is -10000 + 9000
  // * 8 / 10 = -2800.
  EXPECT_NEAR(MeasureLevel(), -2800, kTolerance);
  poll(780);
  // 880 ms have passed since the stop, and the nine ticks end at 900.
  EXPECT_TRUE(player.IsPlaying());
  poll(20);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(BgmTest, AFadeOutGoesOnFromTheLevelThatTheFadeInReached) {
  AddPiece("a", 441, 2000);
  player.Play("a", kLoopForever, 100, 20);
  GetClock().Sleep(1000);
  // Lets the player catch up with the ten ticks slept through in one go.
  player.IsPlaying();
  EXPECT_NEAR(MeasureLevel(), -5000, 60);
  player.Stop(5);  // Ten of twenty ticks were left, which is two and a half of five: two.
  // With two of five ticks used up, three fifths of the range remain: -10000 + 6000. The last
  // three ticks end after 300 ms, between the two checks below.
  EXPECT_NEAR(MeasureLevel(), -4000, 60);
  GetClock().Sleep(250);
  EXPECT_TRUE(player.IsPlaying());
  GetClock().Sleep(100);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(BgmTest, ANewPieceStartsWhileTheOldOneFadesOut) {
  AddPiece("a", 441, 2000);
  AddPiece("b", 700, 2000);
  player.Play("a", kLoopForever, 100);
  // At volume 0 the new piece is silent, so what is measured is the fading of the old one alone,
  // and at the end the new one still counts as playing.
  player.Play("b", 1, 0);
  GetClock().Sleep(150);
  EXPECT_NEAR(MeasureLevel(), -2000, 60);
  GetClock().Sleep(350);
  EXPECT_THAT(Listen(platform, 100), Each(0));
  EXPECT_TRUE(player.IsPlaying());
}

}  // namespace
}  // namespace hextale
