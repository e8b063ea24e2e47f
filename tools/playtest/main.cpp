/*
 * Turns the command line into driver options, then plays the script from standard input and writes
 * to standard output. Errors go to standard error with exit code 1.
 */
#include "desktop/SizeOption.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

#include <iostream>

int main(int argc, char** argv) try {
    playtest::Driver::Options options;

    CLI::App commandLine("Plays the real game from a script, offscreen and as fast as it will go.", "playtest");
    desktop::addSizeOption(commandLine, options.width, options.height);
    commandLine.add_option("--data-dir", options.dataDirectory, "Where the profile is kept; without it, nowhere")
        ->option_text("DIR");
    commandLine.add_option("--seed", options.seed, "One script with one seed gives one result")->option_text("N [1]");
    commandLine.footer(playtest::describeCommands());
    // The macro returns from main by itself after --help or a bad option, before a driver is
    // built.
    CLI11_PARSE(commandLine, argc, argv);

    playtest::Driver driver(options);
    playtest::runScript(driver, std::cin, std::cout);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
