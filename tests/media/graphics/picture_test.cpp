/*
 * Builds picture files byte by byte or with the encoder, loads them into a CPicture and compares
 * size, pixels, mask and bounds with known values. Helpers compose a 64-byte header, an image part
 * and an optional mask part; the fixture writes the result under one fixed name and reads it back.
 * Later tests put pictures into packs, damage or swell the files and watch peak memory. The rest
 * covers captures, hit tests, caches, the backing store and thumbnails.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "base/text.h"
#include "media/graphics/backing_store.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/primitives.h"
#include "media/graphics/thumbnail.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

using testing::Each;
using testing::ElementsAre;

// Files are spelled out by offset here, so that they check the structs of the format too.

Bytes With(Bytes bytes, size_t offset, int32_t value) {
  // Four bytes are overwritten whatever the field's width, so a later call can wipe neighbouring
  // fields.
  std::ranges::copy(BytesOf(value), bytes.begin() + offset);
  return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  ByteWriter out;
  for (const Bytes& part : parts) out.Append(part);
  return out.GetBytes();
}

Bytes Header(char type, size_t imagePartSize = 0) {
  // The type is written last and fills 0x39 to 0x3C, which zeroes the margin switch at 0x3A. Tests
  // that want margins set that byte on the finished header.
  return With(With(Bytes(64), 0x20, imagePartSize), 0x39, type);
}

Bytes Bitmap(int width, int height, int bits, int colors) {
  return With(With(With(With(Bytes(54), 18, width), 22, height), 28, bits), 46, colors);
}

// All of these are 3 x 2.
const Bytes kPalette = {1, 2, 3, 0xEE, 0x40, 5, 6, 0, 0xFF, 8, 9, 0};
// Each row of nine bytes is padded to twelve. The first byte of a triple ends up highest, so 1, 2,
// 3 is expected as 0x010203.
const Bytes kTrueColor = Join({Bitmap(3, 2, 24, 0),
                               {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0},
                               {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0}});
// Palette entries go the other way round: 1, 2, 3 becomes 0x030201. The 9s are padding, and index
// 7 lies past the three colours and is expected as 0. The rows are expected in file order,
// although the height is negative here and positive in kTrueColor.
const Bytes kIndexed = Join({Bitmap(3, -2, 8, 3), kPalette, {2, 0, 0, 9, 2, 1, 7, 9}});
// A 0 is followed by the length of a run of zeros, and each row is combined with the one above. So
// 2, 0 2 gives the row 2 0 0. Then 0 0 is an empty run, and 0 1, 1, 7 gives 0 1 7, which over 2 0
// 0 makes 2 1 7.
const Bytes kPacked = Join({Bitmap(3, 2, 8, 3), kPalette, {2, 0, 2, 0, 0, 0, 1, 1, 7}});
const Bytes kPackedFile = Join({Header('3', kPacked.size()), kPacked, kPacked});

std::vector<Pixel> PixelsOf(const CPicture& picture) {
  return {picture.GetRow(0), picture.GetRow(picture.GetHeight())};
}

Bytes MaskOf(const CPicture& picture) {
  if (!picture.HasMask()) return {};
  return {picture.GetMaskRow(0), picture.GetMaskRow(picture.GetHeight())};
}

class Pictures : public GraphicsTest {
 protected:
  // The name is cleared because a picture that already holds it reports success without reading
  // the rewritten file.
  bool Load(ByteView file, bool keepPalette = false) {
    folder.Write("dwq\\test.dwq", file);
    picture.ClearName();
    return picture.Load("test", keepPalette);
  }

  CPicture picture;
};

// A mask value is the first byte of the palette entry that the mask part selects: indices 2 0 0 2
// 1 7 give 0xFF, 1, 1, 0xFF, 0x40, 0. Type '?' is read as a plain bitmap, and type '2' finds its
// mask without a stated image part size.
TEST_F(Pictures, EachBitmapTypeLoadsFromHandWrittenBytes) {
  const std::vector<Pixel> colors = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
  const std::vector<Pixel> indexed = {0x0908FF, 0x030201, 0x030201, 0x0908FF, 0x060540, 0};
  const Bytes mask = {0xFF, 1, 1, 0xFF, 0x40, 0};
  const struct {
    Bytes file;
    std::vector<Pixel> pixels;
    Bytes mask;
  } cases[] = {{Join({Header('2'), kTrueColor, kPacked}), colors, mask},
               {Join({Header('?'), kTrueColor}), colors, {}},
               {Join({Header('2'), kIndexed, kPacked}), indexed, mask},
               {Join({Header('1'), kIndexed}), indexed, {}},
               {kPackedFile, indexed, mask}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Load(c.file)) << &c - cases;
    EXPECT_EQ(picture.GetSize(), (Size{3, 2}));
    EXPECT_EQ(PixelsOf(picture), c.pixels) << &c - cases;
    EXPECT_EQ(MaskOf(picture), c.mask) << &c - cases;
  }

  ASSERT_TRUE(Load(kPackedFile, /*keepPalette=*/true));
  EXPECT_FALSE(picture.HasColors());
  EXPECT_THAT(Bytes(picture.GetIndices(), picture.GetIndices() + 6), ElementsAre(2, 0, 0, 2, 1, 7));
  EXPECT_EQ(picture.GetPalette()[1], 0x060540);
  EXPECT_EQ(picture.GetPalette()[255], 0);
}

// A mask part follows both streams, but only type '7' reads it. The first load leaves an indexed
// picture behind, which the JPEG must replace with colours even though the palette is to be kept.
TEST_F(Pictures, JpegTypesTakeTheirSizeFromTheStream) {
  const Bytes stream = EncodeJpeg(Image::Filled({3, 2}, 0x808080));
  ASSERT_TRUE(Load(kPackedFile, /*keepPalette=*/true));
  ASSERT_TRUE(Load(Join({Header('7', stream.size()), stream, kPacked}), /*keepPalette=*/true));
  EXPECT_EQ(PixelsOf(picture), std::vector<Pixel>(6, 0x808080));
  EXPECT_THAT(MaskOf(picture), ElementsAre(0xFF, 1, 1, 0xFF, 0x40, 0));
  ASSERT_TRUE(Load(Join({Header('5', stream.size()), stream, kPacked})));
  EXPECT_FALSE(picture.HasMask());
}

TEST_F(Pictures, AJpegThatBreaksOffInItsScanLoadsWithItsMask) {
  // At 1x1 sampling this is a single row of eight blocks, so a cut can leave the first block whole
  // and the last one missing.
  const Image image = RandomImage({64, 8}, 2, true);
  const Bytes file = EncodeDwq(
      image, {.encoding = PictureEncoding::kJpeg, .jpeg = {.sampling = JpegSampling::k1x1}});
  ASSERT_EQ(file[0x39], '7');
  ASSERT_TRUE(Load(file));
  const std::vector<Pixel> whole = PixelsOf(picture);

  const size_t streamSize = ByteReader(ByteView(file).subspan(0x20)).Read<uint32_t>();
  const ByteView stream = ByteView(file).subspan(64, streamSize);
  const ByteView mask = ByteView(file).subspan(64 + streamSize);
  // The marker and header of a three-component scan take 2 + 12 = 14 bytes; about an eighth of the
  // stream's length is kept after them.
  const size_t cut = AsText(stream).find("\xFF\xDA") + 14 + (streamSize - 14) / 8;
  ASSERT_TRUE(Load(Join({Header('7', cut), Bytes(stream.begin(), stream.begin() + cut),
                         Bytes(mask.begin(), mask.end())})));
  EXPECT_EQ(MaskOf(picture), image.mask);
  const std::vector<Pixel> pixels = PixelsOf(picture);
  EXPECT_EQ(pixels.front(), whole.front());
  EXPECT_EQ(pixels.back(), 0);
}

TEST_F(Pictures, WhatTheWriterMakesLoadsAgain) {
  Image image = RandomImage({301, 5}, 1, true);
  // Two bits per channel leave at most 4 * 4 * 4 = 64 colours, which fit a palette.
  for (Pixel& pixel : image.pixels) pixel &= 0x030303;
  // Two rows without an opaque pixel make runs of 301 zeros, more than the 255 that one run can
  // state.
  std::fill_n(image.mask.begin(), 2 * 301, 0);
  for (const auto encoding :
       {PictureEncoding::kTrueColor, PictureEncoding::kPaletted, PictureEncoding::kPacked}) {
    ASSERT_TRUE(Load(EncodeDwq(image, {.encoding = encoding})));
    EXPECT_EQ(PixelsOf(picture), image.pixels);
    EXPECT_EQ(MaskOf(picture), image.mask);
  }
}

TEST_F(Pictures, BoundsComeFromMarginsOrElseFromTheMask) {
  // The left and top edges lie one before the first solid pixel, but not below 0, and the height
  // reaches the picture's bottom: for 50, 40 the top is 39 and the height 100 - 39 = 61.
  const struct {
    std::vector<Point> solid;
    Rect bounds;
  } cases[] = {{{{50, 40}}, {49, 39, 4, 61}},
               {{{197, 0}}, {196, 0, 3, 100}},
               {{{198, 9}, {0, 99}}, {0, 8, 200, 92}},
               {{}, {199, 99, 0, 1}}};
  Image image = Image::Filled({200, 100}, 0);
  for (const auto& c : cases) {
    image.mask.assign(200 * 100, 0);
    for (const Point p : c.solid) image.mask[p.y * 200 + p.x] = 1;
    ASSERT_TRUE(Load(EncodeDwq(image)));
    EXPECT_EQ(picture.GetBounds(), c.bounds);
  }
  // These are the top, left, right and bottom margins, used once 0x3A holds 'A'. The width is 200
  // - 20 - 30 = 150 and the height 100 - 10 - 40 = 50. The mask is still empty from the last case,
  // so it cannot be the source of these bounds.
  Bytes file = With(With(With(With(EncodeDwq(image), 0x10, 10), 0x14, 20), 0x18, 30), 0x1C, 40);
  file[0x3A] = 'A';
  ASSERT_TRUE(Load(file));
  EXPECT_EQ(picture.GetBounds(), (Rect{20, 10, 150, 50}));
}

TEST_F(Pictures, DamagedFilesAreRefusedAndLeaveNothing) {
  // The spare bytes hold more than the 1028 that 257 colours need, so that count is refused for
  // itself and not for want of data.
  const Bytes plain = Join({Header('0'), kIndexed, Bytes(2000)});
  const Bytes withMargins = With(kPackedFile, 0x3A, 'A');
  // INT32_MIN has no positive counterpart, so it catches a plain sign change of the height. A
  // bottom margin of 3 exceeds the two rows. The mask 0 4 0 2 has the right total of six pixels,
  // but its first run passes the end of a row of three. The last file is a JPEG without a frame.
  std::vector<Bytes> files = {
      With(plain, 64 + 18, 0),
      With(plain, 64 + 18, -3),
      With(plain, 64 + 18, INT32_MAX),
      With(plain, 64 + 22, INT32_MIN),
      With(plain, 64 + 28, 16),
      With(plain, 64 + 46, 257),
      With(kPackedFile, 0x20, -1),
      With(kPackedFile, 64 + 28, 24),
      With(withMargins, 0x14, -1),
      With(withMargins, 0x1C, 3),
      Join({Header('2'), kIndexed, Bitmap(0, 0, 8, 3), kPalette, {0, 4, 0, 2}}),
      Join({Header('5', 4), {0xFF, 0xD8, 0xFF, 0xD9}}),
  };
  for (size_t size = 0; size < kPackedFile.size(); ++size) {
    files.emplace_back(kPackedFile.begin(), kPackedFile.begin() + size);
  }
  for (const Bytes& file : files) {
    // A good picture comes first, so that the failed load has something to clear.
    ASSERT_TRUE(Load(withMargins));
    EXPECT_FALSE(Load(file)) << &file - files.data();
    EXPECT_FALSE(picture.IsValid() || picture.HasMask() || picture.Load("test"));
  }
}

TEST_F(Pictures, AnyChangedByteLoadsSafelyOrNotAtAll) {
  const Bytes sound = With(kPackedFile, 0x3A, 'A');
  // Each byte is tried twice, with its lowest bit flipped for even i and its highest for odd i: i
  // = 5 flips 0x80 in byte 2.
  for (size_t i = 0; i < 2 * sound.size(); ++i) {
    Bytes file = sound;
    file[i / 2] ^= i % 2 ? 0x80 : 0x01;
    if (!Load(file, i % 3 == 0)) continue;
    EXPECT_TRUE(picture.GetRect().Contains(picture.GetBounds())) << i;
    picture.PutWhole({}, true);
  }
}

TEST_F(Pictures, AFileIsReadOnceAndAMissingOneChangesNothing) {
  ASSERT_TRUE(Load(kPackedFile));
  folder.Remove("dwq\\test.dwq");
  // A failed load leaves name and contents alone, so "test" still succeeds although its file is
  // gone. After Release the same call has to look for the file and fails.
  EXPECT_FALSE(picture.Load("other"));
  EXPECT_FALSE(picture.Load("other"));
  EXPECT_TRUE(picture.HasMask());
  EXPECT_TRUE(picture.Load("test"));
  picture.Release();
  EXPECT_FALSE(picture.Load("test"));
  EXPECT_FALSE(picture.Load(""));

  folder.Write("art\\test.dwq", kPackedFile);
  EXPECT_TRUE(picture.Load("test", false, "art"));
}

using PicturePacks = PlatformTest;

TEST_F(PicturePacks, TheHighestPackOfTheCategoryWinsOverLooseFiles) {
  // The only pixel holds the file's number, which tells where a loaded picture came from.
  const auto file = [](Pixel id) { return EncodeDwq(Image::Filled({1, 1}, id)); };
  // In code page 932 the second byte of 表 is a backslash and that of ア a capital A, so splitting
  // the path or folding case byte by byte would spoil the name.
  WritePicturePack(folder, "bg", 0, {{"a", file(1)}, {"b", file(2)}, {"表ア", file(3)}});
  WritePicturePack(folder, "bg", 1, {{"b", file(4)}});
  WritePicturePack(folder, "bg", 2, {{"a", file(5)}});
  WritePicturePack(folder, "sc", 0, {{"sc_a", file(6)}});
  WritePicturePack(folder, "sys", 0, {{"a", file(7)}, {"sc_b", file(8)}});
  WritePicturePack(folder, "ev", 0, {{"a", file(9)}});
  folder.Remove("dwq\\ev0.gpk");
  WritePicturePack(folder, "ta", 0, {{"a", file(10)}, {"b", file(10)}});
  folder.Write("dwq\\ta0.gtb", With(folder.Read("dwq\\ta0.gtb"), 16, 99999));
  folder.Write("dwq\\ta1.gtb", With(Bytes(20), 0, -1));
  folder.Write("dwq\\sm0.gtb", With(With(Bytes(20), 0, 1), 4, 9));
  for (const std::string name : {"bg\\a", "bg\\c", "ev\\a", "sys\\sm"}) {
    folder.Write("dwq\\" + name + ".dwq", file(11));
  }

  // With 2 passed, packs 0 and 1 are used but bg2 is not, so "a" is expected as 1 and not 5.
  const CGraphicsSystem graphics(2);
  // Names in sys that start with sc_ belong to the sc packs, so sys\sc_b stays missing although
  // the sys pack has it. The folder in the middle of bg\deep\b does not matter to the pack.
  const std::pair<const char*, int> cases[] = {{"BG\\A", 1},  {"bg\\deep\\b", 4}, {"bg\\表ア", 3},
                                               {"bg\\c", 11}, {"sys\\SC_a", 6},   {"sys\\a", 7},
                                               {"ev\\a", 11}, {"sys\\sm", 11},    {"sys\\sc_b", -1},
                                               {"ta\\a", -1}, {"ta\\b", -1},      {"a", -1}};
  for (const auto& [name, id] : cases) {
    const CPicture picture(Cp932(name));
    EXPECT_EQ(picture.IsValid() ? int(picture.GetPixels()[0]) : -1, id) << name;
  }
}

// A file far larger than its headers state, loose or the last of a pack, loads as it is, and only
// what they state is read.
TEST_F(PicturePacks, PicturesAreReadOnlyAsFarAsTheirHeadersState) {
  Image masked = RandomImage({301, 5}, 1, true);
  for (Pixel& pixel : masked.pixels) pixel &= 0x030303;  // Few enough colours for a palette.
  Image opaque = masked;
  opaque.mask.clear();
  std::vector<Bytes> files;
  for (const Image* image : {&masked, &opaque}) {
    for (const auto encoding : {PictureEncoding::kTrueColor, PictureEncoding::kPaletted,
                                PictureEncoding::kPacked, PictureEncoding::kJpeg}) {
      files.push_back(EncodeDwq(*image, {.encoding = encoding}));
    }
  }
  const auto names = [](size_t i) {
    return std::pair(fmt::format("ev\\p{}", i), fmt::format("bg\\p{}", i));
  };
  for (size_t i = 0; i < files.size(); ++i) {
    WritePicturePack(folder, "bg", i, {{fmt::format("p{}", i), files[i]}});
    folder.Write("dwq\\" + names(i).first + ".dwq", files[i]);
  }
  const CGraphicsSystem graphics(files.size());
  const auto contents = [](const CPicture& picture) {
    return std::pair(PixelsOf(picture), MaskOf(picture));
  };
  // The contents are taken before the files swell. The source images would not do for comparison,
  // since JPEG loses detail.
  std::vector<std::pair<std::vector<Pixel>, Bytes>> expected;
  for (size_t i = 0; i < files.size(); ++i) {
    const CPicture picture(names(i).first);
    ASSERT_TRUE(picture.IsValid()) << i;
    expected.push_back(contents(picture));
    folder.Swell("dwq\\" + names(i).first + ".dwq");
    folder.Swell(fmt::format("dwq\\bg{}.gpk", i));
  }
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(contents(CPicture(names(i).first)), expected[i]) << i;
    EXPECT_EQ(contents(CPicture(names(i).second)), expected[i]) << i;
  }
  EXPECT_LT(GetPeakMemory(), kPeakMemoryLimit);
}

// Rows of a depth that no picture has would take up any file, however large, so a header that
// states them states nothing to read.
TEST_F(Pictures, RowsOfAnUnknownDepthAreNotReadFromASwollenFile) {
  // As many pixels as a picture may have.
  constexpr int kWidth = 4096;
  constexpr int kHeight = CPicture::kMaxPixels / kWidth;
  // The written file ends after the bitmap header. At 0xFFFF bits, one row would take 4096 * 65535
  // / 8, about 33.5 million bytes.
  for (const char type : {'0', '2'}) {
    for (const int bits : {32, 0xFFFF}) {
      folder.Write("dwq\\test.dwq", Join({Header(type), Bitmap(kWidth, kHeight, bits, 0)}));
      folder.Swell("dwq\\test.dwq");
      picture.ClearName();
      EXPECT_FALSE(picture.Load("test")) << type << bits;
    }
  }
  EXPECT_LT(GetPeakMemory(), kPeakMemoryLimit);
}

/// A small stream whose frame states `size`, so that its scan breaks off early.
Bytes JpegStating(Size size) {
  Bytes stream = EncodeJpeg(Image::Filled({16, 16}, 0x406080));
  // The height starts at byte 5 of the frame, after marker, length and precision, and the width at
  // 7, high byte first: 2049 becomes 0x08 0x01.
  const size_t frame = AsText(stream).find("\xFF\xC0");
  for (const auto& [offset, value] : {std::pair{5, size.h}, std::pair{7, size.w}}) {
    stream[frame + offset] = static_cast<uint8_t>(value >> 8);
    stream[frame + offset + 1] = static_cast<uint8_t>(value);
  }
  return stream;
}

/// A mask part whose rows are all transparent.
Bytes TransparentMask(Size size) {
  Bytes row;
  // A width of 3200 becomes twelve runs of 255 (3060) and one of 140.
  for (int left = size.w; left > 0; left -= 255) {
    row.insert(row.end(), {0, static_cast<uint8_t>(std::min(left, 255))});
  }
  ByteWriter mask;
  // The mask states 0 x 0, as its size follows from the image part, and 0 colours, which go with a
  // full palette of 256 * 4 bytes.
  mask.Append(Join({Bitmap(0, 0, 8, 0), Bytes(1024)}));
  for (int y = 0; y < size.h; ++y) mask.Append(row);
  return mask.GetBytes();
}

// A scrolling background or a battle map may be many screens, but a small file that states far
// more must not take the memory of 16 layers' worth of such pictures.
TEST_F(Pictures, ManyScreensLoadAndAPictureStatingMoreIsDamaged) {
  // Both sizes that load have 7,680,000 pixels; 4096 x 2049 has 8,392,704 and is refused.
  const struct {
    Size size;
    bool loads;
  } cases[] = {{{4 * 800, 4 * 600}, true},
               {{800, 16 * 600}, true},
               {{4096, 2049}, false},
               {{8192, 8192}, false},
               {{65535, 65535}, false}};
  for (const auto& c : cases) {
    const Bytes stream = JpegStating(c.size);
    for (const char type : {'5', '7'}) {
      ASSERT_TRUE(Load(kPackedFile));
      // A mask for 65535 x 65535 would itself take about 34 million bytes, so refused sizes get
      // none. Type '5' needs no mask, so its refusal comes from the size alone.
      const Bytes mask = type == '7' && c.loads ? TransparentMask(c.size) : Bytes{};
      const Bytes file = Join({Header(type, stream.size()), stream, mask});
      EXPECT_EQ(Load(file), c.loads) << c.size << ' ' << type;
      EXPECT_EQ(picture.IsValid(), c.loads) << c.size << ' ' << type;
      if (c.loads) {
        EXPECT_EQ(picture.GetSize(), c.size);
      }
    }
  }
  EXPECT_LT(GetPeakMemory(), kPeakMemoryLimit);
}

TEST_F(Pictures, EveryPictureOfTheSampleLoads) {
  folder.AddSample();
  const std::filesystem::path pictures = folder.GetRoot() + "/dwq";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
    if (entry.path().extension() != ".dwq") continue;
    std::string name = entry.path().lexically_relative(pictures).replace_extension().string();
    std::ranges::replace(name, '/', '\\');
    EXPECT_TRUE(CPicture(name).IsValid()) << name;
    ++count;
  }
  // Keeps the test from passing when the search finds nothing.
  EXPECT_GT(count, 100);
}

TEST_F(Pictures, CapturesTakeWhatIsOnTheScreen) {
  CodedPicture(kScreenSize, 1).PutWhole({}, false);
  picture = RandomPicture({50, 50}, 1, true);
  const Pixel untouched = picture.GetRow(7)[9];
  EXPECT_FALSE(picture.CaptureScreenRect({0, 0, 51, 5}));
  // A size of -1 stands for the picture's own 50 x 50. Column 10 of row 7 takes the screen's 0,
  // 587, while column 9 falls left of the screen and keeps its old pixel.
  ASSERT_TRUE(picture.CaptureScreenRect({-10, 580, -1, -1}));
  EXPECT_EQ(picture.GetRow(7)[9], untouched);
  EXPECT_EQ(picture.GetRow(7)[10], CodedPixel(1, {0, 587}));
  EXPECT_FALSE(picture.HasMask());

  ASSERT_TRUE(Load(kPackedFile));
  ASSERT_TRUE(picture.CaptureScreen());
  EXPECT_EQ(PixelsOf(picture), CopyScreen().pixels);
  EXPECT_EQ(MaskOf(picture).size(), kScreenPixels);
  EXPECT_EQ(picture.GetBounds(), kScreenRect);
  EXPECT_EQ(picture.GetName(), "");
}

TEST_F(Pictures, HitTestGoesByTheMaskOrByAReferencePixel) {
  EXPECT_FALSE(picture.HitTest({0, 0}));
  ASSERT_TRUE(Load(kPackedFile));
  EXPECT_TRUE(picture.HitTest({0, 0}));
  EXPECT_FALSE(picture.HitTest({2, 1}));
  EXPECT_FALSE(picture.HitTest({3, 0}));
  for (const bool keepPalette : {false, true}) {
    // Without a mask, a pixel is hit if it differs from the reference, which is at 0, 0 unless
    // given. Index 2 at 0, 1 equals that one but differs from index 0 at 1, 0.
    ASSERT_TRUE(Load(Join({Header('0'), kIndexed}), keepPalette));
    EXPECT_FALSE(picture.HitTest({0, 1}));
    EXPECT_TRUE(picture.HitTest({0, 1}, {1, 0}));
    EXPECT_FALSE(picture.HitTest({0, 1}, {-5, 9999}));
  }
}

TEST_F(Pictures, CachesHandOutTheSamePictureAgain) {
  // Shared pictures repeat after 200, but -1 is not taken as 199.
  EXPECT_EQ(&GetSharedPicture(200), &GetSharedPicture(0));
  EXPECT_NE(&GetSharedPicture(199), &GetSharedPicture(-1));

  const std::string longName(40, 'n');
  WritePicture(folder, "sys\\" + longName, Image::Filled({2, 2}, 0));
  const CPicture& first = GetSystemPicture(longName);
  EXPECT_TRUE(first.IsValid());
  // Many further names must not move the first picture, or references to it would break.
  for (int i = 0; i < 300; ++i) GetSystemPicture(std::to_string(i));
  EXPECT_EQ(&GetSystemPicture(longName), &first);

  std::vector<std::string> lines;
  platform.onDebugLine = [&](const std::string& line) { lines.push_back(line); };
  // The failure is remembered, so two requests give one pair of lines.
  EXPECT_FALSE(GetSystemPicture("gone").IsValid());
  GetSystemPicture("gone");
  EXPECT_THAT(
      lines, ElementsAre("picture not found: dwq\\sys\\gone.dwq", "Load SystemPicture Error:gone"));
}

TEST_F(Pictures, AMissingPictureIsNamedInADebugLine) {
  const struct {
    std::string name;
    std::string line;
  } cases[] = {
      {"bg\\gone", "picture not found: dwq\\bg\\gone.dwq"},
      {"sys\\", "picture not found: a picture without a name in dwq\\sys\\"},
      // The second byte of ソ is a backslash.
      {Cp932("sys\\ソ"), "picture not found: dwq\\sys\\ソ.dwq"},
  };
  std::vector<std::string> lines;
  platform.onDebugLine = [&](const std::string& line) { lines.push_back(line); };
  for (const auto& c : cases) {
    lines.clear();
    CPicture picture;
    EXPECT_FALSE(picture.Load(c.name));
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_TRUE(lines[0].starts_with(c.line)) << lines[0];
  }
}

TEST_F(Pictures, TheBackingStorePutsTheReservedAreaBackOnce) {
  FillScreenWithNoise(1);
  const Image before = CopyScreen();
  CBackingStore store;
  EXPECT_FALSE(store.Save(3, {}) || store.Reserve(32, {8, 8}) || store.Restore(-1));
  // The smaller request keeps the larger picture, yet Save then covers 16 x 16: from x = -4, the
  // visible part is 12 wide.
  ASSERT_TRUE(store.Reserve(3, {32, 32}) && store.Reserve(3, {16, 16}));
  EXPECT_EQ(store.GetSlotPicture(3)->GetSize(), (Size{32, 32}));

  ASSERT_TRUE(store.Save(3, {-4, 100}));
  FillBox({-4, 100, 16, 16}, {255, 0, 0});
  store.RestoreAll();
  EXPECT_TRUE(ScreenEquals(before));
  EXPECT_EQ(GetUpdateRects().front(), (Rect{0, 100, 12, 16}));
  EXPECT_FALSE(store.Restore(3));

  ASSERT_TRUE(store.Save(3, {}));
  store.ForgetAll();
  EXPECT_FALSE(store.Restore(3));
}

TEST_F(Pictures, ThumbnailsAverageCentredBoxes) {
  // Boxes of 6 x 6 cover 132 * 6 = 792 columns and leave 4 on each side. Those are red, so a box
  // reaching into them would show. Averages of 100 and 255 are expected one lower, as 0x63 and
  // 0xFE.
  FillBox(kScreenRect, {255, 0, 0});
  FillBox({4, 0, 792, 600}, {100, 100, 255});
  EXPECT_EQ(GetThumbnailSize(0), (Size{132, 100}));
  EXPECT_THAT(MakeThumbnail(-1), Each(0x6363FE));

  // Boxes of 7 x 7 cover 784 columns, starting at column 8 and row 0. One black row of seven
  // leaves 6/7 of the first box: 100 gives 85 (0x55) and 255 gives 218 (0xDA).
  FillBox({8, 0, 7, 1}, {0, 0, 0});
  EXPECT_EQ(GetThumbnailSize(7), (Size{112, 85}));
  const std::vector<Pixel> thumbnail = MakeThumbnail(7);
  ASSERT_EQ(thumbnail.size(), 112 * 85);
  EXPECT_EQ(thumbnail[0], 0x5555DA);
  EXPECT_EQ(thumbnail[1], 0x6363FE);
  EXPECT_TRUE(MakeThumbnail(INT32_MAX).empty());
}

}  // namespace
}  // namespace hextale
