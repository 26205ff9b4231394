/*
 * Turns a single character of game text into a one-bit picture: Fontconfig picks the font file,
 * FreeType loads and renders the outline. GetGlyph answers from a cache where it can; on a miss it
 * opens the typeface if none is open yet, sets the cell's width and has Typeface::Draw add the
 * ink. Any step that fails in Draw leaves the glyph with its width but no ink. Such an empty glyph
 * is kept like the others, so the failure is not tried again while it stays in the cache.
 */
#include "platform/glyph_rasterizer.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>

#include "base/text.h"

namespace hextale {
namespace {

constexpr size_t kMaxKeptGlyphs = 4096;
constexpr int kSubpixels = 64;  // FreeType's unit of length.

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

void AddFamily(FcPattern* pattern, const std::string& utf8) {
  const FcValue value{FcTypeString, {.s = reinterpret_cast<const FcChar8*>(utf8.c_str())}};
  // A weak name ranks below the language, so a face without Japanese never wins.
  FcPatternAddWeak(pattern, FC_FAMILY, value, FcTrue);
}

// The order of the calls is the order of preference, so the IPA face is considered only after the
// face that was asked for.
void AddFace(FcPattern* pattern, const std::string& face) {
  AddFamily(pattern, Utf8(face));
  if (face == GothicFaceName()) AddFamily(pattern, "IPAGothic");
  if (face == MinchoFaceName()) AddFamily(pattern, "IPAMincho");
}

// The substitutions have to be made before the match, since FcFontMatch expects a completed
// pattern. The caller owns the result, which may be null.
Pattern FindFont(const std::string& face, const std::string& fallbackFace) {
  // The process-wide configuration would never be freed.
  const Config config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  AddFace(wanted.get(), face);
  AddFace(wanted.get(), fallbackFace);
  FcPatternAddString(wanted.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  return {FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy};
}

/// 0 for bytes that are no character.
FcChar32 ToUnicode(std::string_view character) {
  const std::string utf8 = Utf8(character);
  // A question mark that the text itself did not hold stands for a failed conversion, so it counts
  // as no character.
  if (utf8.empty() || (utf8[0] == '?' && character != "?")) return 0;
  FcChar32 code = 0;
  FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(utf8.data()), &code, static_cast<int>(utf8.size()));
  return code;
}

// The fonts' own full-width letters are so narrow in their cells that words fall apart. The plain
// letters, widened, are drawn in their place.
constexpr FcChar32 kFullWidthOffset = U'Ａ' - U'A';
constexpr double kLetterWidth = 0.9;  // Of the cell.

// Digits, capitals and small letters keep the same distance of 0xFEE0 from their plain forms, so
// one offset serves the three ranges.
bool IsFullWidthLetter(FcChar32 code) {
  return (code >= U'０' && code <= U'９') || (code >= U'Ａ' && code <= U'Ｚ') ||
         (code >= U'ａ' && code <= U'ｚ');
}

// Stretches sideways only, by a 16.16 factor of at most 2. In a cell of 24 pixels the target is 24
// * 64 * 0.9 = 1382 units: a letter 768 wide grows by about 1.8, while one 300 wide stops at 600.
// The advance is scaled too, because Draw centres by it.
void Widen(FT_GlyphSlotRec& slot, int cellWidth) {
  constexpr FT_Fixed kOne = 0x10000;
  const auto advance = static_cast<FT_Pos>(cellWidth * kSubpixels * kLetterWidth);
  const FT_Matrix stretch{std::min(FT_DivFix(advance, slot.advance.x), 2 * kOne), 0, 0, kOne};
  FT_Outline_Transform(&slot.outline, &stretch);
  FT_Vector_Transform(&slot.advance, &stretch);
}

// FreeType packs eight pixels to a byte with the leftmost in the highest bit, and its rows may be
// padded, hence the pitch. Pixel 10 of a row is in byte 1, shifted down by 5.
Bytes UnpackBits(const FT_Bitmap& bitmap) {
  Bytes ink(size_t{bitmap.width} * bitmap.rows);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    const uint8_t* row = bitmap.buffer + ptrdiff_t{bitmap.pitch} * y;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      ink[y * bitmap.width + x] = row[x / 8] >> (7 - x % 8) & 1;
    }
  }
  return ink;
}

}  // namespace

std::string GothicFaceName() { return Cp932("ＭＳ ゴシック"); }
std::string MinchoFaceName() { return Cp932("ＭＳ 明朝"); }

class GlyphRasterizer::Typeface {
 public:
  // Any failure leaves `face_` null, which LoadOutline checks. `path` belongs to the pattern, so
  // `font` has to live until the face is open. The index picks a face within a collection file and
  // stays 0 if the pattern has none.
  explicit Typeface(const Pattern& font) {
    FcChar8* path = nullptr;
    int index = 0;
    if (!font || FcPatternGetString(font.get(), FC_FILE, 0, &path) != FcResultMatch) return;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    if (FT_Init_FreeType(&library_) != 0) return;
    FT_New_Face(library_, reinterpret_cast<const char*>(path), index, &face_);
  }
  // This also discards the faces opened from the library, so `face_` needs no release of its own.
  ~Typeface() { FT_Done_FreeType(library_); }
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  /// Gives ink to a glyph that has its advance.
  void Draw(FcChar32 code, int height, Glyph& glyph) {
    const bool widened = IsFullWidthLetter(code);
    if (!LoadOutline(widened ? code - kFullWidthOffset : code, height)) return;
    const FT_GlyphSlot slot = face_->glyph;
    if (widened) Widen(*slot, glyph.advance);
    // Bold strokes gain a 28th of the height but at least three quarters of a pixel: 64 units at
    // height 28, and 48 instead of 36 at height 16. Widened letters have thicker stems already and
    // gain height only.
    const FT_Pos extraWidth = widened ? 0 : std::max(height * kSubpixels / 28, kSubpixels * 3 / 4);
    const FT_Pos extraHeight = height * kSubpixels / (widened ? 32 : 64);
    FT_Outline_EmboldenXY(&slot->outline, extraWidth, extraHeight);
    // Emboldening the outline does not change the advance, so the added width is subtracted here.
    // Half of what remains goes to the left, which centres the character; a negative remainder
    // moves it out over the cell's left edge.
    const FT_Pos slack = glyph.advance * kSubpixels - slot->advance.x - extraWidth;
    FT_Outline_Translate(&slot->outline, slack / 2, -extraHeight / 2);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;

    // Splits the cell as the face splits its line; the descender is negative. With 880 and -120, a
    // cell of 25 has its baseline at 22, and a bitmap whose top is 20 above that starts in row 2.
    const int baseline = height * face_->ascender / (face_->ascender - face_->descender);
    glyph.box = {slot->bitmap_left, baseline - slot->bitmap_top,
                 static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    glyph.ink = UnpackBits(slot->bitmap);
  }

 private:
  // The ascender check keeps the divisor in Draw above zero. Index 0 is the font's placeholder for
  // a missing character and is refused. Embedded bitmaps are ruled out because Draw needs an
  // outline to reshape.
  bool LoadOutline(FcChar32 code, int height) {
    if (!face_ || !FT_IS_SCALABLE(face_) || face_->ascender <= face_->descender) return false;
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    return index != 0 && FT_Set_Pixel_Sizes(face_, 0, height) == 0 &&
           FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0;
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

GlyphRasterizer::GlyphRasterizer(std::string face, std::string fallbackFace)
    : face_(std::move(face)), fallbackFace_(std::move(fallbackFace)) {}

GlyphRasterizer::~GlyphRasterizer() = default;

const Glyph& GlyphRasterizer::GetGlyph(std::string_view text, int height) {
  const std::string_view character = text.substr(0, CharacterLength(text));
  // Height, first byte and second byte, from high to low: height 16 with bytes 0x82 0xA0 gives
  // 0x1082A0. A missing byte counts as 0.
  uint64_t key = static_cast<uint32_t>(height);
  key = key << 8 | (character.empty() ? 0 : static_cast<uint8_t>(character[0]));
  key = key << 8 | (character.size() < 2 ? 0 : static_cast<uint8_t>(character[1]));
  if (const auto kept = glyphs_.find(key); kept != glyphs_.end()) return kept->second;

  if (!typeface_) typeface_ = std::make_unique<Typeface>(FindFont(face_, fallbackFace_));
  // Emptying the cache ends the life of glyphs handed out earlier. It has to come before the
  // insertion, or the new glyph would go too.
  if (glyphs_.size() >= kMaxKeptGlyphs) glyphs_.clear();
  Glyph& glyph = glyphs_[key];
  // Draw fits and centres the ink by the advance, so it must be set first.
  glyph.advance = character.size() == 2 ? height : height / 2;
  typeface_->Draw(ToUnicode(character), height, glyph);
  return glyph;
}

}  // namespace hextale
