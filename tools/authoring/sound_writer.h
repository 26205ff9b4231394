// Writers for the game's sound files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace hextale {

class FolderWriter;

/// 16-bit samples with the channels interleaved.
struct SoundClip {
  int channels = 1;
  int sampleRate = 22050;
  std::vector<int16_t> samples;

  int GetFrameCount() const { return static_cast<int>(samples.size()) / channels; }
};

/// A sine of that length, the same on every channel.
SoundClip MakeTone(double hertz, int ms, int channels = 1, int sampleRate = 22050,
                   int amplitude = 16000);

Bytes EncodeOggVorbis(const SoundClip& clip);

enum class VawBody : char { kPlain = '0', kOgg = '2' };

/// A file for `vaw\FOLDER\NAME.vaw` or for a voice pack.
Bytes EncodeVaw(const SoundClip& clip, VawBody body = VawBody::kPlain);

/// A file for `wgq\NAME.wgq`. The game expects two channels at 44100 Hz.
Bytes EncodeWgq(const SoundClip& clip);

/// Writes the packs under `cdvaw` for vaw files by name: ASCII, of two to eight letters.
void WriteVoicePacks(const FolderWriter& folder, const std::map<std::string, Bytes>& voices);

}  // namespace hextale
