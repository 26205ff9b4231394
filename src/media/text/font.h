#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "media/text/text_line.h"
#include "media/text/text_substitutions.h"

namespace hextale {

class CTextCache;
class LineRenderer;

/// Where a face is not installed, this kind of face is used.
enum class FontKind { kGothic, kMincho };

/// Turns lines of glyphs into smooth pictures and puts them on the screen; a line that is drawn in
/// every frame is rendered once. The game has one, which all its printers share.
class CFont {
 public:
  /// Loads the icons, `sys\spfont24`. Without a `face` the fallback is used.
  explicit CFont(std::string_view face = {}, FontKind fallback = FontKind::kGothic);
  ~CFont();

  /// From now on lines of the glyph size of `plm\NAME.mft` come from that file, in place of any
  /// font attached before. A missing or damaged file is never used.
  void AttachBitmapFont(std::string_view name);

  /// The player's name and the like, for every printer on this font.
  TextSubstitutions& GetSubstitutions() { return substitutions_; }

  /// Chooses the size of the lines up to EndText; ignored while a text is begun.
  void BeginText(int size);
  void EndText() { inText_ = false; }

  /// Makes this the current line and gives its size, which is at most as wide as the screen.
  /// Outside a text only lines that were rendered before have one.
  Size RenderLine(const TextLine& line);

  /// Draws that part of the current line, whose corner is `at`, and reports it as changed.
  void DrawCachedLine(Point at, const Rect& part) const;

 private:
  std::unique_ptr<LineRenderer> renderer_;
  std::unique_ptr<CTextCache> cache_;
  TextSubstitutions substitutions_;
  int size_ = 0;
  bool inText_ = false;
  Rect current_;  ///< In the cache's picture.
};

inline constexpr int kMaxFontSize = 64;

constexpr int ClampFontSize(int size) {
  return size < 1 ? 1 : size > kMaxFontSize ? kMaxFontSize : size;
}

}  // namespace hextale
