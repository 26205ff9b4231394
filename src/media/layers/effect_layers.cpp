/*
 * Steps the story's layers through a frame and composes them onto the screen. A layer's state sits
 * in its record, while the effect objects are shared and looked up by the record's effect number,
 * so each call goes from a layer through its record to an effect that may change it. A glide's
 * last position has to be calculated and drawn before FinishEndedEffects closes the glide. Records
 * from a save pass the check in SetLayerRecord before ResumeEffects hands them to effects.
 */
#include "media/layers/effect_layers.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "media/graphics/picture.h"
#include "media/graphics/screen.h"
#include "media/graphics/screen_filters.h"
#include "media/layers/basic_displays.h"

namespace hextale {
namespace {

constexpr int kBackgroundLayers = 4;
constexpr int kTopLayer = kLayerCount - 1;

constexpr bool IsLayer(int layer) { return InRange(layer, kLayerCount); }

constexpr void SetAllRects(EffectLayerRecord& record, const Rect& rect) {
  record.source = record.sourceFrom = record.sourceTo = rect;
  record.dest = record.destFrom = record.destTo = rect;
}

constexpr void Reset(EffectLayerRecord& record, int layer) {
  record.active = 0;
  record.pictureIndex = kNoPicture;
  record.effectNumber = kEffectNormal;
  SetAllRects(record, kScreenRect);
  record.frame = 0;
  record.frameCount = 0;
  record.opaque = CEffectLayers::IsOpaqueLayer(layer);
}

// Stands in for a layer number out of range, so that the record getters can return a reference in
// every case.
constexpr EffectLayerRecord kMissingLayer = [] {
  EffectLayerRecord record;
  Reset(record, -1);
  return record;
}();

bool IsPictureIndex(int index) { return index == kNoPicture || IsLayer(index); }

bool CoversScreen(const CPicture* picture) {
  return picture && picture->GetRect().Contains(kScreenRect);
}

/// Rounds half away from zero, so that a glide is the same in both directions.
int32_t Glide(int32_t from, int32_t to, int32_t frame, int32_t total) {
  // Adding half of total before dividing rounds to the nearest step. From 0 to 5 at frame 1 of 2
  // gives (5 + 1) / 2 = 3 steps; from 5 to 0 it is 3 as well, ending at 2. The sign is put back
  // after the division, which would otherwise cut towards zero. total must not be 0, which
  // CalcLayers checks.
  const int64_t distance = int64_t{frame} * (to - from);
  const int64_t steps = (std::abs(distance) + (total >> 1)) / total;
  return from + Saturate(distance < 0 ? -steps : steps);
}

Point GlidePosition(const EffectLayerRecord& record, int32_t frame, int32_t total) {
  return {Glide(record.destFrom.x, record.destTo.x, frame, total),
          Glide(record.destFrom.y, record.destTo.y, frame, total)};
}

// A finished glide counts as still once FinishEndedEffects has made the From rectangles equal to
// the To ones. Until then it counts as moving, so the frame that shows its final position is
// redrawn.
bool StandsStill(const EffectLayerRecord& record) {
  const int number = record.effectNumber;
  return (number == kEffectNormal || number == kEffectHoldColor || number == kEffectWait) &&
         record.destFrom == record.destTo && record.sourceFrom == record.sourceTo;
}

}  // namespace

// Defined here so that the header can do without CPicture's definition; the constructor and
// destructor must therefore follow this struct.
struct CEffectLayers::Pictures {
  std::array<CPicture, kLayerCount> ofLayers;
  CPicture capture{kScreenSize};
};

CEffectLayers::CEffectLayers(EffectFactory factory) : pictures_(std::make_unique<Pictures>()) {
  enabled_.fill(true);
  ResetLayers();
  // Built-in displays take precedence, and the factory is asked for the numbers they leave empty.
  // An entry may stay null.
  for (int number = 0; number < kEffectNumberCount; ++number) {
    effects_[number] = CreateBasicDisplay(*this, number);
    if (!effects_[number] && factory) effects_[number] = factory(*this, number);
  }
  for (const auto& effect : effects_) {
    if (effect) effect->Configure();
  }
}

CEffectLayers::~CEffectLayers() = default;

void CEffectLayers::ResetLayer(int layer) {
  if (IsLayer(layer)) Reset(records_[layer], layer);
}

void CEffectLayers::ResetLayers() {
  for (int layer = 0; layer < kLayerCount; ++layer) ResetLayer(layer);
}

// A real picture leaves the effect number and frame counter as they are, so a running effect goes
// on with it. Making the From and To rectangles equal ends a glide in progress.
void CEffectLayers::SetLayerPicture(int layer, int pictureIndex) {
  if (!IsLayer(layer) || !IsPictureIndex(pictureIndex)) return;
  if (pictureIndex == kNoPicture) return ResetLayer(layer);
  EffectLayerRecord& record = records_[layer];
  record.active = 1;
  record.pictureIndex = pictureIndex;
  SetAllRects(record, GetLayerPicture(pictureIndex).GetRect());
}

void CEffectLayers::SetLayerRect(int layer, LayerRectType type, const Rect& rect) {
  using Record = EffectLayerRecord;
  // Indexed by the value of LayerRectType, so the entries must keep that enum's order.
  static constexpr std::array kRectOfType = {&Record::sourceFrom, &Record::sourceTo,
                                             &Record::destFrom,   &Record::destTo,
                                             &Record::source,     &Record::dest};
  const auto index = static_cast<int>(type);
  if (IsLayer(layer) && InRange(index, kRectOfType.size())) {
    records_[layer].*kRectOfType[index] = rect;
  }
}

void CEffectLayers::SetLayerEnabled(int layer, bool enabled) {
  if (IsLayer(layer)) enabled_[layer] = enabled;
}

bool CEffectLayers::StartEffect(int layer, int number, EffectArguments arguments) {
  CScreenEffect* effect = FindEffect(number);
  return IsLayer(layer) && effect && effect->Start(records_[layer], arguments, layer);
}

void CEffectLayers::CalcLayers() {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    EffectLayerRecord& record = records_[layer];
    if (!record.active) continue;
    // The glide goes by the counter as it was before the effect had a chance to wind it back.
    const int32_t frame = record.frame;
    const int32_t total = record.frameCount;
    if (CScreenEffect* effect = FindEffect(record.effectNumber)) effect->Calc(record, layer);
    // Calc may have changed the picture or the rectangles, and the new values count at once.
    // During a glide the size stays that of destFrom; at its end dest becomes destTo, size
    // included. Going from x 0 to 100 in 20 frames, a layer is at 95 in frame 19 and at 100 in
    // frame 20.
    if (!record.HasPicture()) continue;
    record.dest = frame < total && total != 0
                      ? Rect::At(GlidePosition(record, frame, total), record.destFrom.GetSize())
                      : record.destTo;
  }
}

void CEffectLayers::BeginFrame() {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (CScreenEffect* effect = FindRunningEffect(layer)) {
      effect->BeginFrame(records_[layer], layer);
    }
  }
}

void CEffectLayers::CheckLayersDirty() const {
  for (const EffectLayerRecord& record : records_) {
    if (record.active && !StandsStill(record)) return SetFullRedrawThisFrame(true);
  }
}

void CEffectLayers::DrawLayers(LayerPass pass, bool enabledOnly) {
  const bool below = pass == LayerPass::kBelowText;
  // The clearing belongs to the lower pass alone, as in the upper one it would wipe out the text.
  if (below && !IsScreenCovered()) FilterScreenFill({});
  const int end = below ? kTopLayer : kLayerCount;
  for (int layer = below ? 0 : kTopLayer; layer < end; ++layer) {
    if (enabled_[layer] || !enabledOnly) DrawLayer(layer);
  }
}

// A picture counts unless its effect is kEffectWait; kEffectFileAnimation and kEffectHoldColor
// count even without one.
bool CEffectLayers::IsScreenCovered() const {
  return std::any_of(records_.begin(), records_.begin() + kBackgroundLayers, [](const auto& r) {
    const bool showsPicture = r.HasPicture() && r.effectNumber != kEffectWait;
    const bool fills = r.effectNumber == kEffectFileAnimation || r.effectNumber == kEffectHoldColor;
    return r.active && (showsPicture || fills);
  });
}

void CEffectLayers::DrawLayer(int layer) {
  CScreenEffect* effect = FindRunningEffect(layer);
  if (!effect) return;
  EffectLayerRecord& record = records_[layer];
  // The picture goes first, so that whatever the effect draws lies over it.
  if (record.HasPicture() && effect->DrawsLayerPicture(record, layer)) {
    GetLayerPicture(layer).Put(record.dest.Origin(), record.GetShownRect(), !IsOpaqueLayer(layer));
  }
  effect->Draw(record, layer);
}

void CEffectLayers::FinishEndedEffects() {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    EffectLayerRecord& record = records_[layer];
    CScreenEffect* effect = FindEffect(record.effectNumber);
    if (!effect || effect->FinishesOnlyOnce() || !record.HasEnded()) continue;
    if (effect->Finish(record, layer)) RequestFullRedraw();
  }
  // This is a loop of its own so that each Finish above still sees where the glide began. HasEnded
  // is asked again because Finish may have wound the counter back, and such a layer keeps its
  // glide.
  for (EffectLayerRecord& record : records_) {
    if (!record.active || !record.HasEnded()) continue;
    record.destFrom = record.destTo;
    record.sourceFrom = record.sourceTo;
  }
}

void CEffectLayers::AdvanceLayers(int frames) {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    EffectLayerRecord& record = records_[layer];
    if (!record.active || record.effectNumber == kNoEffect || record.HasEnded()) continue;
    // Stops exactly at the last frame: 18 of 20 advanced by 5 becomes 20. The sum is saturated
    // first, so a large step cannot wrap round.
    record.frame = std::min(Saturate(int64_t{record.frame} + frames), record.frameCount);
    CScreenEffect* effect = FindEffect(record.effectNumber);
    if (effect && record.HasEnded() && effect->Finish(record, layer)) RequestFullRedraw();
  }
}

void CEffectLayers::SkipToEnd() {
  for (EffectLayerRecord& record : records_) {
    record.frame = record.frameCount;
    if (record.active && record.frameCount > 0) {
      record.dest = Rect::At(record.destTo.Origin(), record.dest.GetSize());
    }
  }
}

void CEffectLayers::RunPictureTransition(int transition, const CPicture* from, const CPicture* to,
                                         int step, int total) {
  auto* runner = dynamic_cast<PictureTransitionRunner*>(FindEffect(kEffectTransition));
  if (!runner || !CoversScreen(from) || !CoversScreen(to)) return;
  // total is raised first, since std::clamp needs an upper bound that is not below the lower one.
  // Step 3 of 0 becomes step 1 of 1.
  total = std::max(total, 1);
  runner->RunPictureTransition(transition, *from, *to, std::clamp(step, 0, total), total);
}

void CEffectLayers::RestoreLayers() {
  // All records are back in place before the first effect resumes, so Resume can rely on the other
  // layers too.
  for (int layer = 0; layer < kLayerCount; ++layer) SetLayerRecord(layer, savedRecords_[layer]);
  ResumeEffects();
}

const EffectLayerRecord& CEffectLayers::GetSavedLayerRecord(int layer) const {
  return IsLayer(layer) ? savedRecords_[layer] : kMissingLayer;
}

const EffectLayerRecord& CEffectLayers::GetLayerRecord(int layer) const {
  return IsLayer(layer) ? records_[layer] : kMissingLayer;
}

void CEffectLayers::SetLayerRecord(int layer, const EffectLayerRecord& record) {
  if (!IsLayer(layer)) return;
  // A bad effect number or picture index costs the whole record, not just that field.
  records_[layer] = record;
  const bool isEffectNumber =
      record.effectNumber == kNoEffect || InRange(record.effectNumber, kEffectNumberCount);
  if (!isEffectNumber || !IsPictureIndex(record.pictureIndex)) ResetLayer(layer);
}

void CEffectLayers::ResumeEffects() {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (CScreenEffect* effect = FindRunningEffect(layer)) effect->Resume(records_[layer], layer);
  }
}

CPicture& CEffectLayers::GetLayerPicture(int layer) {
  // Clamping yields a valid picture for any number: -1 gives the first, 20 the last.
  return pictures_->ofLayers[std::clamp(layer, 0, kTopLayer)];
}

const CPicture& CEffectLayers::GetCapturePicture() const { return pictures_->capture; }

void CEffectLayers::CopyScreenToCapture() { pictures_->capture.CaptureScreen(); }

void CEffectLayers::RestoreCapture() const { pictures_->capture.PutWhole({}, false); }

CScreenEffect* CEffectLayers::FindEffect(int number) const {
  return InRange(number, kEffectNumberCount) ? effects_[number].get() : nullptr;
}

// Does not check the layer, which must be in range.
CScreenEffect* CEffectLayers::FindRunningEffect(int layer) const {
  return records_[layer].active ? FindEffect(records_[layer].effectNumber) : nullptr;
}

}  // namespace hextale
