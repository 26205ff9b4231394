/*
 * Carries an effect through its life on a layer: start, resume and finish, steered by the traits
 * it was built with. Start fills the record, from which later calls work; the end functions pass
 * the layer on by changing the record's effect number. The picture lookups return null for an
 * unmet need, so that drawing code can simply skip its work.
 */
#include "effects/common/effect.h"

#include "base/arithmetic.h"

namespace hextale {

bool EffectBase::Start(EffectLayerRecord& record, EffectArguments arguments, int layer) {
  // Refusing comes before any write, so the record stays as it was.
  if (std::ssize(arguments) < traits_.requiredArguments) return false;
  if (traits_.takenArguments > 0 && std::ssize(arguments) > traits_.takenArguments) {
    arguments = arguments.first(traits_.takenArguments);
  }
  // The order matters: the length may be read from params[0], which must hold the new value by
  // then, and OnStart relies on both steps.
  StoreParams(record, arguments);
  TakeOver(record, traits_.fixedFrames != 0 ? traits_.fixedFrames : record.params[0]);
  OnStart(record, layer);
  return true;
}

void EffectBase::Resume(EffectLayerRecord& record, int layer) {
  if (traits_.restartArguments == 0) return;
  // A copy, because Start overwrites the record's parameters while it still takes its arguments
  // from here.
  const auto saved = record.params;
  Start(record, EffectArguments(saved).first(traits_.restartArguments), layer);
}

bool EffectBase::DrawsLayerPicture(const EffectLayerRecord&, int) const {
  return traits_.drawsLayerPicture;
}

bool EffectBase::Finish(EffectLayerRecord& record, int) {
  EndEffect(record, traits_.end);
  return traits_.redrawsAtEnd;
}

// The layer must be a valid one, since its record is read before FindPicture checks the range.
const CPicture* EffectBase::FindOwnPicture(int layer, PictureNeed need) const {
  return layers_.GetLayerRecord(layer).HasPicture() ? FindPicture(layer, need) : nullptr;
}

const CPicture* EffectBase::FindPicture(int layer, PictureNeed need) const {
  if (!InRange(layer, kLayerCount)) return nullptr;
  const CPicture& picture = layers_.GetLayerPicture(layer);
  if (!picture.IsValid()) return nullptr;
  // The comparisons rely on the order of PictureNeed: asking for a mask also rules out paletted
  // pictures.
  if (need >= PictureNeed::kColors && picture.IsPaletted()) return nullptr;
  if (need >= PictureNeed::kMask && !picture.HasMask()) return nullptr;
  return &picture;
}

const CPicture* EffectBase::FindSourcePicture(int32_t parameter, int layer,
                                              PictureNeed need) const {
  const int source = GetSourceLayer(parameter, layer);
  // A parameter that gives the running layer's own number also lands here, so that picture must be
  // shown, not just loaded.
  return source == layer ? FindOwnPicture(layer, need) : FindPicture(source, need);
}

bool EffectBase::FinishOrRepeat(EffectLayerRecord& record, int layer, bool repeat) {
  // The qualified call keeps an override of Finish that uses this helper from calling itself.
  if (!repeat) return EffectBase::Finish(record, layer);
  record.frame = 0;
  return traits_.redrawsAtEnd;
}

void EffectBase::PutLayer(int layer, bool transparent) const {
  const EffectLayerRecord& record = layers_.GetLayerRecord(layer);
  if (const CPicture* picture = FindOwnPicture(layer)) {
    picture->Put(record.dest.Origin(), record.GetShownRect(), transparent);
  }
}

void EndEffect(EffectLayerRecord& record, EffectEnd end) {
  if (end == EffectEnd::kStay) return;
  record.effectNumber = kEffectNormal;
  if (end == EffectEnd::kNormalDisplayOrOff && !record.HasPicture()) record.active = 0;
}

void EndInColor(EffectLayerRecord& record, Rgb color) {
  // Reading first keeps the record's length; only the colour is replaced.
  auto held = record.Read<HoldColorParams>();
  held.color = {color.r, color.g, color.b};
  record.Write(held);
  record.effectNumber = kEffectHoldColor;
}

void SwitchLayerOff(EffectLayerRecord& record, int layer) {
  record.active = 0;
  record.effectNumber = kEffectNormal;
  record.opaque = CEffectLayers::IsOpaqueLayer(layer);
}

}  // namespace hextale
