/*
 * Renders a line on its first use and afterwards draws it from the cache. RenderLine makes a line
 * the current one, and DrawCachedLine copies from wherever that line lies in the cache's picture.
 * There is one current line for all users of the font, so a line has to be made current again
 * before it is drawn if another was rendered in between.
 */
#include "media/text/font.h"

#include "media/graphics/screen.h"
#include "media/text/line_renderer.h"
#include "media/text/text_cache.h"

namespace hextale {

CFont::CFont(std::string_view face, FontKind fallback) : cache_(std::make_unique<CTextCache>()) {
  const std::string fallbackFace =
      fallback == FontKind::kMincho ? MinchoFaceName() : GothicFaceName();
  renderer_ =
      std::make_unique<LineRenderer>(face.empty() ? fallbackFace : std::string(face), fallbackFace);
}

// Defined here because the header only declares the two classes that the unique pointers delete.
CFont::~CFont() = default;

void CFont::AttachBitmapFont(std::string_view name) { renderer_->SetBitmapFont(CBitmapFont(name)); }

void CFont::BeginText(int size) {
  if (inText_) return;
  size_ = ClampFontSize(size);
  inText_ = true;
}

Size CFont::RenderLine(const TextLine& line) {
  if (const std::optional<Rect> cached = cache_->Find(line, size_)) {
    current_ = *cached;
  } else if (inText_) {
    const Size size = renderer_->Render(line, size_);
    current_ = cache_->Insert(line, size, renderer_->GetWorkPicture());
  } else {
    return {};
  }
  return current_.GetSize();
}

void CFont::DrawCachedLine(Point at, const Rect& part) const {
  const Rect shown = Intersect(part, Rect::At({}, current_.GetSize()));
  if (shown.IsEmpty()) return;
  // For a line cached at (0, 48), the part from (10, 0) on, drawn at (100, 200), is copied from
  // (10, 48) to (110, 200).
  cache_->GetPicture().Put(at + shown.Origin(), shown.Moved(current_.Origin()), true);
  AddUpdateRect(shown.Moved(at));
}

}  // namespace hextale
