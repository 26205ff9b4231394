#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "media/sound/vaw_file.h"

namespace hextale {

class SoundPacks;

/// The samples of one sound, ready for a CSoundBuffer. A load that fails, because the file is
/// missing or damaged, is silent and keeps the previous sound. For one thread at a time.
class CWaveBuffer {
 public:
  CWaveBuffer();

  /// Loads `vaw\FOLDER\NAME.vaw`, or without a folder `vaw\NAME.vaw`.
  bool Load(std::string_view folder, std::string_view name);
  /// Loads a voice from its pack, unless it is the one held already.
  bool LoadFromPack(std::string_view name);

  ByteView GetPcm() const { return sound_.pcm; }
  PcmFormat GetFormat() const { return sound_.format; }
  int GetDurationMs() const;

 private:
  bool ReadVaw(const std::optional<Bytes>& file, std::string_view packedName);

  std::shared_ptr<SoundPacks> packs_;  ///< Shared by all wave buffers; it ends with the last.
  VawSound sound_;
  std::string packedName_;  ///< Empty unless the sound came from a pack.
};

}  // namespace hextale
