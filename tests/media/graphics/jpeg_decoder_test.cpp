/*
 * Checks the JPEG decoder against two references built on libjpeg: its own decoding, which must be
 * close, and a slow pixel-by-pixel version of the decoder's arithmetic, which must match exactly.
 * Streams come from an encoder or are assembled bit by bit from marker segments. The helpers turn
 * a result into a plain list of pixels, empty when a stream was not decoded whole. Further tests
 * cut, alter and damage sound streams to pin down what is refused, what is kept and that decoding
 * returns.
 */
#include "media/graphics/jpeg_decoder.h"

#include <hwy/targets.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

// Needs the declarations of <cstdio>.
#include <jpeglib.h>

#include "support/graphics_test.h"

namespace hextale {
namespace {

/// A stream whose header libjpeg has read.
struct Libjpeg : jpeg_decompress_struct {
  explicit Libjpeg(ByteView stream) : jpeg_decompress_struct{} {
    // The error handler must be in place before the struct is created, since creation reports
    // failures through it. It points into this object, which therefore must not be copied or
    // moved.
    err = jpeg_std_error(&errors);
    jpeg_create_decompress(this);
    // libjpeg reads from the caller's memory without copying it, so the stream has to outlive this
    // object.
    jpeg_mem_src(this, stream.data(), stream.size());
    jpeg_read_header(this, TRUE);
  }
  ~Libjpeg() { jpeg_destroy_decompress(this); }

  jpeg_error_mgr errors;
};

std::vector<Pixel> DecodeWithLibjpeg(ByteView stream) {
  Libjpeg jpeg(stream);
  // Puts blue into the lowest byte, the layout of Pixel on a little-endian machine. Output
  // settings count only if made after the header is read and before decompression starts.
  jpeg.out_color_space = JCS_EXT_BGRX;
  // Repeats chroma samples instead of smoothing between them, as DecodePlainly() does too.
  jpeg.do_fancy_upsampling = FALSE;
  jpeg_start_decompress(&jpeg);
  std::vector<Pixel> pixels(jpeg.output_width * jpeg.output_height);
  while (jpeg.output_scanline < jpeg.output_height) {
    auto* row = reinterpret_cast<JSAMPROW>(&pixels[jpeg.output_scanline * jpeg.output_width]);
    // libjpeg advances output_scanline itself, which ends the loop.
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  return pixels;
}

/// The fast inverse transform of eight values that lie `step` apart.
void TransformLine(int* v, int step) {
  const auto at = [&](int i) -> int& { return v[i * step]; };
  // Factors are in units of 1/16384, so 23170 stands for the square root of 2: times(100, 23170)
  // is 141. The product is formed in 64 bits, and the shift rounds negative values down.
  const auto times = [](int x, int factor) { return int(int64_t{4} * x * factor >> 16); };
  // All eight inputs are read into locals before the loop at the end overwrites them in place.
  const int a = at(0) + at(4), b = at(0) - at(4);
  const int c = at(2) + at(6), d = times(at(2) - at(6), 23170) - c;
  const int p = at(5) + at(3), q = at(5) - at(3), r = at(1) + at(7), s = at(1) - at(7);
  const int even[] = {a + c, b + d, b - d, a - c};
  // Each odd term uses the one before it, so their order is fixed.
  int odd[4] = {r + p};
  odd[1] = times(2 * q, -21407) + times(q + s, 30274) - odd[0];
  odd[2] = times(r - p, 23170) - odd[1];
  odd[3] = times(q + s, 30274) - times(s, 17990) - odd[2];
  // Even and odd parts combine to mirrored outputs: their sum goes to i, their difference to 7 -
  // i.
  for (int i = 0; i < 4; ++i) {
    at(i) = even[i] + odd[i];
    at(7 - i) = even[i] - odd[i];
  }
}

/// The samples of a block, around 0.
std::array<int, 64> TransformBlock(const JBLOCK coefficients, const JQUANT_TBL& quantizers) {
  // Scale factors that the fast transform expects to find already multiplied into its input.
  const auto s = [](int k) { return k == 0 ? 1 : std::sqrt(2) * std::cos(k * M_PI / 16); };
  std::array<int, 64> v;
  for (int i = 0; i < 64; ++i) {
    const double scale = std::round(16384 * s(i / 8) * s(i % 8));
    // Rounds the scaled coefficient to a quarter before it meets the quantiser; changing that
    // order changes the result. A DC coefficient of 5 with quantiser 8 becomes 20 * 8 = 160, and
    // the final (160 + 16) >> 5 gives samples of 5.
    v[i] = int(std::floor(16 * coefficients[i] * scale / 65536 + 0.5)) * quantizers.quantval[i];
  }
  // Columns go before rows. The products are rounded, so the other order could give different
  // samples.
  for (int x = 0; x < 8; ++x) TransformLine(&v[x], 8);
  for (int y = 0; y < 8; ++y) TransformLine(&v[8 * y], 1);
  for (int& sample : v) sample = (sample + 16) >> 5;
  return v;
}

/// Our arithmetic pixel by pixel, on the coefficients as libjpeg reads them.
std::vector<Pixel> DecodePlainly(ByteView stream) {
  Libjpeg jpeg(stream);
  // The coefficient arrays belong to `jpeg` and vanish with it.
  jvirt_barray_ptr* planes = jpeg_read_coefficients(&jpeg);
  // Transforms a whole block for a single sample, which is slow but leaves no state to get wrong.
  // Chroma positions are scaled down: with 2 x 2 sampling, x = 17 becomes 8, the first column of
  // the second block.
  const auto sample = [&](int plane, int x, int y) {
    const jpeg_component_info& info = jpeg.comp_info[plane];
    x = x * info.h_samp_factor / jpeg.max_h_samp_factor;
    y = y * info.v_samp_factor / jpeg.max_v_samp_factor;
    const JBLOCKARRAY row = jpeg.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&jpeg),
                                                         planes[plane], y / 8, 1, FALSE);
    return TransformBlock(row[0][x / 8], *info.quant_table)[y % 8 * 8 + x % 8];
  };
  const auto limit = [](int level) { return std::clamp(level, 0, 255); };
  std::vector<Pixel> pixels;
  for (int y = 0; y < int(jpeg.image_height); ++y) {
    for (int x = 0; x < int(jpeg.image_width); ++x) {
      const int luma = sample(0, x, y) + 128;
      // Multiplied by 4 so that a shift by 16 divides by 16384: 22970 is then 1.402. Each product
      // is rounded down separately, which the exact comparison relies on.
      const int cb = 4 * sample(1, x, y);
      const int cr = 4 * sample(2, x, y);
      pixels.push_back(ToPixel({limit(luma + (cr * 22970 >> 16)),
                                limit(luma + (cr * -11699 >> 16) + (cb * -5637 >> 16)),
                                limit(luma + (cb * 29032 >> 16))}));
    }
  }
  return pixels;
}

std::vector<Pixel> PixelsOf(const CPicture& picture) {
  // The row after the last marks the end, which takes the rows to lie without gaps.
  return {picture.GetPixels(), picture.GetRow(picture.GetHeight())};
}

/// None unless the whole stream decodes.
std::vector<Pixel> Decode(ByteView stream, CJpegDecoder& decoder) {
  CPicture picture;
  if (decoder.Decode(stream, picture) != JpegResult::kDecoded) return {};
  return PixelsOf(picture);
}

std::vector<Pixel> Decode(ByteView stream) {
  // A new decoder holds no tables from an earlier stream.
  CJpegDecoder decoder;
  return Decode(stream, decoder);
}

Image Stripes(Size size, Pixel even, Pixel odd) {
  Image image = Image::Filled(size, even);
  // Colours alternate by index, not by column. An even width gives vertical stripes; an odd one,
  // such as 33, shifts them by one in each row and gives a checkerboard.
  for (size_t i = 1; i < image.pixels.size(); i += 2) image.pixels[i] = odd;
  return image;
}

std::string Segment(char marker, const std::string& contents) {
  // A segment's length counts its own two bytes but not the marker.
  const size_t length = contents.size() + 2;
  return std::string{'\xFF', marker, char(length >> 8), char(length)} + contents;
}

/// Codes of two bits: 00, 01 and 10.
std::string HuffmanTable(char classAndId, const std::string& threeSymbols) {
  // The 16 counts say how many codes have each length: none of one bit, three of two bits, none
  // longer. The bits 11 are thus no code at all.
  return std::string{classAndId, 0, 3} + std::string(14, 0) + threeSymbols;
}

/// Tables in which every quantiser is 8, so that a DC coefficient is its block's level.
std::string HandWrittenTables() {
  // The high half of 0x12 asks for 16-bit quantisers, stored high byte first; the low half makes
  // this table 2, which the picture's header names for its three components.
  std::string wideQuantizers = "\x12";
  for (int i = 0; i < 64; ++i) wideQuantizers += {0, 8};
  // DC symbols give the number of value bits that follow. The AC symbols are the end of the block,
  // sixteen zeros, and fifteen zeros followed by a value of one bit.
  const std::string dc{0, 3, 7};
  const std::string ac{0, '\xF0', '\xF1'};
  return Segment('\xDB', wideQuantizers) +
         Segment('\xC4', HuffmanTable(0, dc) + HuffmanTable(1, dc) + HuffmanTable(16, ac) +
                             HuffmanTable(17, ac));
}

/// A picture of one row, a tile for every eight pixels, with its scan written in 0s and 1s.
std::string HandWrittenPicture(char width, std::string bits) {
  std::erase(bits, ' ');
  // Fills the last byte with 1s, as the standard does. No zero is stuffed after a byte of 0xFF, so
  // the given bits must not form one.
  bits.resize((bits.size() + 7) / 8 * 8, '1');
  // The comment segment contains the bytes of an end marker, so a decoder that searched for
  // markers instead of skipping by length would stop here.
  std::string stream = Segment('\xFE', "\xFF\xD9") +
                       Segment('\xC0', {8, 0, 1, 0, width, 3, 1, 0x11, 2, 2, 0x11, 2, 3, 0x11, 2}) +
                       Segment('\xDA', {3, 1, 0, 2, 0, 3, 0, 0, 63, 0});
  for (size_t i = 0; i < bits.size(); i += 8)
    stream += char(std::stoi(bits.substr(i, 8), nullptr, 2));
  return stream + "\xFF\xD9";
}

int WorstDifference(const std::vector<Pixel>& ours, const std::vector<Pixel>& theirs) {
  // The largest difference there is, so a refused stream fails the comparison.
  if (ours.size() != theirs.size()) return 255;
  int worst = 0;
  for (size_t i = 0; i < ours.size(); ++i) {
    const Rgb a = ToRgb(ours[i]);
    const Rgb b = ToRgb(theirs[i]);
    worst = std::max({worst, abs(a.r - b.r), abs(a.g - b.g), abs(a.b - b.b)});
  }
  return worst;
}

TEST(JpegDecoder, IsCloseToLibjpegAndTheSameOnEveryTarget) {
  // Coefficients are rounded before they are dequantised, which costs the finest detail of coarsely
  // quantised noise. So noise is compared with libjpeg at the best quality only.
  const struct {
    Image image;
    int quality;
    int restartInterval;
  } cases[] = {
      {RandomImage({17, 9}, 1), 100, 0},       {RandomImage({64, 47}, 2), 100, 4},
      {RandomImage({1, 1}, 3), 50, 0},         {CodedImage({50, 33}, 5), 75, 1},
      {Stripes({32, 16}, 0, 0xFFFFFF), 75, 0}, {Stripes({33, 16}, 0xFF0000, 0x00FFFF), 95, 2}};
  for (const auto& c : cases) {
    for (const auto sampling : {JpegSampling::k1x1, JpegSampling::k2x1, JpegSampling::k2x2}) {
      SCOPED_TRACE(testing::Message() << c.image.size << ", sampling " << int(sampling));
      const Bytes stream = EncodeJpeg(c.image, {c.quality, sampling, c.restartInterval});
      const std::vector<Pixel> ours = Decode(stream);
      EXPECT_LE(WorstDifference(ours, DecodeWithLibjpeg(stream)), 8);

      for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        // Each instruction set must give the same pixels as the unrestricted run, not merely close
        // ones.
        hwy::SetSupportedTargetsForTest(target);
        EXPECT_TRUE(Decode(stream) == ours) << hwy::TargetName(target);
      }
      hwy::SetSupportedTargetsForTest(0);
    }
  }
}

TEST(JpegDecoder, FollowsItsArithmeticExactlyAtAnyQuality) {
  for (const int quality : {5, 50, 75, 95, 100}) {
    for (const auto sampling : {JpegSampling::k1x1, JpegSampling::k2x1, JpegSampling::k2x2}) {
      // 27 by 19 leaves partial tiles at the right and bottom edges in all three samplings.
      const Bytes stream = EncodeJpeg(RandomImage({27, 19}, quality), {quality, sampling});
      EXPECT_EQ(WorstDifference(Decode(stream), DecodePlainly(stream)), 0)
          << "quality " << quality << ", sampling " << int(sampling);
    }
  }
}

TEST(JpegDecoder, DecodesHandWrittenBitsAndKeepsItsTables) {
  // Width 25 makes four tiles. In the first, 01 announces three bits and 010 means 2 - 7 = -5. The
  // second adds 0 to that DC level, then runs 48 + 15 zeros past the last coefficient, which must
  // do no harm. The third adds 5 and returns to 0. In the last, 1000000 is +64 and 0111111 is 63 -
  // 127 = -64.
  const std::string picture = HandWrittenPicture(
      25,
      "01 010 01 00            00 00          00 00 "           // Y -5, and sixteen zeros.
      "00 01 01 01 10 1        00 00          00 00 "           // A run past the block's end.
      "01 101 00               00 00          00 00 "           // Y +5.
      "00 00                   10 1000000 00  10 0111111 00");  // Cb +64, Cr -64.
  CJpegDecoder decoder;
  // Without tables the picture can't be decoded. The same bytes decode further down because the
  // decoder has kept the tables of an earlier stream.
  EXPECT_TRUE(Decode(AsBytes(picture), decoder).empty());

  // Level -5 gives 128 - 5 = 0x7B for two tiles, and the third is back at 0x80.
  std::vector<Pixel> expected(16, 0x7B7B7B);
  expected.resize(24, 0x808080);
  // The products round down: for Cr -64, 4 * -64 * 22970 >> 16 is -90, and the green share of Cb
  // +64 is -23, not -22.
  expected.push_back(ToPixel({128 - 90, 128 + 45 - 23, 128 + 113}));
  EXPECT_EQ(Decode(AsBytes(HandWrittenTables() + picture), decoder), expected);
  EXPECT_EQ(Decode(AsBytes(picture), decoder), expected);
  // The bits 11 match no code, so the scan breaks off.
  EXPECT_TRUE(Decode(AsBytes(HandWrittenPicture(1, "00 11 0000 0000")), decoder).empty());
}

TEST(JpegDecoder, RefusesStreamsOutsideItsSubset) {
  const Bytes sound = EncodeJpeg(RandomImage({16, 16}, 1));
  const struct {
    const char* what;
    const char* marker;
    int offset;
    uint8_t value;
  } cases[] = {{"progressive", "\xFF\xC0", 1, 0xC2},      {"12 bits", "\xFF\xC0", 4, 12},
               {"no height", "\xFF\xC0", 6, 0},           {"grey", "\xFF\xC0", 9, 1},
               {"1 x 2 luma", "\xFF\xC0", 11, 0x12},      {"4 x 1 luma", "\xFF\xC0", 11, 0x41},
               {"quantiser 4", "\xFF\xC0", 12, 4},        {"2 x 1 chroma", "\xFF\xC0", 14, 0x21},
               {"Huffman table 2", "\xFF\xC4", 4, 2},     {"no scan", "\xFF\xDA", 1, 0xD9},
               {"one of several scans", "\xFF\xDA", 4, 1}};
  for (const auto& c : cases) {
    Bytes stream = sound;
    // Offsets count from the 0xFF of the first such marker. In the frame header, 4 is the
    // precision, 6 the low byte of the height, 9 the number of components, and 11 and 12 the first
    // one's sampling and quantiser table.
    stream[AsText(sound).find(c.marker) + c.offset] = c.value;
    EXPECT_TRUE(Decode(stream).empty()) << c.what;
  }
}

TEST(JpegDecoder, AScanThatBreaksOffKeepsTheTilesBeforeTheBreakAndBlackensTheRest) {
  const Size size{40, 20};
  const struct {
    JpegOptions options;
    Size tile;
  } cases[] = {{{50, JpegSampling::k2x1, 0}, {16, 8}}, {{50, JpegSampling::k2x2, 2}, {16, 16}}};
  for (const auto& [options, tile] : cases) {
    const Bytes sound = EncodeJpeg(RandomImage(size, 3), options);
    CJpegDecoder decoder;
    CPicture picture;
    ASSERT_EQ(decoder.Decode(sound, picture), JpegResult::kDecoded);
    const std::vector<Pixel> whole = PixelsOf(picture);
    const int tilesAcross = (size.w + tile.w - 1) / tile.w;
    // Number of the tile that holds pixel i, counted row by row. With 16 by 8 tiles, three across,
    // pixel 420 is row 10, column 20, hence tile 1 * 3 + 1 = 4.
    const auto tileOf = [&](size_t i) {
      return int(i / size.w) / tile.h * tilesAcross + int(i % size.w) / tile.w;
    };
    // The marker and a scan header for three components take 14 bytes. A stream cut before that
    // has no scan to salvage and is refused.
    const size_t scanData = AsText(sound).find("\xFF\xDA") + 14;

    int tilesBefore = 0;
    for (size_t length = 0; length < sound.size(); ++length) {
      // The picture still holds a whole decode, which must not show through.
      ASSERT_EQ(decoder.Decode(sound, picture), JpegResult::kDecoded);
      const JpegResult result = decoder.Decode(ByteView(sound).first(length), picture);
      if (length < scanData) {
        EXPECT_EQ(result, JpegResult::kRefused) << length;
        continue;
      }
      const std::vector<Pixel> pixels = PixelsOf(picture);
      const size_t firstChange = std::ranges::mismatch(pixels, whole).in1 - pixels.begin();
      // A cut near the end may cost no pixel; then the picture must equal the whole one.
      if (result == JpegResult::kDecoded) {
        EXPECT_EQ(firstChange, pixels.size()) << length;
        continue;
      }
      ASSERT_EQ(result, JpegResult::kCutShort) << length;
      ASSERT_LT(firstChange, pixels.size()) << length;
      // Tiles from the break on are black, so the first pixel that differs tells how many tiles
      // survived. A longer stream may not save fewer.
      const int tiles = tileOf(firstChange);
      EXPECT_GE(tiles, tilesBefore) << length;
      tilesBefore = tiles;
      for (size_t i = 0; i < pixels.size(); ++i) {
        ASSERT_EQ(pixels[i], tileOf(i) < tiles ? whole[i] : 0) << length << " " << i;
      }
    }
    // Makes sure that some cuts fell in the middle of the picture, or the checks above would prove
    // little.
    EXPECT_GT(tilesBefore, 1);
  }
}

TEST(JpegDecoder, SurvivesDamage) {
  const Bytes sound = EncodeJpeg(RandomImage({20, 20}, 1), {50, JpegSampling::k2x2, 2});
  for (size_t length = 0; length < sound.size() - 2; length += 3) {
    EXPECT_TRUE(Decode(Bytes(sound.begin(), sound.begin() + length)).empty()) << length;
  }
  // The default seed makes the 400 damaged streams the same on each run.
  std::minstd_rand random;
  for (int round = 0; round < 400; ++round) {
    Bytes stream = sound;
    const size_t position = random() % stream.size();
    stream[position] = random();
    // The result is ignored, since a changed byte may still decode. What counts is that the call
    // returns.
    Decode(stream);
  }
}

}  // namespace
}  // namespace hextale
