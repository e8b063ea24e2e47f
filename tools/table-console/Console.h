#pragma once

#include <iosfwd>

namespace console {

/// Carries out a script line by line and writes each line's answers at once. False if any line was in error.
bool runScript(std::istream& script, std::ostream& answers);

} // namespace console
