/*
 * Reads a list as text, with a cursor, a stack of open blocks and a count of names that gave
 * music. NextName moves the cursor to the next name and deals with the brackets on its way. Its
 * caller has to report each name that was heard before asking for the next, as a "]" decides by
 * that count whether to go back.
 */
#include "media/sound/bgm_playlist.h"

#include <fmt/core.h>

#include "base/text.h"
#include "platform/file.h"

namespace hextale {
namespace {

constexpr size_t kMaxDepth = 15;
constexpr size_t kMaxCountDigits = 15;
constexpr size_t kMaxNameLength = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ' ' || c == ','; }
bool EndsName(char c) { return IsSeparator(c) || c == '\0' || c == '\r' || c == '[' || c == ']'; }

}  // namespace

std::string GetWgqPath(std::string_view name) { return fmt::format("wgq\\{}.wgq", name); }

std::optional<CBgmPlaylist> CBgmPlaylist::Load(std::string_view name) {
  // A list of some thousands of names; a larger one is damaged, and plays nothing.
  constexpr int64_t kMaxFileSize = 1 << 20;
  if (const auto file = ReadFileOrEmpty(fmt::format("wgq\\{}.mml", name), kMaxFileSize)) {
    return CBgmPlaylist(std::string(AsText(*file)));
  }
  // Opened only to see that it exists. The bare name then serves as the text of a list of one.
  if (OpenFile(GetWgqPath(name))) return CBgmPlaylist(std::string(name));
  return std::nullopt;
}

std::optional<std::string> CBgmPlaylist::NextName() {
  for (char c = Peek(); IsSeparator(c) || c == '[' || c == ']'; c = Peek()) {
    ++position_;
    const bool goesOn = c == '[' ? OpenBlock() : c == ']' ? EndPass() : true;
    // Leaves the cursor at the end, so that later calls find nothing either, until a Rewind.
    if (!goesOn) position_ = text_.size();
  }

  std::string name;
  while (!EndsName(Peek()) && name.size() < kMaxNameLength) name += text_[position_++];
  if (name.empty()) return std::nullopt;
  return name;
}

void CBgmPlaylist::Rewind() {
  position_ = 0;
  blocks_.clear();
  heardCount_ = 0;
}

bool CBgmPlaylist::OpenBlock() {
  if (blocks_.size() == kMaxDepth) return false;
  std::string digits;
  while (IsDigit(Peek()) && digits.size() < kMaxCountDigits) digits += text_[position_++];
  if (Peek() == ':') ++position_;
  blocks_.push_back({ParseInt(digits), position_, heardCount_});
  return true;
}

// False ends the whole list. With "[2:a b]" the first "]" lowers passesLeft to 1 and goes back to
// a; the second lowers it to 0, drops the block and reads on. A silent pass drops the block early,
// and if that was an endless one, the list ends.
bool CBgmPlaylist::EndPass() {
  if (blocks_.empty()) return false;
  Block& block = blocks_.back();
  const bool isEndless = block.passesLeft == 0;
  const bool wasHeard = heardCount_ != block.heardCountBeforePass;
  if (wasHeard && (isEndless || --block.passesLeft > 0)) {
    position_ = block.start;
    block.heardCountBeforePass = heardCount_;
    return true;
  }
  blocks_.pop_back();
  return !isEndless;
}

}  // namespace hextale
