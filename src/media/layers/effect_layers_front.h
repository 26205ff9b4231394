#pragma once

#include "media/layers/effect_layers.h"

namespace hextale {

/// The layers as the engine sees them: without the services that are meant for effects.
class CEffectLayersFront : private CEffectLayers {
 public:
  using CEffectLayers::CEffectLayers;

  using CEffectLayers::GetLayerPicture;
  using CEffectLayers::ResetLayer;
  using CEffectLayers::ResetLayers;
  using CEffectLayers::SetLayerEnabled;
  using CEffectLayers::SetLayerPicture;
  using CEffectLayers::SetLayerRect;
  using CEffectLayers::StartEffect;

  using CEffectLayers::AdvanceLayers;
  using CEffectLayers::BeginFrame;
  using CEffectLayers::CalcLayers;
  using CEffectLayers::CheckLayersDirty;
  using CEffectLayers::DrawLayers;
  using CEffectLayers::FinishEndedEffects;
  using CEffectLayers::SetMousePosition;
  using CEffectLayers::SetVoicePlaying;
  using CEffectLayers::SkipToEnd;

  using CEffectLayers::CopyScreenToCapture;
  using CEffectLayers::RestoreCapture;
  using CEffectLayers::RunPictureTransition;

  using CEffectLayers::GetLayerRecord;
  using CEffectLayers::GetSavedLayerRecord;
  using CEffectLayers::RestoreLayers;
  using CEffectLayers::ResumeEffects;
  using CEffectLayers::SaveLayers;
  using CEffectLayers::SetLayerRecord;
};

}  // namespace hextale
