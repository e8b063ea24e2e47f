#pragma once

#include <iosfwd>
#include <string>

namespace playtest {

class Driver;

/// Runs one command a line. Blank lines, and lines that begin with #, are skipped.
/// Throws a `std::runtime_error` that names the first line that it cannot carry out.
void runScript(Driver& driver, std::istream& script, std::ostream& out);

/// The commands, for the help text.
std::string describeCommands();

} // namespace playtest
