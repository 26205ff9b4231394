// A vaw file is one sound: a header, then a RIFF wave whose data may be Ogg Vorbis.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "platform/file.h"
#include "platform/pcm_format.h"

namespace hextale {

struct VawSound {
  PcmFormat format;
  uint32_t bytesPerSecond = 0;  ///< As the file states it.
  Bytes pcm;
};

/// Nothing for a damaged file. An Ogg body that ends early is made up with silence.
std::optional<VawSound> DecodeVaw(ByteView file);

/// The bytes from `begin` to at most `end` of `file` that a vaw file there can use, as its headers
/// state them; nothing when they cannot be read. So one far larger than it states costs nothing.
std::optional<Bytes> ReadVawFile(const File& file, int64_t begin, int64_t end);

}  // namespace hextale
