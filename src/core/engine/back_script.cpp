/*
 * Plays a script on its own virtual machine, apart from the story's. In each frame Step comes
 * first and lets the script run only when its wait or transition is over, CountFrames then uses up
 * the frames granted, and Print draws and advances the layers by that same number. The CCommonGame
 * methods at the end keep the first two in this order.
 */
#include "core/engine/back_script.h"

#include <algorithm>
#include <utility>

#include "core/engine/common_game.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layers.h"
#include "platform/platform.h"
#include "settings/string_table.h"

namespace hextale {
namespace {

constexpr int kBackScriptCapacity = 0x80000;

}  // namespace

CBackScript::CBackScript(CCommonGame& game, ScriptKeys keys)
    : game_(game), vm_(game, keys, kBackScriptCapacity) {}

void CBackScript::Load(int scriptNumber) {
  // A missing file is recorded among the machine's errors, and the animation held before starts
  // again in its place.
  if (std::exchange(scriptNumber_, scriptNumber) != scriptNumber) {
    vm_.Load(ScriptPath(game_.GetScriptList().GetCell(scriptNumber)));
  }
  // Only the machine starts over here; an old wait may still be counting, which is why
  // LoadBackScript forces the first step.
  vm_.Restart();
}

void CBackScript::Restart() {
  vm_.Restart();
  wait_ = 0;
  // Both kinds are set to finished, so GetFramesLeft gives 0 whichever one is current.
  transitionCounter_ = transitionLength_;
}

void CBackScript::StartWait(int frames) {
  stepKind_ = StepKind::kWait;
  wait_ = std::max(frames, 0);
}

void CBackScript::StartTransition() {
  stepKind_ = StepKind::kTransition;
  transitionCounter_ = 0;
  transitionLength_ = std::max(game_.GetTransitionLength(), 0);
}

int CBackScript::GetFramesLeft() const {
  return stepKind_ == StepKind::kWait ? wait_ : transitionLength_ - transitionCounter_;
}

bool CBackScript::Step(bool force, bool loop) {
  if (GetFramesLeft() > 0 && !force) return false;
  if (vm_.Run() != ScriptYieldCode::kEndOfSubScript) return false;
  if (!loop) return true;
  Restart();
  // Runs on at once, so the frame in which the script ends already has the first step of the next
  // round. The result is ignored: a script that ends without waiting restarts once per call and
  // cannot spin here.
  vm_.Run();
  return false;
}

void CBackScript::CountFrames() {
  game_.CalcEffectLayers();
  // At least 1, since a request for 0 would be granted as many frames as allowed.
  stepFrames_ = game_.TakeSkipFrames(std::max(GetFramesLeft(), 1));
  // With nothing left, one frame may still be granted for the layers, but the counter must not
  // fall below 0.
  const int counted = std::min(stepFrames_, GetFramesLeft());
  if (stepKind_ == StepKind::kWait) {
    wait_ -= counted;
  } else {
    transitionCounter_ += counted;
  }
}

void CBackScript::Print() {
  // The layers are drawn only in a frame that is redrawn whole.
  RequestFullRedraw();
  if (stepKind_ == StepKind::kTransition) return game_.PrintScriptTransition(transitionCounter_);
  game_.PrintEffectLayers(LayerPass::kBelowText);
  game_.PrintEffectLayers(LayerPass::kAboveText);
  game_.AdvanceEffectLayers(stepFrames_);
}

bool CCommonGame::LoadBackScript(std::string_view name) {
  const int number = GetScriptList().Find(name);
  if (number < 0) {
    ShowBox(name, "LOAD BACK SCRIPT ERROR");
    return false;
  }
  backScript_->Load(number);
  backScript_->Step(/*force=*/true, /*loop=*/true);
  backScript_->CountFrames();
  return true;
}

void CCommonGame::RestartBackScript() { backScript_->Restart(); }

bool CCommonGame::StepBackScript(bool loop) {
  const bool ended = backScript_->Step(/*force=*/false, loop);
  backScript_->CountFrames();
  return ended;
}

void CCommonGame::PrintBackScript() { backScript_->Print(); }

}  // namespace hextale
