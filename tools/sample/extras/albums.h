// What the galleries hold. Both have the same two albums, in place of one for each character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sample/art/canvas.h"
#include "sample/sample.h"

namespace hextale {

enum Album { kFriendsAlbum, kOutingsAlbum, kAlbumCount };

inline constexpr Size kThumbnailSize{272, 200};
/// A dark strip at a thumbnail's top, for its title.
inline constexpr int kThumbnailBandHeight = 22;

struct EventPicture {
  Album album;
  std::string name;  ///< Begins with "ev".
  std::string_view title;
  bool isVariant = false;  ///< Of the picture that was added before.
};

/// Writes the picture and its thumbnail, and lists it. One that is several screens wide is cut
/// into pieces, over which the viewer scrolls.
SampleCg AddEventPicture(Sample& sample, const EventPicture& event, const art::Canvas& picture);

struct ReplayScene {
  Album album;
  std::string_view script;
  std::vector<int32_t> labels;
  std::string_view title;
  std::string voice;  ///< Plays while the mouse rests on the scene.
  bool marked = false;
};

/// Lists the scene and writes its thumbnail. The albums have to be filled one after the other.
void AddReplayScene(Sample& sample, const ReplayScene& scene, const art::Canvas& picture);

}  // namespace hextale
