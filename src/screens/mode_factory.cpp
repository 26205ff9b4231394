#include "screens/mode_factory.h"

#include "core/engine/mode_base.h"

namespace hextale {

std::unique_ptr<CModeBase> CreateEngineMode(int mode, [[maybe_unused]] CCommonGame& game) {
  switch (mode) {
      // Start-up and story

      // System screens

      // Movies

      // Extras

    default:
      return nullptr;
  }
}

}  // namespace hextale
