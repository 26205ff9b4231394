/*
 * Adds story lines to the back of a deque, dropping the front one at capacity, after shortening
 * their texts.
 */
#include "screens/story/back_log_ring.h"

#include <utility>

#include "base/text.h"

namespace hextale {
namespace {

constexpr size_t kLongestWholeText = 127;
constexpr size_t kCutTextBytes = 126;
constexpr size_t kMaxVoiceNameBytes = 14;

}  // namespace

void BackLogRing::AddLine(std::string_view text, Rgb color) {
  // 127 bytes stay whole, but 128 are cut with a limit of 126.
  if (text.size() > kLongestWholeText) text = CutText(text, kCutTextBytes);
  if (GetCount() == kCapacity) lines_.pop_front();
  // The exchange empties nextVoice_, so a voice belongs to one line only.
  lines_.push_back({std::string(text), color, std::exchange(nextVoice_, {})});
}

void BackLogRing::SetLineVoice(std::string_view fileName) {
  nextVoice_ = CutText(fileName, kMaxVoiceNameBytes);
}

void BackLogRing::SetLineColor(int back, Rgb color) {
  if (back >= 1 && back <= GetCount()) lines_[GetCount() - back].color = color;
}

}  // namespace hextale
