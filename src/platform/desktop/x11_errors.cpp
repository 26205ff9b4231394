#include "platform/desktop/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace hextale {
namespace {

XErrorHandler before = nullptr;

// A wait for events is woken by an event that SDL sends to its newest window on a connection of
// its own. A window that goes right after the wait, as a box does when it is answered, may be gone
// by the time the server reads that event: the event is lost, which does no harm, but Xlib's own
// handler would end the program with status 1 once SDL closes that connection.
int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return before ? before(display, error) : 0;
}

}  // namespace

void TolerateLateWakeups() { before = XSetErrorHandler(OnXError); }

void StopToleratingLateWakeups() {
  XSetErrorHandler(before);
  before = nullptr;
}

}  // namespace hextale
