#include "screens/mode_factory.h"

#include "core/engine/mode_base.h"
#include "screens/system/codec_error.h"
#include "screens/system/print_movie.h"
#include "screens/system/select_movie.h"

namespace hextale {

std::unique_ptr<CModeBase> CreateEngineMode(int mode, [[maybe_unused]] CCommonGame& game) {
  switch (mode) {
      // Start-up and story

      // System screens

      // Movies
    case kModeSelectMovieChara:
    case kModeSelectMovie:
      return std::make_unique<SelectMovie>(game, mode);
    case kModePrintMovie:
      return std::make_unique<PrintMovie>(game);
    case kModeCodecError:
      return std::make_unique<CodecError>(game);

      // Extras

    default:
      return nullptr;
  }
}

}  // namespace hextale
