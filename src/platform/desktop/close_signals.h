#pragma once

namespace hextale {

/// Turns the signals by which the system asks a program to end (SIGTERM, and SIGINT from a
/// terminal) into close requests, which the window hands out like the close button's. Until
/// StopCatchingCloseSignals they no longer end the process at once.
void CatchCloseSignals();
void StopCatchingCloseSignals();

/// Any thread: whether such a signal came and was not yet taken.
bool HasCloseSignal();
/// Takes the signal, as the window hands it out.
bool TakeCloseSignal();

}  // namespace hextale
