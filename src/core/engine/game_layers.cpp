/*
 * Ties the game object to its effect layers: it creates them, sizes and fills their pictures from
 * the settings, and passes calculation, drawing, transitions and captures on to them. Drawing
 * comes in two passes, and the one below the text must come first, since it checks the layers for
 * changes, while the one above the text finishes the effects that have ended.
 */
#include <fmt/core.h>

#include "core/engine/common_game.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layers_front.h"

namespace hextale {

void CCommonGame::CreateEffectLayers(EffectFactory factory) {
  layers_ = std::make_unique<CEffectLayersFront>(factory);
  const bool presizes = settings_.GetFlag("pictureBufferInitSizeFlag");
  const bool preloads = settings_.GetFlag("pictureBufferInitLoadFlag");
  for (int layer = 0; layer < kLayerCount; ++layer) {
    CPicture& picture = GetLayerPicture(layer);
    // The settings count layers from 1, so layer 0 reads "pictureBufferSize*1" and
    // "pictureBufferFileName1".
    const Size size = settings_.GetSize(fmt::format("pictureBufferSize*{}", layer + 1));
    if (presizes && size.w > 0 && size.h > 0) picture.Resize(size);
    const auto name = settings_.FindString(fmt::format("pictureBufferFileName{}", layer + 1));
    if (preloads && name) picture.Load(*name);
  }
}

CPicture& CCommonGame::GetLayerPicture(int layer) { return layers_->GetLayerPicture(layer); }

void CCommonGame::SetLayerOffMask(int mask) {
  layerOffMask_ = mask;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    // A set bit turns its layer off: mask 5 disables layers 0 and 2 and enables all the others.
    layers_->SetLayerEnabled(layer, (mask >> layer & 1) == 0);
  }
}

void CCommonGame::CalcEffectLayers() { layers_->CalcLayers(); }

void CCommonGame::PrintEffectLayers(LayerPass pass) {
  if (pass == LayerPass::kBelowText) layers_->CheckLayersDirty();
  // While a back script is active, layers that the mask has turned off are drawn too.
  if (IsFullRedraw()) layers_->DrawLayers(pass, /*enabledOnly=*/!IsBackScriptActive());
  if (pass == LayerPass::kAboveText) layers_->FinishEndedEffects();
}

void CCommonGame::AdvanceEffectLayers(int frames) { layers_->AdvanceLayers(frames); }

void CCommonGame::FinishEffectLayers() {
  layers_->SkipToEnd();
  layers_->FinishEndedEffects();
}

void CCommonGame::PrintTransition(int step, int length, int pattern) {
  layers_->RunPictureTransition(pattern, &GetCapturePicture(0), &GetCapturePicture(1), step,
                                length);
}

void CCommonGame::CopyScreenToCapture() { layers_->CopyScreenToCapture(); }

void CCommonGame::RestoreCapture() { layers_->RestoreCapture(); }

}  // namespace hextale
