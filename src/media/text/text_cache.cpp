/*
 * Keeps rendered lines in a picture whose rows are used again from the top once the next line no
 * longer fits below. Insert has MakeRoom drop what is in the way and then copies the line to the
 * write row. Entries stay in the order they were written, so dropping from the front is enough.
 */
#include "media/text/text_cache.h"

#include <algorithm>

#include "media/graphics/screen.h"

namespace hextale {
namespace {

constexpr size_t kCapacity = kScreenHeight / 16;

}  // namespace

CTextCache::CTextCache() : picture_(kScreenSize, true) {}

std::optional<Rect> CTextCache::Find(const TextLine& line, int fontSize) const {
  for (const Entry& entry : entries_) {
    if (entry.area.h == fontSize && entry.line == line) return entry.area;
  }
  return std::nullopt;
}

Rect CTextCache::Insert(const TextLine& line, Size size, const CPicture& rendered) {
  MakeRoom(size.h);
  const Rect area = Rect::At({0, writeRow_}, size);
  for (int y = 0; y < size.h; ++y) {
    std::copy_n(rendered.GetRow(y), size.w, picture_.GetRow(area.y + y));
    std::copy_n(rendered.GetMaskRow(y), size.w, picture_.GetMaskRow(area.y + y));
  }
  writeRow_ += size.h;
  entries_.push_back({line, area});
  return area;
}

void CTextCache::MakeRoom(int rows) {
  if (entries_.size() >= kCapacity) entries_.pop_front();
  if (writeRow_ + rows > kScreenHeight) {
    // The lines at the bottom must go before the write row returns to 0. Left at the front of the
    // queue, they would stop the second call before it reached the lines at the top.
    DropLinesUpTo(kScreenHeight);
    writeRow_ = 0;
  }
  DropLinesUpTo(writeRow_ + rows);
}

void CTextCache::DropLinesUpTo(int endRow) {
  // The lines from the write row down are the oldest.
  const auto isInTheWay = [&](int top) { return top >= writeRow_ && top < endRow; };
  while (!entries_.empty() && isInTheWay(entries_.front().area.y)) entries_.pop_front();
}

}  // namespace hextale
