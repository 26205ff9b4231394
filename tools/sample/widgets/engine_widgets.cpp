#include "sample/widgets/engine_widgets.h"

#include "sample/sample.h"

namespace hextale {

void WriteEngineWidgets(Sample& sample) {
  for (const char* list : {"messageWindow", "messageCursor", "gameMouse", "optionButton"}) {
    sample.Settings(list);
  }
}

}  // namespace hextale
