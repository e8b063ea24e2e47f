/*
 * Runs a text script against the Driver, one command a line. runScript wraps each line in a Call,
 * runLine looks its first word up in kCommands, and the function found there reads the remaining
 * words itself. The same table produces the help text, so a new command needs just one entry.
 */
#include "playtest/Script.h"

#include "playtest/Driver.h"
#include "playtest/Soak.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace playtest {

namespace {

/// One command being carried out: its arguments, each to be read once, and what it acts on.
struct Call {
    /// Reads all the arguments.
    template <class... Values>
    std::tuple<Values...> read() {
        std::tuple<Values...> values;
        // The fold reads the values from left to right, in the order of the template arguments.
        std::apply([this](auto&... value) { (void)(words >> ... >> value); }, values);
        // A missing or malformed value leaves the stream failed, and a word left over is an error
        // too: a tap accepts "10 20" but neither "10" nor "10 20 30". The successful check also
        // exhausts the stream, so read can be called once.
        if (std::string extra; !words || words >> extra)
            throw std::invalid_argument("wrong arguments");
        return values;
    }
    float seconds() { return std::get<0>(read<float>()); }
    std::string restOfLine() {
        std::string text;
        // Skips the spaces before the text but keeps those within it, so a file name or typed text
        // may contain them. A blank remainder throws.
        if (!std::getline(words >> std::ws, text))
            throw std::invalid_argument("no argument");
        return text;
    }

    Driver& driver;
    std::istringstream words;
    std::ostream& out;
};

void tap(Call& call) {
    const auto [x, y] = call.read<float, float>();
    call.driver.tap({x, y});
}

void drag(Call& call) {
    const auto [x1, y1, x2, y2] = call.read<float, float, float, float>();
    call.driver.drag({x1, y1}, {x2, y2});
}

void shot(Call& call) {
    if (!call.driver.shot().savePng(call.restOfLine()))
        throw std::invalid_argument("the file cannot be written");
}

void monkey(Call& call) {
    const auto [seconds, seed] = call.read<float, unsigned>();
    call.driver.monkey(seconds, seed);
}

void soak(Call& call) {
    const auto [gameId, seconds, seed] = call.read<int, float, unsigned>();
    // std::endl flushes, so a program reading the output through a pipe gets the report at once.
    call.out << Soak(call.driver, gameId, seed).run(seconds).toJson() << std::endl;
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    // A plain function pointer, which keeps the table constexpr; the lambdas in it must therefore
    // capture nothing.
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", "Step the game without drawing", [](Call& call) { call.driver.wait(call.seconds()); }},
    {"tap", "X Y", "Touch a point of the 1024 x 578 design area, y up", tap},
    {"drag", "X1 Y1 X2 Y2", "Slide a finger", drag},
    {"type", "TEXT", "Enter text", [](Call& call) { call.driver.type(call.restOfLine()); }},
    {"background", "", "Send the game to the background", [](Call& call) { call.driver.background(); }},
    {"foreground", "", "Bring it back", [](Call& call) { call.driver.foreground(); }},
    {"shot", "FILE.png", "Draw a frame and save it", shot},
    {"monkey", "SECONDS SEED", "Tap and drag at random", monkey},
    {"soak", "ID SECONDS SEED", "Keep the monkey at game 1, 2 or 4; stop at a fault, or print a JSON report", soak},
    {"bench", "SECONDS", "Step and draw; print the frames' cost as JSON",
     [](Call& call) { call.out << call.driver.bench(call.seconds()).toJson() << std::endl; }},
    {"stats", "", "Print the game's state as JSON",
     [](Call& call) { call.out << call.driver.stats().toJson() << std::endl; }},
};

void runLine(Call call) {
    std::string name;
    // Blank lines and lines whose first word starts with # do nothing.
    if (!(call.words >> name) || name.starts_with('#'))
        return;
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::invalid_argument("no such command");
    command->run(call);
}

} // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& out) {
    std::string line;
    // Counts skipped lines as well, so the number in an error matches the script's own.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine({driver, std::istringstream(line), out});
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

std::string describeCommands() {
    std::string text = "Commands, one a line on standard input:";
    for (const Command& command : kCommands)
        text += fmt::format("\n  {:<10} {:<16} {}", command.name, command.arguments, command.purpose);
    return text;
}

} // namespace playtest
