/*
 * Follows text from single glyphs to pixels on the screen. Glyphs come from an outline face or
 * from a bitmap font file, a `LineRenderer` sets them side by side in its work picture, and a
 * `CTextPrinter` puts lines on the screen through a `CFont`. Most expectations are read back from
 * the mask, the screen or the update rectangles. The icon sheet and the font file are written to
 * the test folder before the objects that use them are made. The last test drives the cache of
 * rendered lines by itself.
 */
#include "media/text/text_printer.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <random>
#include <set>

#include "authoring/bitmap_font_builder.h"
#include "media/text/bitmap_font.h"
#include "media/text/font.h"
#include "media/text/line_renderer.h"
#include "media/text/text_cache.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

constexpr uint16_t kFullWidthA = 0x8260;
// 漢 in CP932. Its many strokes give edges with partial coverage.
constexpr uint16_t kKanji = 0x8ABF;

class TextPrinterTest : public GraphicsTest {
 protected:
  /// Gives the screen after `draw` and clears it.
  template <typename Draw>
  Image Drawn(Draw draw) {
    draw();
    // The copy is taken before the screen is cleared, so that a later drawing does not blend with
    // this one.
    const Image image = CopyScreen();
    std::fill_n(GetScreenBuffer(), kScreenPixels, 0);
    return image;
  }

  /// Icon 1 is solid and icon 2 has only its first column.
  void WriteIcons() {
    Image sheet = Image::Filled({100, 48}, 0);
    // An icon is 50 pixels wide on the sheet, so 51 pixels cover the whole of icon 1 and one
    // column of icon 2.
    for (int y = 0; y < 48; ++y) std::fill_n(&sheet.At(0, y), 51, 0x010101);
    WritePicture(folder, "sys\\spfont24", sheet);
  }

  /// Its only glyph is a solid 'A'.
  void WriteBlockFont(int size) {
    BitmapFontBuilder builder(size, 2);
    // The builder takes one byte of coverage for each pixel, here all full.
    builder.SetGlyph(kFullWidthA, Bytes(size * size, 255));
    folder.Write("plm\\block.mft", builder.Build());
  }
};

TEST(GlyphRasterizer, DrawsInsideFixedCellsAndFallsBackToAJapaneseFace) {
  GlyphRasterizer gothic;
  // At height 48 a full-width character advances by 48 and a half-width one by 24, whatever its
  // shape. The ink may pass its cell by one pixel on each side.
  for (const auto& [text, advance] : {std::pair{"漢", 48}, {"Ｗ", 48}, {"g", 24}, {"ｱ", 24}}) {
    const Glyph& glyph = gothic.GetGlyph(Cp932(text), 48);
    EXPECT_EQ(glyph.advance, advance) << text;
    EXPECT_GT(std::ranges::count(glyph.ink, 1), 100) << text;
    EXPECT_TRUE((Rect{-1, -1, advance + 2, 50}.Contains(glyph.box))) << text << glyph.box;
  }
  // A code without a character gives a glyph with no ink.
  EXPECT_TRUE(gothic.GetGlyph("\x85\x40", 48).ink.empty());

  // The ink is copied, since the rasterizer that made it is gone at the end of the statement.
  const Bytes mincho = GlyphRasterizer(MinchoFaceName()).GetGlyph(Cp932("漢"), 48).ink;
  EXPECT_NE(mincho, gothic.GetGlyph(Cp932("漢"), 48).ink);
  // One face does not exist and the other has no Japanese glyphs. Both must lead to the second
  // face given, not to some other one.
  for (const char* face : {"No Such Face", "DejaVu Sans"}) {
    EXPECT_EQ(GlyphRasterizer(face, MinchoFaceName()).GetGlyph(Cp932("漢"), 48).ink, mincho)
        << face;
  }
}

TEST_F(TextPrinterTest, GlyphsHaveFiveCoverageStepsInAnyColor) {
  LineRenderer renderer(GothicFaceName(), GothicFaceName());
  for (const Pixel color : {0x505050, 0x000000, 0x123456}) {
    // The width is the cell and the spacing, 24 + 3 = 27.
    ASSERT_EQ(renderer.Render({{{kKanji, color}}, 3}, 24), (Size{27, 24}));
    const CPicture& line = renderer.GetWorkPicture();
    std::set<int> steps;
    for (int i = 0; i < 27 * 24; ++i) {
      const int coverage = line.GetMaskRow(i / 27)[i % 27];
      steps.insert(coverage);
      // The colour stays pure under partial coverage, because the mask alone carries the edge.
      // That is also why black text works: its colour, 0, does not mean empty.
      ASSERT_TRUE(coverage == 0 || line.GetRow(i / 27)[i % 27] == color);
    }
    // A glyph is drawn at double size and reduced, so a pixel has 0 to 4 inked quarters: 0, 64,
    // 128, 192, and 255 in place of 256.
    EXPECT_EQ(steps, (std::set{0, 64, 128, 192, 255}));
  }
}

TEST_F(TextPrinterTest, ShadowLiesOnePixelRightAndDownInBlueGreenRed) {
  LineRenderer renderer(GothicFaceName(), GothicFaceName());
  renderer.Render({{{kKanji, 0xFFFFFF}}}, 24);
  const CPicture& line = renderer.GetWorkPicture();
  // `line` refers to the work picture, which the next `Render` overwrites, so the mask without a
  // shadow is saved first. Its rows lie `kScreenWidth` apart, whatever the width of the line.
  const Bytes plain(line.GetMask(), line.GetMaskRow(24));
  renderer.Render({{{kKanji, 0xFFFFFF}}, 0, 0x0000FF}, 24);
  // Row 0 and column 0 are left out, having no neighbour above and to the left to cast a shadow.
  for (int y = 1; y < 24; ++y) {
    for (int x = 1; x < 24; ++x) {
      const int text = plain[y * kScreenWidth + x];
      const int shadow = plain[(y - 1) * kScreenWidth + x - 1];
      // Text wins wherever it has any coverage, even at a faint edge; the shadow does not add to
      // it.
      ASSERT_EQ(line.GetMaskRow(y)[x], text ? text : shadow);
      // The shadow colour has red in its low byte, so 0x0000FF is read back as the pixel 0xFF0000.
      ASSERT_TRUE(text + shadow == 0 || line.GetRow(y)[x] == (text ? 0xFFFFFFu : 0xFF0000u));
    }
  }
}

TEST_F(TextPrinterTest, IconsAreScaledAndTakeTheTextColor) {
  WriteIcons();
  LineRenderer renderer(GothicFaceName(), GothicFaceName());
  const CPicture& line = renderer.GetWorkPicture();
  for (const int size : {12, 24}) {
    renderer.Render({{{IconCode(1), 0xFF8000}, {IconCode(2), 1}, {IconCode(3), 1}}, 4}, size);
    // One row of three cells. At size 24 a cell is 28 wide: bytes 0 to 24 are the solid icon, byte
    // 28 is the column of icon 2 at half coverage, and the third cell stays empty, as the sheet
    // has no icon 3.
    Bytes expected(3 * (size + 4));
    std::fill_n(expected.begin(), size + 1, 255);
    expected[size + 4] = 128;
    EXPECT_EQ(Bytes(line.GetMaskRow(size - 1), line.GetMaskRow(size - 1) + expected.size()),
              expected);
    EXPECT_EQ(line.GetRow(0)[0], 0xFF8000u);
  }
}

TEST_F(TextPrinterTest, BitmapFontServesItsSizeWithColorsAndIcons) {
  WriteIcons();
  WriteBlockFont(10);
  CFont font;
  font.AttachBitmapFont("block");
  const CTextPrinter printer(font);
  // Cells are 10 + 2 wide, so they start at x = 100, 112 and 124, and the second line starts at y
  // = 64. The red set in the first line still holds there. "B" has no glyph in the font but keeps
  // its cell, which puts the second "A" at x = 112.
  printer.Print({100, 50}, Cp932("A#赤A…\nBA"), {10, {40, -1, -1}, 2, kDefaultLineFeed, 0x00FF00});

  const struct {
    Point at;
    Pixel color;
  } probes[] = {{{100, 50}, 0x282828}, {{109, 59}, 0x282828}, {{111, 55}, 0},
                {{112, 50}, 0xFF0000}, {{128, 55}, 0xFF0000}, {{105, 68}, 0},
                {{112, 63}, 0},        {{112, 64}, 0xFF0000}};
  for (const auto& probe : probes) {
    const Rgb got = ToRgb(ScreenPixel(probe.at));
    const Rgb want = ToRgb(probe.color);
    // Blending may be off by a step or so in a channel, hence a small total difference instead of
    // equality.
    EXPECT_LE(abs(got.r - want.r) + abs(got.g - want.g) + abs(got.b - want.b), 3) << probe.at;
  }
  // The rectangle covers two cells with their spacing, 2 * 12 = 24.
  EXPECT_EQ(GetUpdateRects().back(), (Rect{100, 64, 24, 10}));

  // The bitmap font serves size 10 alone. At 11 its solid glyph would have filled this pixel.
  printer.Print({0, 0}, "A", {.size = 11});
  EXPECT_EQ(ScreenPixel({0, 0}), 0u);
}

TEST_F(TextPrinterTest, TheLastGlyphOfATightLineIsWhole) {
  WriteIcons();
  WriteBlockFont(10);
  CFont font;
  font.AttachBitmapFont("block");
  const CTextPrinter printer(font);
  // The solid icon is a pixel wider than its cell, and the bitmap glyph fills its own.
  const TextStyle tight{.size = 24, .spacing = -8};
  // With size 24 and spacing -8 the cells start 16 apart. The last cell of the text keeps its full
  // 24, so two give 16 + 24 = 40. Showing one of two gives 16, since that one is not the last of
  // its line. With spacing 2 the width is 26, and the icon inks 25 of it.
  const struct {
    const char* text;
    TextStyle style;
    int shownCells, width, inked;
  } cases[] = {{"…", tight, 1, 24, 24},
               {"……", tight, 2, 40, 40},
               {"……", tight, 1, 16, 16},
               {"AA", {.size = 10, .spacing = -4}, 2, 16, 16},
               {"…", {.size = 24, .spacing = 2}, 1, 26, 25}};
  for (const auto& c : cases) {
    BeginUpdateFrame();
    const Image drawn =
        Drawn([&] { printer.PrintPartial(0, c.shownCells, {}, Cp932(c.text), c.style); });
    EXPECT_EQ(GetUpdateRects().back(), (Rect{0, 0, c.width, c.style.size})) << c.text;
    // Two columns past the width are checked as well, so ink that spills over the update rectangle
    // is caught.
    for (int x = 0; x < c.width + 2; ++x) {
      ASSERT_EQ(drawn.At(x, c.style.size / 2) != 0, x < c.inked) << c.text << " at " << x;
    }
  }
}

TEST_F(TextPrinterTest, TypingAndClippingAddUpToTheWholeText) {
  CFont font;
  const CTextPrinter printer(font);
  const std::string text = Cp932("長い一行目です\nab#青漢字!");
  const TextStyle style{.size = 20, .spacing = 1, .shadowColor = 0x404040};
  const Image whole = Drawn([&] { printer.Print({5, 7}, text, style); });
  // The screen is clear again here, so this proves that something was drawn; otherwise the
  // comparisons below could pass on blank images.
  ASSERT_NE(whole.pixels, CopyScreen().pixels);

  // The cells are counted through both lines: the first has 7 and the second 5.
  const auto left = [&](int first, int count) {
    // `left` is the total less the end of the range: 12 - 3 = 9, 12 - 8 = 4, and 12 - 17 = -5 when
    // more is asked for than there is.
    const CTextPrinter::Partial partial = printer.PrintPartial(first, count, {5, 7}, text, style);
    EXPECT_EQ(partial.lastLineCells, 5);
    return partial.left;
  };
  EXPECT_TRUE(whole.pixels == Drawn([&] {
                                EXPECT_EQ(left(0, 3), 9);
                                EXPECT_EQ(left(3, 5), 4);
                                EXPECT_EQ(left(8, 9), -5);
                              }).pixels);
  EXPECT_TRUE(Drawn([&] {
                printer.Print({5, 7}, Cp932("長い一行目です"), style);
              }).pixels == Drawn([&] { EXPECT_EQ(left(0, 7), 5); }).pixels);
  // The first clip starts at -3 and is 11 long, so it ends at 8, where the second begins. An
  // overlap would blend soft edges twice and a gap would lose a strip.
  EXPECT_TRUE(whole.pixels == Drawn([&] {
                                printer.PrintClipped(-3, 11, {5, 7}, text, style);
                                printer.PrintClipped(8, 100, {5, 7}, text, style);
                              }).pixels);
}

TEST_F(TextPrinterTest, ChangedNamesAndLongTextsShow) {
  CFont font;
  const auto printed = [&](const std::string& utf8) {
    return Drawn([&] { CTextPrinter(font).Print({}, Cp932(utf8)); }).pixels;
  };
  const auto before = printed("#名");
  // The same font has already printed the old name, so a line kept from then must not be shown for
  // the new one.
  font.GetSubstitutions().givenName.Set(Cp932("遼"));
  EXPECT_TRUE(printed("#名") != before && printed("#名") == printed("遼"));
  // Cells past the 33rd leave no trace on the screen.
  EXPECT_TRUE(printed(std::string(300, 'x')) == printed(std::string(33, 'x')));
}

TEST_F(TextPrinterTest, TakesAnyNumbers) {
  WriteIcons();
  WriteBlockFont(1);
  CFont font;
  font.AttachBitmapFont("block");
  // Each pair of these goes in as counts, positions and style numbers. The loop passes by getting
  // through without a crash.
  const int extremes[] = {INT_MIN, -64, -1, 0, 1, 65, INT_MAX};
  for (const int a : extremes) {
    for (const int b : extremes) {
      CTextPrinter(font).PrintPartial(0, a, {a, b}, Cp932("A…\nA"), {a, {}, b, a, b});
      CTextPrinter(font).PrintClipped(a, b, {}, "AA", {a, {}, b});
    }
  }
  font.BeginText(99);
  // The text begun with 99 is still open, so this size is ignored. The line comes out at 64, to
  // which 99 was cut.
  font.BeginText(10);
  EXPECT_EQ(font.RenderLine({{{kKanji, 0}}}), (Size{64, 64}));
  font.EndText();
  // Without an open text there is no size to render at, and the result is empty.
  EXPECT_EQ(font.RenderLine({{{kFullWidthA, 7}}}), Size{});
}

TEST_F(TextPrinterTest, BitmapFontUnpacksEachDepthAndRefusesDamage) {
  const auto file = [](const char* size, char bits, size_t glyphBytes) {
    // The header is 41 + 3 + 13 + 1 + 6 = 64 bytes. Two glyphs follow: number 0 is blank, and
    // number 1, for code 0x8140, has 0xE4 as its second byte.
    std::string bytes = std::string(41, ' ') + size + std::string(13, ' ') + bits + "      ";
    return bytes + std::string(glyphBytes + 1, 0) + '\xE4' + std::string(glyphBytes - 2, 0);
  };
  const struct {
    std::string file;
    Bytes secondColumn;
  } cases[] = {{file("004", '8', 64), {0xE4, 0, 0, 0}},
               {file("004", '4', 32), {0x44, 0xEE, 0, 0}},
               {file("004", '2', 16), {0, 0x55, 0xAA, 0xFF}}};
  // The pixels in a byte lie below one another and start at the low bits. At 4 bits 0xE4 gives 4
  // and then E, widened to 0x44 and 0xEE; at 2 bits it gives 0, 1, 2, 3, widened to 0, 0x55, 0xAA,
  // 0xFF.
  for (const auto& c : cases) {
    folder.Write("plm\\f.mft", AsBytes(c.file));
    CBitmapFont font("f");
    const ByteView glyph = font.GetGlyph(0x8140);
    ASSERT_EQ(glyph.size(), 16u);
    EXPECT_EQ((Bytes{glyph[1], glyph[5], glyph[9], glyph[13]}), c.secondColumn);
    // The first code lies past the end of the file, the second has no valid lead byte and the
    // third no valid trail byte. Each gives a blank glyph of full size.
    for (const uint16_t code : {0x8141, 0xA140, 0x8120})
      EXPECT_EQ(std::ranges::count(font.GetGlyph(code), 0), 16);
  }
  // A lead byte has 192 numbers, counted from 1: 0x9F is 30 after 0x81, and 0xFC - 0x40 + 1 = 189.
  // Lead bytes 0xA0 to 0xDF are skipped, so 0xE0 follows as 31: 31 * 192 + 1 = 5953.
  EXPECT_EQ(BitmapGlyphNumber(0x9FFC), 30 * 192 + 189);
  EXPECT_EQ(BitmapGlyphNumber(0xE040), 5953);

  // In turn: no size, a size that is not a number, an unknown depth, glyph data that is not a
  // whole number of glyphs, and less than a header. A refused font has size 0.
  for (const std::string& damaged :
       {file("000", '8', 64), file("0x4", '8', 64), file("004", '3', 64), file("004", '8', 63),
        std::string("short")}) {
    folder.Write("plm\\f.mft", AsBytes(damaged));
    EXPECT_EQ(CBitmapFont("f").GetSize(), 0);
  }
}

// A font is read a glyph at a time as it is drawn, so one of any size costs no memory.
TEST_F(TextPrinterTest, BitmapFontIsReadAGlyphAtATime) {
  constexpr int64_t kHeaderBytes = 64;
  constexpr int64_t kGlyphBytes = 64;
  const std::string header = std::string(41, ' ') + "004" + std::string(13, ' ') + "8      ";
  folder.Write("plm\\f.mft", AsBytes(header + std::string(kGlyphBytes + 1, 0) + '\xE4'));
  const int64_t glyphs = (kSwollenFileSize - kHeaderBytes) / kGlyphBytes;
  // Growing the file fills it with zeros, and the length is cut to whole glyphs so that the font
  // is accepted.
  std::filesystem::resize_file(folder.PathOf("plm\\f.mft"), kHeaderBytes + glyphs * kGlyphBytes);
  CBitmapFont font("f");
  EXPECT_EQ(font.GetGlyph(0x8140)[1], 0xE4);
  EXPECT_EQ(std::ranges::count(font.GetGlyph(0xEFFC), 0), 16);
  // Now its glyphs are not whole.
  std::filesystem::resize_file(folder.PathOf("plm\\f.mft"), kSwollenFileSize);
  EXPECT_EQ(CBitmapFont("f").GetSize(), 0);
  EXPECT_LT(GetPeakMemory(), kPeakMemoryLimit);
}

TEST(TextCache, KeepsRecentLinesIntactAsTheRingWraps) {
  CTextCache cache;
  CPicture rendered({1, kMaxFontSize}, true);
  // The default seed gives the same heights in every run.
  std::minstd_rand random;
  std::vector<int> heights;
  const auto lineOf = [](Pixel id) { return TextLine{{{kKanji, id}}}; };
  for (int id = 0; id < 600; ++id) {
    // Hundreds of lines one or two pixels high alternate with hundreds of any height, so the ring
    // wraps after many lines as well as after few.
    heights.push_back(1 + random() % (id / 100 % 2 == 0 ? 2 : kMaxFontSize));
    // The id serves as the colour in the key and as the pixel value, which ties a found area to
    // its line.
    std::fill_n(rendered.GetPixels(), kMaxFontSize, id);
    ASSERT_TRUE(kScreenRect.Contains(cache.Insert(lineOf(id), {1, heights[id]}, rendered)));
    for (int old = std::max(0, id - 40); old <= id; ++old) {
      const std::optional<Rect> area = cache.Find(lineOf(old), heights[old]);
      // The latest 8 lines must be found and those 37 or more back must be gone. Between these
      // either is allowed, as it depends on the heights.
      ASSERT_TRUE(area ? id - old < 37 : id - old >= 8) << old << " after " << id;
      if (!area) continue;
      // The first and last rows show whether a newer line was written over part of an area still
      // handed out.
      ASSERT_EQ(cache.GetPicture().GetRow(area->y)[0], Pixel(old));
      ASSERT_EQ(cache.GetPicture().GetRow(area->y + area->h - 1)[0], Pixel(old));
    }
  }
}

}  // namespace
}  // namespace hextale
