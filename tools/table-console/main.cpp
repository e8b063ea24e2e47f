// Plays the tables without a screen: commands on standard input, JSON records on standard output. See docs/rules.md.
#include "Console.h"

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    return console::runScript(std::cin, std::cout) ? 0 : 1;
}
