#pragma once

#include "media/layers/effect_layers.h"
#include "sample/gallery/showcase.h"

namespace hextale {

/// Calculates and draws a frame as the story screens do, without going on to the next.
void DrawLayerFrame(CEffectLayers& layers);
/// The rest of that frame.
void EndLayerFrame(CEffectLayers& layers, int frames = 1);

/// Shows the picture on the layer, standing still at `position`.
void ShowOnLayer(CEffectLayers& layers, int layer, CPicture picture, Point position = {});

/// Layers with all effects and the pictures of the showcase, whose effect is yet to be started.
/// `folder` is the game folder, which gets the files that the effect opens.
std::unique_ptr<CEffectLayers> SetStage(const Showcase& showcase, const FolderWriter& folder);

/// The same with the effect started, from the same random numbers every time.
std::unique_ptr<CEffectLayers> StartShowcase(const Showcase& showcase, const FolderWriter& folder);

}  // namespace hextale
