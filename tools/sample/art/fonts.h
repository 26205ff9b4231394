// The sample's own glyphs.
#pragma once

namespace hextale {
class Sample;
}

namespace hextale::art {

// Text of this size comes from the story font, whose narrow glyphs make English read as prose. It
// needs this spacing, and an icon, an ellipsis or a dash needs a blank after it.
inline constexpr int kStoryFontSize = 23;
inline constexpr int kStoryFontSpacing = -8;
inline constexpr int kStoryFontAdvance = kStoryFontSize + kStoryFontSpacing;

/// Writes and attaches the bitmap font: Latin, kana and the common kanji.
void WriteStoryFont(Sample& sample);

/// Writes `sys\spfont24`: the ellipsis, the pieces of a dash and the marks of the icon escapes.
void WriteSpriteFont(const Sample& sample);

}  // namespace hextale::art
