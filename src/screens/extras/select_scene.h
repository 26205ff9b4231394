#pragma once

#include <optional>

#include "core/engine/scene_voice_list.h"
#include "screens/extras/gallery_list_screen.h"

namespace hextale {

/// A character's scenes. Resting on one plays its voice; a click replays it, and the game comes
/// back here when it is over.
class SelectScene : public GalleryListScreen {
 public:
  explicit SelectScene(CCommonGame& game);

  void Init() override;

 private:
  struct PendingVoice {
    int scene;
    int frames;
  };

  bool IsSeen(int scene) const override;
  std::string GetThumbnailName(int scene) const override;
  void PrintCaption(int scene, Point at) const override;
  void OnHover(int scene, bool changed, bool settled) override;
  int Open(int scene) override;
  void OnFinished() override;

  const CSceneVoiceList::Entry& GetListEntry(int scene) const;
  void CountVoiceDown();

  bool onScene_ = false;
  std::optional<PendingVoice> voice_;
  std::optional<int> sceneToReplay_;
};

}  // namespace hextale
