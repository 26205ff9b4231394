#pragma once

#include <array>
#include <memory>

#include "media/layers/screen_effect.h"

namespace hextale {

/// Makes the effect of that number, or null when there is none.
using EffectFactory = std::unique_ptr<CScreenEffect> (*)(CEffectLayers& layers, int number);

/// The story screens print their text between the two passes.
enum class LayerPass {
  kBelowText,  ///< Layers 0 to 14.
  kAboveText,  ///< Layer 15.
};

/// The sixteen layers that the story's picture is composed of: each has a picture, a position that
/// can glide, and one running effect. A layer outside 0..15 is ignored, and reads as a reset one.
///
/// A frame is: CalcLayers, BeginFrame, CheckLayersDirty, both passes of DrawLayers,
/// FinishEndedEffects, AdvanceLayers.
class CEffectLayers {
 public:
  /// Effects 0 to 2 are built in; without a factory they are the only ones.
  explicit CEffectLayers(EffectFactory factory);
  ~CEffectLayers();
  CEffectLayers(const CEffectLayers&) = delete;
  CEffectLayers& operator=(const CEffectLayers&) = delete;

  // Setting layers up.

  /// Switches the layer off, under the normal display and with screen-sized rectangles.
  void ResetLayer(int layer);
  void ResetLayers();
  /// Shows the layer, with all rectangles those of the picture. kNoPicture resets it instead.
  void SetLayerPicture(int layer, int pictureIndex);
  void SetLayerRect(int layer, LayerRectType type, const Rect& rect);
  void SetLayerEnabled(int layer, bool enabled);
  /// False when there is no such layer or effect, or the effect refuses the arguments.
  bool StartEffect(int layer, int number, EffectArguments arguments = {});

  // The frame.

  void SetMousePosition(Point position) { mousePosition_ = position; }
  void SetVoicePlaying(bool playing) { voicePlaying_ = playing; }
  /// Lets the effects calculate, and moves the layers along their glides.
  void CalcLayers();
  void BeginFrame();
  /// Has this frame redrawn whole, unless every layer stands still.
  void CheckLayersDirty() const;
  /// The lower pass clears the screen first, unless one of the layers 0 to 3 covers it.
  void DrawLayers(LayerPass pass, bool enabledOnly = true);
  /// Finishes the effects that are at their last frame, and ends their layers' glides.
  void FinishEndedEffects();
  /// Counts the effects' frames on, and finishes those that reach their last.
  void AdvanceLayers(int frames);
  /// Brings every layer to its last frame and to the end of its glide.
  void SkipToEnd();

  /// Draws one step of a numbered transition; nothing when it does not exist, or a picture is
  /// missing or smaller than the screen.
  void RunPictureTransition(int transition, const CPicture* from, const CPicture* to, int step,
                            int total);

  // Saving and loading.

  /// Takes the snapshot of the records that a save file gets.
  void SaveLayers() { savedRecords_ = records_; }
  /// Goes back to the snapshot and resumes its effects. The pictures are the caller's to reload.
  void RestoreLayers();
  const EffectLayerRecord& GetSavedLayerRecord(int layer) const;
  const EffectLayerRecord& GetLayerRecord(int layer) const;
  /// Takes a record from a save file. One with an impossible effect or picture is reset.
  void SetLayerRecord(int layer, const EffectLayerRecord& record);
  /// To be called once the records and pictures of a save file are in place.
  void ResumeEffects();

  // What effects draw with.

  /// It may hold no pixels. `layer` is clamped to 0..15.
  CPicture& GetLayerPicture(int layer);
  int GetLayerPictureIndex(int layer) const { return GetLayerRecord(layer).pictureIndex; }
  Point GetLayerPosition(int layer) const { return GetLayerRecord(layer).dest.Origin(); }
  Size GetLayerSize(int layer) const { return GetLayerRecord(layer).dest.GetSize(); }
  /// Whether the layer's picture is put without regard to its mask or colour key.
  static constexpr bool IsOpaqueLayer(int layer) {
    return (layer >= 0 && layer <= 3) || layer == 14;
  }
  Point GetMousePosition() const { return mousePosition_; }
  bool IsVoicePlaying() const { return voicePlaying_; }

  /// The capture is a screen-sized picture, black until the screen is first copied into it.
  const CPicture& GetCapturePicture() const;
  void CopyScreenToCapture();
  /// Copies the capture onto the screen.
  void RestoreCapture() const;

 private:
  struct Pictures;
  using Records = std::array<EffectLayerRecord, kLayerCount>;

  /// Null for a number without an effect.
  CScreenEffect* FindEffect(int number) const;
  /// Null unless the layer is active and its effect exists.
  CScreenEffect* FindRunningEffect(int layer) const;
  bool IsScreenCovered() const;
  void DrawLayer(int layer);

  Records records_;
  Records savedRecords_;
  std::array<bool, kLayerCount> enabled_;
  Point mousePosition_;
  bool voicePlaying_ = true;
  std::unique_ptr<Pictures> pictures_;
  std::array<std::unique_ptr<CScreenEffect>, kEffectNumberCount> effects_;
};

}  // namespace hextale
