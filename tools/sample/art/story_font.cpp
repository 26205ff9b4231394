/*
 * Renders the story font glyph by glyph and makes it the game's user font. WriteStoryFont walks a
 * range of two-byte codes, takes the character from the Latin table where there is one and
 * otherwise decodes the code itself, and hands DrawGlyph's coverage mask to the font builder.
 */
#include <map>
#include <string>

#include "authoring/bitmap_font_builder.h"
#include "authoring/picture_writer.h"
#include "base/text.h"
#include "media/text/full_width.h"
#include "sample/art/canvas.h"
#include "sample/art/fonts.h"
#include "sample/sample.h"

namespace hextale::art {
namespace {

constexpr int kBitsPerPixel = 4;
constexpr double kBaseline = 17;
constexpr double kLatinSize = 21;
constexpr double kLatinWidening = 1.12;
constexpr double kJapaneseSize = 19;
constexpr uint16_t kFirstCode = 0x8140;
constexpr uint16_t kLastCommonKanji = 0x9872;

/// What to draw from a Latin face in place of the full-width forms.
std::map<uint16_t, std::string> ListLatinGlyphs() {
  std::map<uint16_t, std::string> glyphs;
  for (char c = ' '; c <= '~'; ++c) glyphs[FullWidthCode(c)] = std::string(1, c);
  for (const char* mark : {"‘", "’", "“", "”"}) glyphs[CodeAt(Cp932(mark))] = mark;
  return glyphs;
}

Bytes DrawGlyph(std::string_view character, double size, double scaleX) {
  Canvas cell({kStoryFontSize, kStoryFontSize});
  // The origin lies on the baseline at the middle of the advance. Raising the label by half the
  // capital height makes both sizes stand on the same baseline.
  const Canvas::Scope scope = cell.Place({kStoryFontAdvance / 2.0, kBaseline}, scaleX, 1);
  cell.Label({0, -size * kCapitalHeight / 2}, character,
             {.size = size, .typeface = Typeface::kMono});
  return cell.ToImage(true).mask;
}

}  // namespace

void WriteStoryFont(Sample& sample) {
  const std::map<uint16_t, std::string> latin = ListLatinGlyphs();
  BitmapFontBuilder font(kStoryFontSize, kBitsPerPixel);
  // The range also holds codes without a character; these decode to '?' and get no glyph.
  for (uint16_t code = kFirstCode; code <= kLastCommonKanji; ++code) {
    if (const auto found = latin.find(code); found != latin.end()) {
      font.SetGlyph(code, DrawGlyph(found->second, kLatinSize, kLatinWidening));
    } else if (const std::string character = Utf8(BytesOfCode(code)); character[0] != '?') {
      // Stretches or narrows a character of size 19 to fill the advance exactly.
      font.SetGlyph(code, DrawGlyph(character, kJapaneseSize, kStoryFontAdvance / kJapaneseSize));
    }
  }
  sample.Write("plm\\story.mft", font.Build());
  sample.Settings("game").Set("userFontNumber", 1).Set("userFont1FileName", "story");
}

}  // namespace hextale::art
