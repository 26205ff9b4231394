#pragma once

namespace hextale {

/// Until StopToleratingLateWakeups, the one X error that SDL's own wakeups may cause no longer ends
/// the program; every other error is handled as before.
void TolerateLateWakeups();
void StopToleratingLateWakeups();

}  // namespace hextale
