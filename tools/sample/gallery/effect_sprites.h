// The pictures that the petal, snow and sparkle effects load by themselves, when the game starts.
#pragma once

namespace hextale {

class FolderWriter;

void WriteEffectSprites(const FolderWriter& folder);

}  // namespace hextale
