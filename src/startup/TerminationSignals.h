#pragma once

// SIGTERM, SIGHUP and SIGINT (a logout without a session manager, a closed
// terminal, Ctrl+C) end the editor as they would by default, but only after
// the work is kept. The handler only writes the signal's number to a socket;
// the work is done in the event loop, where anything may be called.

#include <functional>

namespace quorvex {

// Installs the handlers. `keepWork` runs in the event loop when one of the
// signals arrives; then the default action is restored and the signal
// raised again, so the process ends as the sender expects.
void handleTerminationSignals(std::function<void()> keepWork);

} // namespace quorvex
