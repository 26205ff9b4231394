/*
 * Resolves a name to its cell number in a bit-inverted list; the match is exact, letter case
 * included.
 */
#include "settings/var_name_map.h"

#include "platform/platform.h"

namespace hextale {

void CVarNameMap::Load() { names_.LoadText("spt\\var.fxf", /*invert=*/true); }

int CVarNameMap::FindIndex(std::string_view name) const {
  const int index = names_.Find(name);
  if (index == -1) ShowBox(name, "var not found");
  return index;
}

}  // namespace hextale
