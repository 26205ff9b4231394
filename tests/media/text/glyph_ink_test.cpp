// The glyphs of the message window against the face itself, drawn here straight from FreeType.

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/text.h"
#include "media/text/font.h"
#include "media/text/text_printer.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

/// How many pieces of ink there are, a piece being what touches at a side or a corner, and where.
struct Ink {
  int pieces = 0;
  Rect box;
};

Ink MeasureInk(Size size, const std::function<bool(Point)>& inked) {
  std::vector<bool> seen(size_t(size.w) * size.h);
  Ink ink;
  int left = size.w, top = size.h, right = -1, bottom = -1;
  std::vector<Point> stack;
  for (int y = 0; y < size.h; ++y) {
    for (int x = 0; x < size.w; ++x) {
      if (seen[y * size.w + x] || !inked({x, y})) continue;
      ++ink.pieces;
      stack.push_back({x, y});
      seen[y * size.w + x] = true;
      while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const Point q{p.x + dx, p.y + dy};
            if (!Rect::At({}, size).Contains(q) || seen[q.y * size.w + q.x] || !inked(q)) continue;
            seen[q.y * size.w + q.x] = true;
            stack.push_back(q);
          }
        }
      }
    }
  }
  if (ink.pieces) ink.box = {left, top, right - left + 1, bottom - top + 1};
  return ink;
}

/// The Gothic face as FreeType draws it, hinted and in black and white, with neither bold nor cell.
class ReferenceFace {
 public:
  ReferenceFace() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja")), FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> font(
        FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!font || FcPatternGetString(font.get(), FC_FILE, 0, &path) != FcResultMatch) return;
    if (FT_Init_FreeType(&library_) == 0) {
      FT_New_Face(library_, reinterpret_cast<const char*>(path), 0, &face_);
    }
  }
  ~ReferenceFace() { FT_Done_FreeType(library_); }

  /// At `height` pixels per em.
  Ink Measure(char32_t code, int height) {
    if (!face_ || FT_Set_Pixel_Sizes(face_, 0, height) != 0 ||
        FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) != 0) {
      return {};
    }
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    return MeasureInk({int(bitmap.width), int(bitmap.rows)}, [&](Point p) {
      return bitmap.buffer[p.y * bitmap.pitch + p.x / 8] >> (7 - p.x % 8) & 1;
    });
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

using GlyphInkTest = GraphicsTest;

TEST_F(GlyphInkTest, SymbolsKeepEveryDotAndStrokeOfTheFace) {
  const char* const symbols[] = {"…",  "―", "・", "～", "「", "」", "『",
                                 "』", "♪", "！", "？", "×",  "○",  "◆"};
  // The message window's usual style, a tight one, and sizes around it. Further below the dot of
  // "！" touches its bar once the double-size glyph is reduced, as the face's own would.
  const struct {
    int size, spacing;
  } styles[] = {{24, 0}, {23, -8}, {18, 2}, {20, -6}, {32, -4}, {48, 0}};
  const Point at{100, 100};
  ReferenceFace face;
  CFont font;
  font.GetSubstitutions().ellipsisAsIcon = false;
  font.GetSubstitutions().dashAsIcons = false;
  for (const auto& style : styles) {
    for (const char* symbol : symbols) {
      std::fill_n(GetScreenBuffer(), kScreenPixels, 0);
      CTextPrinter(font).Print(at, Cp932(symbol), {.size = style.size, .spacing = style.spacing});
      const Ink drawn = MeasureInk(kScreenSize, [](Point p) { return ScreenPixel(p) != 0; });
      FcChar32 code = 0;
      FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(symbol), &code, 4);
      const Ink own = face.Measure(code, 2 * style.size);
      ASSERT_GT(own.pieces, 0) << symbol;
      const auto where = testing::Message()
                         << symbol << " at " << style.size << ", " << style.spacing << ": "
                         << drawn.box << " for " << own.box;
      EXPECT_EQ(drawn.pieces, own.pieces) << where;
      // The engine's glyphs are bold, so a little wider and taller than half the face's.
      EXPECT_GE(2 * drawn.box.w, own.box.w - 1) << where;
      EXPECT_GE(2 * drawn.box.h, own.box.h - 1) << where;
      EXPECT_LE(2 * drawn.box.w, own.box.w + 6) << where;
      EXPECT_LE(2 * drawn.box.h, own.box.h + 6) << where;
      EXPECT_TRUE(Rect::At(at, {style.size, style.size}).Contains(drawn.box)) << where;
    }
  }
}

}  // namespace
}  // namespace hextale
