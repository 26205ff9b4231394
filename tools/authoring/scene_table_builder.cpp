/*
 * Gathers scene records per group as they are added, then writes them out group by group behind a
 * length and a group count.
 */
#include "authoring/scene_table_builder.h"

namespace hextale {

int SceneTableBuilder::Add(int group, int script, const std::vector<int32_t>& labels, bool marked) {
  // Groups that were skipped stay empty and are written with a count of 0.
  if (group >= std::ssize(groups_)) groups_.resize(group + 1);
  std::vector<int32_t>& records = groups_[group].records;
  records.insert(records.end(), {marked ? -script : script, static_cast<int32_t>(labels.size())});
  records.insert(records.end(), labels.begin(), labels.end());
  return groups_[group].sceneCount++;
}

Bytes SceneTableBuilder::Build() const {
  ByteWriter body;
  body.Write<int32_t>(groups_.size());
  for (const Group& group : groups_) {
    body.Write(group.sceneCount);
    for (const int32_t word : group.records) body.Write(word);
  }
  ByteWriter file;
  // The length includes its own four bytes.
  file.Write<int32_t>(sizeof(int32_t) + body.GetSize());
  file.Append(body.GetBytes());
  return file.GetBytes();
}

}  // namespace hextale
