/*
 * Reads one or two panels from the settings and draws them from pictures that share one choice of
 * design. The name panel takes part only if the settings define it and the caller asks for it.
 */
#include "widgets/message_window.h"

namespace hextale {

CMessageWindow::CMessageWindow(const CSettingsView& settings)
    : designs_(settings, "windowNumber"),
      window_{
          Rect::At(settings.GetPoint("print*", {0, 300}), settings.GetSize("size*", {640, 180})),
          {settings, "filenameWindow", settings.GetString("filenameWindow", "ta_meswin")}} {
  // name_ stays empty from here on, so its users must test it first.
  if (!settings.GetFlag("nameWindowFlag")) return;
  name_ = Panel{
      Rect::At(settings.GetPoint("namePrint*", {0, 200}),
               settings.GetSize("nameSize*", {640, 100})),
      {settings, "filenameNameWindow", settings.GetString("filenameNameWindow", "ta_namewin")}};
}

void CMessageWindow::Print(bool withName, Point offset) {
  PrintPanel(window_, offset);
  if (withName && name_) PrintPanel(*name_, offset);
}

void CMessageWindow::PrintPanel(Panel& panel, Point offset) {
  // The picture's top left part is shown at the panel's own size.
  const Rect source = Rect::At({}, panel.area.GetSize());
  panel.picture.Get(designs_).Put(panel.area.Origin() + offset, source, true);
}

// Tests the areas as the settings place them, without an offset given to Print.
bool CMessageWindow::HitTest(Point point, bool withName) const {
  return window_.area.Contains(point) || (withName && name_ && name_->area.Contains(point));
}

}  // namespace hextale
