/*
 * Checks gauges, numbers and icons by drawing from coded pictures, whose pixels tell where they
 * came from, and reading the screen back. TakeColumns turns the first row into text and wipes what
 * it reads, so the next case of a loop starts from an empty row. Text wrapping needs no drawing,
 * and its tests compare strings.
 */
#include "game/modes/drawing.h"

#include "game/modes/game_pictures.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

class TacticsDrawing : public GraphicsTest {
 protected:
  /// For each of the screen's first pixels, the hexadecimal column of the sheet that it shows.
  /// Clears them for the next drawing.
  static std::string TakeColumns(int count) {
    std::string columns;
    for (int x = 0; x < count; ++x) {
      const Pixel pixel = std::exchange(ScreenPixel({x, 0}), 0);
      // A pixel of 0 was not drawn on; column 0 can be told from it because its whole code is not
      // 0.
      columns += pixel == 0 ? '.' : "0123456789abcdef"[pixel & 0xF];
    }
    return columns;
  }

  const CPicture sheet = CodedPicture({16, 4}, 1);
};

TEST_F(TacticsDrawing, GaugesAreClampedAndShowAnyPositiveValue) {
  // The fill covers 4 * 5 / 10 = 2 pixels for 5 of 10, and still one for 1 of 1000. The empty part
  // takes its size from the fill. A negative value or a maximum of 0 draws neither.
  const LayoutRecord fill{.w = 4, .h = 1, .srcX = 9, .srcY = 1};
  const LayoutRecord empty{.srcY = 2};
  const struct {
    int value, maximum;
    std::string_view columns;
  } cases[] = {{0, 10, "0123."},  {1, 1000, "9123."}, {5, 10, "9923."}, {10, 10, "9999."},
               {99, 10, "9999."}, {-5, 10, "....."},  {5, 0, "....."}};
  for (const auto& c : cases) {
    DrawGauge(sheet, &fill, {}, c.value, c.maximum, &empty);
    EXPECT_EQ(TakeColumns(5), c.columns) << c.value << " of " << c.maximum;
  }
}

TEST_F(TacticsDrawing, NumbersAreRightAlignedAndKeepTheirLowestDigits) {
  const LayoutRecord strip{.w = 1, .h = 1, .srcY = 1};
  const std::pair<int, std::string_view> cases[] = {
      {0, "..0b"}, {70, ".70b"}, {1034, "034b"}, {-12, "..0b"}};
  for (const auto& [value, shown] : cases) {
    // Three places keep 034 of 1034, and a negative number shows as 0. The slash is column 11,
    // read back as b.
    DrawNumber(sheet, &strip, {}, value, 3);
    DrawNumberSymbol(sheet, &strip, {3, 0}, '/');
    EXPECT_EQ(TakeColumns(4), shown);
  }
}

TEST_F(TacticsDrawing, TextWrapsByCharactersAndAtMarkers) {
  EXPECT_EQ(WrapText("abcdefgh", {3, 2}), "abc\ndef");
  EXPECT_EQ(WrapText("a\\nbcde", {3, 9}), "a\nbcd\ne");
  // The second byte of this character is a backslash.
  EXPECT_EQ(WrapText(Cp932("表n表"), {2, 9}), Cp932("表n\n表"));
  // The result ends after two of the five lines needed, at 200 + 1 + 200 = 401 bytes.
  EXPECT_EQ(WrapText(std::string(900, 'x'), {200, 9}).size(), 401U);
}

TEST(WrapText, BreaksAfterSoManyBytesWithoutSplittingCharacters) {
  const std::string full(32, 'a');
  // One byte is left on this line, so a character of two bytes moves to the next line whole.
  const std::string almost(31, 'a');
  const struct {
    std::string text, formatted;
  } cases[] = {{"a\\nb", "a\nb"},
               {full + "b", full + "\nb"},
               {almost + "あ", almost + "\nあ"},
               {"1\\n2\\n3\\n4", "1\n2\n3"},
               {"表n", "表n"},  // Its second byte is a backslash.
               {full + full + full + "b", full + "\n" + full + "\n" + full}};
  for (const auto& [text, formatted] : cases) {
    EXPECT_EQ(Utf8(WrapText(Cp932(text), {.maxLines = 3, .bytesPerLine = 32})), formatted);
  }
}

TEST_F(TacticsDrawing, IconsComeFromTheirSheetOnlyWhenBothAreThere) {
  // The icon comes from vkunit2, yet nothing is drawn until vkunit1 exists as well and Load has
  // run again.
  WritePicture(folder, "sys\\vkunit2", CodedImage({1008, 104}, 2));
  CUnitIconSheet icons;
  icons.Load();
  icons.Draw({}, 4, 33, IconColor::kEnemy);
  EXPECT_EQ(ScreenPixel({}), 0U);
  WritePicture(folder, "sys\\vkunit1", CodedImage({8, 8}, 1));
  icons.Load();
  icons.Draw({}, 4, 33, IconColor::kEnemy);
  EXPECT_EQ(ScreenPixel({}), CodedPixel(2, {4 * 56 + 336, 52}));
}

}  // namespace
}  // namespace hextale
