/*
 * Makes the small picture in miniCg_ after restoring the backing store, and tells its size; both
 * use one reduction setting, so they agree.
 */
#include "core/engine/common_game.h"
#include "media/graphics/backing_store.h"
#include "media/graphics/thumbnail.h"

namespace hextale {
namespace {

int GetReduction(const CSettingsView& settings) { return settings.GetInt("miniCGReduce", 0); }

}  // namespace

void CCommonGame::MakeMiniCg() {
  backingStore_->RestoreAll();
  miniCg_ = MakeThumbnail(GetReduction(settings_));
}

Size CCommonGame::GetMiniCgSize() const { return GetThumbnailSize(GetReduction(settings_)); }

}  // namespace hextale
