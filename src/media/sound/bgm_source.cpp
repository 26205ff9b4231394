/*
 * Turns a list of names into one run of samples, on demand: Read empties block_, and DecodeBlock
 * refills it from the decoder, going on to the next piece when one runs dry. block_ is a view of
 * the decoder's memory, so it must be used up before the next decode.
 */
#include "media/sound/bgm_source.h"

#include <algorithm>

#include "media/sound/vorbis_decoder.h"
#include "platform/file.h"

namespace hextale {
namespace {

constexpr int kWgqHeaderBytes = 64;

}  // namespace

BgmSource::BgmSource(CBgmPlaylist playlist, int loops)
    : playlist_(std::move(playlist)), loopsLeft_(loops) {
  const auto first = playlist_.NextName();
  ended_ = !first || !OpenWgq(*first);
}

BgmSource::~BgmSource() = default;

size_t BgmSource::Read(std::span<int16_t> out) {
  size_t filled = 0;
  while (filled < out.size() && (!block_.empty() || DecodeBlock())) {
    const size_t count = std::min(block_.size(), out.size() - filled);
    std::copy_n(block_.data(), count, out.data() + filled);
    block_ = block_.subspan(count);
    filled += count;
  }
  return filled;
}

bool BgmSource::OpenWgq(std::string_view name) {
  file_ = OpenFile(GetWgqPath(name));
  if (!file_) return false;
  fileOffset_ = kWgqHeaderBytes;
  decoder_ = VorbisDecoder::Open([this](std::span<uint8_t> buffer) {
    const size_t count = file_->ReadAt(fileOffset_, buffer);
    fileOffset_ += static_cast<int64_t>(count);
    return count;
  });
  // True means only that the file exists. If it is not Vorbis, decoder_ is null and DecodeBlock
  // passes over it.
  return true;
}

std::optional<std::string> BgmSource::NextName() {
  if (auto name = playlist_.NextName()) return name;
  // A whole pass without any music ends even an endless source, which would otherwise search for
  // ever.
  if (!playlist_.WasHeardSinceRewind()) return std::nullopt;
  // With 3 loops the count goes to 2 and 1, each time with a rewind, and at 0 the music ends.
  if (loopsLeft_ != 0 && --loopsLeft_ <= 0) return std::nullopt;
  playlist_.Rewind();
  return playlist_.NextName();
}

bool BgmSource::DecodeBlock() {
  while (!ended_) {
    if (decoder_) block_ = decoder_->DecodeBlock();
    if (!block_.empty()) {
      playlist_.MarkHeard();
      return true;
    }
    decoder_.reset();
    file_.reset();
    const auto name = NextName();
    ended_ = !name;
    if (name) OpenWgq(*name);
  }
  return false;
}

}  // namespace hextale
