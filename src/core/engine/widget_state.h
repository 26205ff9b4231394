#pragma once

#include <optional>

#include "widgets/game_mouse.h"
#include "widgets/message_cursor.h"
#include "widgets/message_window.h"
#include "widgets/overlay_button.h"

namespace hextale {

/// The widgets that belong to the game and to no screen. The settings can do without each of them.
struct WidgetState {
  /// What screens have asked to have drawn over this frame.
  struct Requests {
    bool optionButton = false;
    bool sceneButton = false;
    bool messageCursor = false;
    bool fullScreenMessage = false;
    bool fastMouse = false;
  };

  std::optional<CGameMouse> mouse;
  std::optional<CMessageCursor> cursor;
  std::optional<COverlayButton> optionButton;
  std::optional<COverlayButton> sceneButton;
  std::optional<CMessageWindow> window;

  bool discardsOnFullRedraw = false;
  Requests requests;

  // The designs that the script has chosen. Saves keep them, even for widgets that are absent.
  int scriptWindow = 0;
  int scriptCursor = 0;
  int scriptMouse = 0;
};

}  // namespace hextale
