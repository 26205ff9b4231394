/*
 * Fetches one sound, either as a loose file or as a voice out of a pack, and decodes it to
 * samples. Both ways end in ReadVaw, which replaces the held sound and its pack name together, and
 * only once decoding has succeeded.
 */
#include "media/sound/wave_buffer.h"

#include <fmt/core.h>

#include "base/arithmetic.h"
#include "media/sound/sound_packs.h"
#include "platform/file.h"

namespace hextale {
namespace {

std::shared_ptr<SoundPacks> ShareSoundPacks() {
  static std::weak_ptr<SoundPacks> shared;
  auto packs = shared.lock();
  // The strong pointer is set first; a weak one assigned straight from make_shared would expire at
  // once.
  if (!packs) shared = packs = std::make_shared<SoundPacks>();
  return packs;
}

}  // namespace

CWaveBuffer::CWaveBuffer() : packs_(ShareSoundPacks()) {}

bool CWaveBuffer::Load(std::string_view folder, std::string_view name) {
  if (name.empty()) return false;
  const std::string path = folder.empty() ? fmt::format("vaw\\{}.vaw", name)
                                          : fmt::format("vaw\\{}\\{}.vaw", folder, name);
  const auto file = OpenFile(path);
  return file && ReadVaw(ReadVawFile(*file, 0, file->GetSize()), "");
}

bool CWaveBuffer::LoadFromPack(std::string_view name) {
  // An empty name has to be turned away before the comparison, as it would match the empty
  // packedName_ that Load leaves.
  if (name.empty()) return false;
  return EqualsIgnoringCase(name, packedName_) || ReadVaw(packs_->Read(name), name);
}

int CWaveBuffer::GetDurationMs() const {
  if (sound_.bytesPerSecond == 0) return 0;
  // 88200 bytes at 44100 a second give 2000 ms.
  return ToInt(sound_.pcm.size() * 1000.0 / sound_.bytesPerSecond);
}

bool CWaveBuffer::ReadVaw(const std::optional<Bytes>& file, std::string_view packedName) {
  auto sound = file ? DecodeVaw(*file) : std::nullopt;
  if (!sound) return false;
  sound_ = std::move(*sound);
  packedName_ = packedName;
  return true;
}

}  // namespace hextale
