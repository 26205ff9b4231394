/*
 * Hands out references to pictures kept for reuse, one set by number and one by file name. The
 * first request for a name reads its file, and later ones only search the map.
 */
#include "media/graphics/picture_caches.h"

#include "base/arithmetic.h"
#include "base/text.h"
#include "platform/platform.h"

namespace hextale {
namespace {

/// Longer names work, but authors are told about them.
constexpr size_t kLongestUsualName = 29;

}  // namespace

CPicture& CSharedPictures::Get(int index) {
  return pictures_[InRange(index, std::ssize(pictures_)) ? index : 0];
}

CPicture& CSystemPictureCache::Get(std::string_view name) {
  if (name.empty()) return errorPicture_;
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;

  const std::string key(name);
  if (key.size() > kLongestUsualName) {
    DebugLine(Cp932("システムグラフィックのファイル名が長すぎます:") + key);
  }
  // The entry exists before the load is tried, so a name that fails is found next time and not
  // read again.
  CPicture& picture = pictures_[key];
  if (!picture.Load("sys\\" + key)) DebugLine("Load SystemPicture Error:" + key);
  return picture;
}

}  // namespace hextale
