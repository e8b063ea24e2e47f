#pragma once

namespace engine {

/// Writes one line to the system's log, at the debug level.
void logDebug(const char* tag, const char* text);

} // namespace engine
