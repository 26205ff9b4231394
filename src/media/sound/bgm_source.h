#pragma once

#include <memory>
#include <span>

#include "media/sound/bgm_playlist.h"

namespace hextale {

class File;
class VorbisDecoder;

/// The samples of a playlist's pieces, joined without a gap.
class BgmSource {
 public:
  /// Goes through the list `loops` times, or for ever with 0. When the first piece is missing there
  /// is no music at all; later pieces that are missing or damaged are left out.
  BgmSource(CBgmPlaylist playlist, int loops);
  ~BgmSource();

  /// Fills as much of `out` as there is music left for, and gives the number of samples.
  size_t Read(std::span<int16_t> out);

 private:
  bool OpenWgq(std::string_view name);
  std::optional<std::string> NextName();
  bool DecodeBlock();

  CBgmPlaylist playlist_;
  int loopsLeft_;
  std::unique_ptr<File> file_;
  int64_t fileOffset_ = 0;
  std::unique_ptr<VorbisDecoder> decoder_;
  std::span<const int16_t> block_;  ///< What is still unread of the decoder's last block.
  bool ended_ = false;
};

}  // namespace hextale
