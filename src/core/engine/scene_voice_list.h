#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hextale {

class CStringTable;

/// What the scene gallery shows and plays for each scene, in one section for each character.
class CSceneVoiceList {
 public:
  struct Entry {
    std::string name;   ///< Of the thumbnail.
    std::string voice;  ///< Empty for none.
    /// The cells after the voice, a line each. A flag cell among them is an empty line.
    std::vector<std::string> comments;
    uint32_t flags = 0;  ///< The layers that are off during the replay.
  };

  /// Reads `plm\sceneVoice.xtx`.
  static CSceneVoiceList Load();
  explicit CSceneVoiceList(const CStringTable& cells);

  int GetEntryCount(int section) const;
  /// All empty when there is no such entry.
  const Entry& GetEntry(int section, int entry) const;

 private:
  std::vector<std::vector<Entry>> sections_;
};

}  // namespace hextale
