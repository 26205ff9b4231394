#pragma once

#include <optional>

#include "widgets/design_grid.h"

namespace hextale {

/// The panel behind the story's text, and perhaps a smaller one behind the speaker's name.
class CMessageWindow {
 public:
  explicit CMessageWindow(const CSettingsView& settings);

  DesignGrid& GetDesigns() { return designs_; }

  /// The caller has the area presented.
  void Print(bool withName, Point offset = {});
  bool HitTest(Point point, bool withName) const;

 private:
  struct Panel {
    Rect area;
    DesignPicture picture;
  };

  void PrintPanel(Panel& panel, Point offset);

  DesignGrid designs_;
  Panel window_;
  std::optional<Panel> name_;
};

}  // namespace hextale
