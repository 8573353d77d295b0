#pragma once

namespace Platform {

// Lets pending events run once, so long work on the interface thread keeps the
// windows alive. Does nothing when there is no application object.
void PumpEvents();

}  // namespace Platform
