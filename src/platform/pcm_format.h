#pragma once

namespace hextale {

/// The layout of plain samples: channels interleaved, 8 bits unsigned or 16 bits signed. A frame is
/// one sample of every channel.
struct PcmFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;

  constexpr int GetFrameBytes() const { return channels * (bitsPerSample / 8); }

  constexpr bool IsPlayable() const {
    return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
           sampleRate >= 100 && sampleRate <= 200'000;
  }

  friend constexpr bool operator==(PcmFormat, PcmFormat) = default;
};

/// What the mixer puts out, and what music and the sound of movies are streamed in.
inline constexpr PcmFormat kMixFormat{2, 44100, 16};

}  // namespace hextale
