#include "media/text/text_cache.h"

#include <algorithm>

#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr size_t kCapacity = kScreenHeight / 16;

}  // namespace

CTextCache::CTextCache() : picture_(kScreenSize, true), freeRows_(kScreenHeight) {}

std::optional<Rect> CTextCache::Find(const TextLine& line, int fontSize) const {
  for (const Entry& entry : entries_) {
    if (entry.area.h == fontSize && entry.line == line) return entry.area;
  }
  return std::nullopt;
}

Rect CTextCache::Insert(const TextLine& line, Size size, const CPicture& rendered) {
  while (size.h > freeRows_ || entries_.size() >= kCapacity) DropOldest();
  const Rect area = Rect::At({0, writeRow_}, size);
  for (int y = 0; y < size.h; ++y) {
    std::copy_n(rendered.GetRow(y), size.w, picture_.GetRow(area.y + y));
    std::copy_n(rendered.GetMaskRow(y), size.w, picture_.GetMaskRow(area.y + y));
  }
  writeRow_ += size.h;
  freeRows_ -= size.h;
  entries_.push_back({line, area});
  return area;
}

void CTextCache::DropOldest() {
  if (entries_.front().area.y < writeRow_) writeRow_ = 0;
  entries_.pop_front();
  const bool oldestIsBelow = !entries_.empty() && entries_.front().area.y >= writeRow_;
  freeRows_ = (oldestIsBelow ? entries_.front().area.y : kScreenHeight) - writeRow_;
}

}  // namespace hextale
