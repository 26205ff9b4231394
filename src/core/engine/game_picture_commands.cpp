// The commands of a script that deal with layers and transitions.

#include "base/arithmetic.h"
#include "core/engine/back_script.h"
#include "core/engine/cg_item.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_base.h"
#include "core/engine/story_screens.h"
#include "media/graphics/picture.h"
#include "media/layers/effect_layers_front.h"
#include "media/layers/effect_numbers.h"
#include "platform/platform.h"

namespace hextale {
namespace {

// The capture pictures that a transition leads from and to. PrintTransition names the same two as
// 0 and 1, so both places must agree.
constexpr int kBefore = 0;
constexpr int kAfter = 1;

// Reads four values without a test; the caller must have checked that they are there.
Rect RectOf(ScriptArguments values) { return {values[0], values[1], values[2], values[3]}; }

}  // namespace

void CCommonGame::SetLayerEnabled(int layer, bool enabled) {
  if (!InRange(layer, kLayerCount)) return;
  const int bit = 1 << layer;
  // Goes through the mask, so that the stored mask and the layers stay in step. With mask 1,
  // disabling layer 2 gives 5, and enabling it again gives 1.
  SetLayerOffMask(enabled ? layerOffMask_ & ~bit : layerOffMask_ | bit);
}

void CCommonGame::CaptureScreenPicture() {
  // Erased first, so that the overlays do not become part of the captured picture.
  EraseOverlays();
  GetCapturePicture(kBefore).CaptureScreen();
}

void CCommonGame::PrintScriptTransition(int step) {
  PrintTransition(step, story_.transitionLength, story_.transitionPattern);
}

void CCommonGame::CmdPrepareTransition() {
  if (!IsSkipDrawing()) CaptureScreenPicture();
}

// Composes the new scene from back to front and captures it as the picture the transition ends on.
// The picture it starts from must have been captured earlier, as CmdPrepareTransition does. In a
// back script this happens even while drawing is skipped.
void CCommonGame::CmdTransition(int pattern, int length) {
  const bool inBackScript = IsBackScriptActive();
  if (!inBackScript && IsSkipDrawing()) return;
  layers_->DrawLayers(LayerPass::kBelowText, /*enabledOnly=*/!inBackScript);
  PrintMessageWindow(/*withName=*/false);
  layers_->DrawLayers(LayerPass::kAboveText, /*enabledOnly=*/!inBackScript);
  // Kept for PrintScriptTransition, which is given only the step.
  story_.transitionPattern = pattern;
  story_.transitionLength = length;
  GetCapturePicture(kAfter).CaptureScreen();
  // A back script runs the transition itself, so the message screen is neither started nor
  // requested.
  if (inBackScript) return backScript_->StartTransition();

  if (auto* screen = GetModeAs<MessageScreen>(kModePrintMessage)) {
    screen->StartTransition(pattern, length);
  }
  RequestMessageScreen();
}

void CCommonGame::CmdStartEffect(ScriptArguments operands) {
  if (IsSkipDrawing() || operands.size() < 2) return;
  const int layer = operands[0];
  const int effect = operands[1];
  if (effect == kNoEffect) {
    layers_->ResetLayer(layer);
  } else {
    layers_->StartEffect(layer, effect, operands.subspan(2));
  }
}

void CCommonGame::CmdLoadLayerPicture(int layer, std::string_view name) {
  if (IsSkipDrawing() || !InRange(layer, kLayerCount)) return;
  const std::string path = GetCategoryPicturePath(name);
  if (!GetLayerPicture(layer).Load(path)) ShowBox(path, "SystemCommand LOADDWQ ERROR");
  // Each layer uses the picture of its own number, and is set to it even if the load has failed.
  layers_->SetLayerPicture(layer, layer);
}

void CCommonGame::CmdSetLayerRects(ScriptArguments operands) {
  constexpr size_t kRectValues = 4;
  // Takes nine values: the layer, four for the start and four for the end. A shorter list changes
  // nothing.
  if (operands.size() < 1 + 2 * kRectValues) return;
  const int layer = operands[0];
  const Rect from = RectOf(operands.subspan(1));
  const Rect to = RectOf(operands.subspan(1 + kRectValues));
  layers_->SetLayerRect(layer, LayerRectType::kDestFrom, from);
  layers_->SetLayerRect(layer, LayerRectType::kDestTo, to);
  layers_->SetLayerRect(layer, LayerRectType::kDest, from);
}

}  // namespace hextale
