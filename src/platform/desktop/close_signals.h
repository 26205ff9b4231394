#pragma once

namespace hextale {

/// Turns the signals by which the system asks a program to end (SIGTERM, and SIGINT from a
/// terminal) into close requests, which the window hands out as closes by the system. Until
/// StopCatchingCloseSignals they no longer end the process at once.
void CatchCloseSignals();
void StopCatchingCloseSignals();

/// Any thread: whether such a signal came and was not yet taken.
bool HasCloseSignal();
/// Takes the signal, as the window hands it out with each event that the game asks for.
bool TakeCloseSignal();
/// Any thread: whether a signal asks the program to end and the game has not refused: either it
/// was not yet taken, or it was the last take's, which the game closed on. Nobody waits for a box
/// then.
bool IsClosingOnSignal();

}  // namespace hextale
