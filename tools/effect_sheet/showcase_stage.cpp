/*
 * Puts the pictures of a showcase on effect layers and takes them through single frames.
 * StartShowcase builds on SetStage, which lays out the backdrop, the side pictures and the main
 * art, and then starts the effect. After that the caller alternates DrawLayerFrame and
 * EndLayerFrame; between the two, the drawn frame can be looked at.
 */
#include "effect_sheet/showcase_stage.h"

#include <algorithm>
#include <map>

#include "base/random.h"
#include "effects/common/effect_factory.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

void ShowArt(CEffectLayers& layers, int layer, ShowcaseArt art) {
  // Each art is drawn once and kept until the program ends. A call copies it into a new picture,
  // because ShowOnLayer moves the picture it is given into the layer.
  static std::map<ShowcaseArt, Image> drawn;
  if (art == ShowcaseArt::kNone) return;
  if (!drawn.contains(art)) drawn[art] = DrawShowcaseArt(art);
  const Image& image = drawn[art];
  CPicture picture(image.size, !image.mask.empty());
  std::ranges::copy(image.pixels, picture.GetPixels());
  std::ranges::copy(image.mask, picture.GetMask());
  ShowOnLayer(layers, layer, std::move(picture), GetArtPosition(art));
}

}  // namespace

void DrawLayerFrame(CEffectLayers& layers) {
  BeginUpdateFrame();
  layers.CalcLayers();
  layers.BeginFrame();
  layers.CheckLayersDirty();
  layers.DrawLayers(LayerPass::kBelowText);
  layers.DrawLayers(LayerPass::kAboveText);
}

void EndLayerFrame(CEffectLayers& layers, int frames) {
  layers.FinishEndedEffects();
  layers.AdvanceLayers(frames);
}

void ShowOnLayer(CEffectLayers& layers, int layer, CPicture picture, Point position) {
  // Taken before the move below, after which the picture's size can no longer be relied on.
  const Rect dest = Rect::At(position, picture.GetSize());
  layers.GetLayerPicture(layer) = std::move(picture);
  layers.SetLayerPicture(layer, layer);
  for (const auto type : {LayerRectType::kDestFrom, LayerRectType::kDestTo, LayerRectType::kDest}) {
    layers.SetLayerRect(layer, type, dest);
  }
}

std::unique_ptr<CEffectLayers> SetStage(const Showcase& showcase, const FolderWriter& folder) {
  if (showcase.writeFiles) showcase.writeFiles(folder);
  auto layers = std::make_unique<CEffectLayers>(CreateEffect);
  ShowArt(*layers, Showcase::kBackdropLayer, Showcase::kBackdrop);
  for (const SidePicture& side : showcase.sidePictures) {
    ShowArt(*layers, side.layer, side.art);
    layers->StartEffect(side.layer, kEffectWait);
  }
  const int layer = showcase.GetLayer();
  ShowArt(*layers, layer, showcase.art);
  // ShowArt gave the start, the end and the current place the same rectangle, so this has to come
  // after it. Moving only the end makes the layer glide.
  const Rect end = layers->GetLayerRecord(layer).dest.Moved(showcase.glide);
  layers->SetLayerRect(layer, LayerRectType::kDestTo, end);
  return layers;
}

std::unique_ptr<CEffectLayers> StartShowcase(const Showcase& showcase, const FolderWriter& folder) {
  // Seeding comes before the stage is set, so that random numbers drawn during the setup repeat as
  // well.
  SeedRandom(1);
  auto layers = SetStage(showcase, folder);
  layers->StartEffect(showcase.GetLayer(), showcase.number, showcase.arguments);
  return layers;
}

}  // namespace hextale
