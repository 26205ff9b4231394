#pragma once

#include <array>
#include <optional>

#include "media/text/name_color_table.h"
#include "screens/story/typed_page.h"

namespace hextale {

class CSettingsView;

/// How the message screen looks and how fast it reads, as its settings say.
struct MessageSetup {
  /// The line of a window page that shows who speaks.
  struct NameLine {
    /// Where a name of that length begins.
    Point GetPosition(std::string_view name) const;

    Point origin;
    TextStyle style;
    bool centered = true;
    int fieldLength = 0;  ///< In two-byte characters.
  };

  static constexpr int kSpeedCount = 5;

  explicit MessageSetup(const CSettingsView& settings);

  TextStyle textStyle;
  PageLayout windowPage;
  PageLayout fullPage;
  std::optional<NameLine> nameLine;
  std::optional<CNameColorTable> nameColors;
  bool namesMustBeListed;  ///< Any other first line is text, and has no name window.
  bool colorsNamesInBacklog;

  std::array<int, kSpeedCount> speeds{20, 40, 60, 120, 10000};  ///< Characters per second.
  // How long a complete page stays when the player does not turn it, in milliseconds.
  int waitAfterVoice;
  int waitWithoutVoice;
  int waitAtForcedSpeed;

  bool wheelDownIsClick;
  bool keepsOptionButton;  ///< During waits and transitions.
  int backlogSound;
};

}  // namespace hextale
