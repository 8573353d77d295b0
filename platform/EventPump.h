#pragma once

namespace Platform {

// Lets pending events run once, so long work on the interface thread keeps the
// windows alive. Does nothing when there is no application object.
void PumpEvents();

// Lets pending events run, then waits ms milliseconds while events go on
// running, so a wait loop sleeps instead of spinning. -1 runs them once only.
void PumpEvents(int ms);

}  // namespace Platform
