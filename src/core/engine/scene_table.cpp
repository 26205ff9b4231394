/*
 * Parses the scene file into groups of scenes and answers lookups by group, scene and part. After
 * the size word come 32-bit words: the group count, then for each group its scene count, and for
 * each scene its id, label count and labels. Signs carry flags, which the getters test or strip. A
 * lookup out of range ends in an empty scene or a label of 0.
 */
#include "core/engine/scene_table.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {
namespace {

/// The bytes after the file's size word, as far as that word counts them.
ByteView GetBody(ByteView file) {
  constexpr int32_t kWord = sizeof(int32_t);
  constexpr int32_t kUnstatedSize = 16000;
  ByteReader reader(file);
  const int32_t stated = reader.Read<int32_t>();
  // The stated size includes its own word, so 24 leaves 20 bytes; a size below 4 counts as 16000.
  const size_t size = (stated < kWord ? kUnstatedSize : stated) - kWord;
  return reader.Take(std::min(size, reader.Remaining()));
}

}  // namespace

CSceneTable CSceneTable::Load() {
  // A hundred groups of a thousand scenes with a few labels each take under 2 MiB.
  constexpr int64_t kMaxFileSize = 4 << 20;
  if (const auto file = ReadFileOrEmpty("spt\\scene.dat", kMaxFileSize)) return CSceneTable(*file);
  ShowBox(Cp932("spt\\scene.datがみつからにゃいよ"), "ERROR");
  // Size unstated, one group, one scene, script 2, one label, label 1.
  constexpr int32_t kOneScene[] = {0, 1, 1, 2, 1, 1};
  return CSceneTable(BytesOf(kOneScene));
}

CSceneTable::CSceneTable(ByteView file) {
  ByteReader reader(GetBody(file));
  for (int groups = reader.Read<int32_t>(); groups > 0; --groups) {
    int scenes = reader.Read<int32_t>();
    if (reader.Failed()) return;
    for (groups_.emplace_back(); scenes > 0; --scenes) {
      Scene scene{reader.Read<int32_t>()};
      const int32_t labels = reader.Read<int32_t>();
      // Checked before the resize, so a damaged count cannot ask for more labels than the bytes
      // left can hold: 8 bytes allow 0 to 2. Scenes already read stay.
      if (reader.Failed() || !InRange(labels, reader.Remaining() / sizeof(int32_t) + 1)) return;
      scene.labels.resize(labels);
      for (int32_t& label : scene.labels) reader.Read(label);
      groups_.back().push_back(std::move(scene));
    }
  }
}

int CSceneTable::GetSceneCount(int group) const {
  return InRange(group, GetGroupCount()) ? static_cast<int>(groups_[group].size()) : 0;
}

int CSceneTable::GetMarkedSceneCount(int group) const {
  int count = 0;
  for (int scene = 0; scene < GetSceneCount(group); ++scene) count += IsSceneMarked(group, scene);
  return count;
}

int CSceneTable::GetSceneScript(int group, int scene) const {
  return Magnitude(GetScene(group, scene).id);
}

int CSceneTable::GetLabelCount(int group, int scene) const {
  return static_cast<int>(GetScene(group, scene).labels.size());
}

int CSceneTable::GetLabel(int group, int scene, int part) const {
  // Labels 3 and -3 both give 2, and the 0 of a missing part gives -1.
  return Magnitude(GetStoredLabel(group, scene, part)) - 1;
}

int CSceneTable::GetRequiredLabel(int group, int scene, int part) const {
  // Raising negatives to 0 first makes -3 give -1, while 3 still gives 2.
  return std::max(GetStoredLabel(group, scene, part), 0) - 1;
}

const CSceneTable::Scene& CSceneTable::GetScene(int group, int scene) const {
  // Static because callers get a reference to it.
  static const Scene none;
  return InRange(scene, GetSceneCount(group)) ? groups_[group][scene] : none;
}

int32_t CSceneTable::GetStoredLabel(int group, int scene, int part) const {
  return InRange(part, GetLabelCount(group, scene)) ? GetScene(group, scene).labels[part] : 0;
}

}  // namespace hextale
