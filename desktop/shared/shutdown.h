#pragma once

namespace rizu {

// Unloads every loaded window (running each one's close handling), then
// ends the event loop so the process ends. A window whose close handling
// calls this again during the walk is simply passed over.
void ShutdownApplication();

}  // namespace rizu
