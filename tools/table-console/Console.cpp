/*
 * Runs a script of commands against a game table and answers in lines of JSON. runScript feeds
 * each line to one Console, which looks the first word up in its command map and hands the rest of
 * the line to that handler. Handlers share the current game, its server and the player's data, so
 * a table command must come before those that use the table. The server reports to the printer,
 * and the printer and the handlers write to the same JSON buffer, which is flushed after each
 * line. A faulty line yields an error record, and the script goes on.
 */
#include "Console.h"

#include "CommandLine.h"
#include "RecordPrinter.h"
#include "variant1/rules/GameServer.h"
#include "variant1/rules/ServerLogic.h"
#include "variant2/rules/GameServer.h"
#include "variant2/rules/ServerLogic.h"
#include "variant3/rules/GameServer.h"
#include "variant3/rules/ServerLogic.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <map>

namespace console {
using namespace rules;
namespace {

// The limit on calls of robot within one play command, so that a hand that never finishes ends in
// an error and not in an endless loop.
constexpr int kMaxRounds = 2000;
constexpr float kClockStep = 10; // seconds: longer than any robot delay

// What sets one variant apart: the options that its rule accepts, and how to make its table and
// its logic.
struct Game {
    int id;
    bool singleWinner; ///< its rule has no options for wins on a discard
    bool exchange;     ///< its rule has the exchange of three tiles
    std::unique_ptr<GameServer> (*makeTable)(TableListener&);
    std::unique_ptr<ServerLogic> (*makeLogic)();
};

// One template serves both factory pointers of Game. The parameters are deduced from the pointer
// type that it is assigned to: a TableListener for a table, none for a logic.
template <typename Base, typename Derived, typename... Arguments>
std::unique_ptr<Base> make(Arguments&... arguments) {
    return std::make_unique<Derived>(arguments...);
}

constexpr auto kGames = std::to_array<Game>({
    {game1::kGameId, true, false, make<GameServer, game1::GameServer>, make<ServerLogic, game1::ServerLogic>},
    {game2::kGameId, false, false, make<GameServer, game2::GameServer>, make<ServerLogic, game2::ServerLogic>},
    {game4::kGameId, false, true, make<GameServer, game4::GameServer>, make<ServerLogic, game4::ServerLogic>},
});

template <typename T>
using Named = std::map<std::string_view, T>;

// Returns a copy of the entry. Since the maps hold pointers, a caller can write through the
// result.
template <typename T>
T lookUp(const Named<T>& known, std::string_view name) {
    const auto found = known.find(name);
    if (found == known.end())
        throw CommandError("unknown word: " + std::string(name));
    return found->second;
}

bool parseFlag(std::string_view word) {
    const int value = parseInt(word);
    if (value != 0 && value != 1)
        throw CommandError("a flag is 0 or 1: " + std::string(word));
    return value == 1;
}

/// The options of the game's own CustomRule; another game's option is an unknown word.
CustomRule readRule(const Game& game, CommandLine& line) {
    CustomRule rule;
    // The maps point into the local rule, so each assignment below sets its field directly.
    // Options that the line doesn't name keep their defaults.
    const Named<int*> numbers{{"timeOutCard", &rule.timeOutCard}, {"timeOperateCard", &rule.timeOperateCard},
                              {"cellMode", &rule.cellMode},       {"maiMaMode", &rule.maiMaMode},
                              {"magicMode", &rule.magicMode},     {"maiMaPaiMode", &rule.maiMaPaiMode}};
    Named<bool*> flags{{"siGuiHuPai", &rule.siGuiHuPai}};
    if (!game.singleWinner)
        flags.insert({{"jiHuDianPao", &rule.jiHuDianPao}, {"yiPaoDuoXiang", &rule.yiPaoDuoXiang}});
    if (game.exchange)
        flags.insert({"huan3Zhang", &rule.huan3Zhang});

    while (!line.atEnd()) {
        const auto [name, value] = splitAt('=', line.word());
        if (flags.contains(name))
            *flags.at(name) = parseFlag(value);
        else
            *lookUp(numbers, name) = parseInt(value);
    }
    return rule;
}

// With mayBeNone, kNoCard is let through as well, for places where a tile may be left out.
int parseCard(const TileSet& tiles, std::string_view word, bool mayBeNone = false) {
    const int card = parseInt(word);
    if (!tiles.IsValidCard(card) && !(mayBeNone && card == kNoCard))
        throw CommandError("not a tile of this game: " + std::string(word));
    return card;
}

// The number before the colon is the kind, the one after it the centre tile, which must belong to
// the game. The full set of tiles is derived from these two.
tagWeaveItem parseWeave(const TileSet& tiles, std::string_view word) {
    const auto [kind, centre] = splitAt(':', word);
    tagWeaveItem weave{.weaveKind = parseInt(kind), .centerCard = parseCard(tiles, centre)};
    weave.cards = GetWeaveCard(weave.weaveKind, weave.centerCard);
    return weave;
}

class Console {
public:
    /// Carries out one line; false if it was in error.
    bool run(std::string_view text, int lineNumber, std::ostream& answers) {
        bool understood = true;
        try {
            // Blank lines and comments fall through both tests and count as understood.
            if (CommandLine line(text); !line.atEnd())
                if (const std::string_view name = line.word(); !name.starts_with('#'))
                    (this->*lookUp(commands, name))(line);
        } catch (const CommandError& error) {
            const std::string message = "line " + std::to_string(lineNumber) + ": " + error.what();
            json.begin().field("error", std::string_view(message)).end();
            understood = false;
        }
        json.flushTo(answers);
        return understood;
    }

private:
    // Every handler that needs a table goes through here, so that a script without one gets an
    // error record and no null pointer is followed.
    GameServer& table() {
        if (!server)
            throw CommandError("there is no table yet");
        return *server;
    }

    void newTable(CommandLine& line) {
        const auto chosen = std::ranges::find(kGames, parseInt(line.word()), &Game::id);
        if (chosen == kGames.end())
            throw CommandError("there is no such game");
        // The options are read before anything is assigned, so a bad line leaves the previous
        // table and game in place.
        const CustomRule rule = readRule(*chosen, line);
        game = *chosen;
        printer.setSingleWinner(game.singleWinner);
        server = game.makeTable(printer);
        server->setCustomRule(rule);
    }

    void seed(CommandLine& line) {
        // Read with parseNumber and not parseInt, which would cut 3000000000 down to 2147483647.
        // The cast then wraps, so with a 32-bit unsigned, -1 seeds as 4294967295.
        const std::int64_t value = parseNumber(line.word());
        line.expectEnd();
        std::srand(static_cast<unsigned>(value));
    }

    void setPlayer(CommandLine& line) {
        PlayerData described;
        GameStat stat;
        const Named<int*> runs{{"play", &stat.play}, {"csw", &stat.csw}, {"csl", &stat.csl}};
        while (!line.atEnd()) {
            const auto [name, value] = splitAt('=', line.word());
            if (name == "coin")
                described.coin = parseNumber(value);
            else
                *lookUp(runs, name) = parseInt(value);
        }
        // The same figures go into every entry of the player's statistics.
        described.stat.fill(stat);
        // Replaces the whole player, and only once the line has been read without error; whatever
        // it did not name goes back to its default.
        player = described;
    }

    void banker(CommandLine& line) { table().setBanker(line.numbers<1>()[0]); }

    void start(CommandLine& line) {
        line.expectEnd();
        table().onGameStart();
    }

    void robot(CommandLine& line) {
        line.expectEnd();
        // Moves the clock on in steps of ten seconds until an update returns true or the hand
        // ends. The work is in the condition.
        while (table().isRunning() && !table().update(kClockStep)) {
        }
    }

    void play(CommandLine& line) {
        line.expectEnd();
        for (int round = 0; table().isRunning(); ++round) {
            // Reached with the hand still running after 2000 calls of robot, rounds 0 to 1999.
            if (round == kMaxRounds)
                throw CommandError("the hand does not end");
            // The line is already known to be at its end, so robot's own expectEnd passes on each
            // round.
            robot(line);
        }
    }

    void out(CommandLine& line) {
        // Unlike judge, passes the numbers on as read, so a script can also put a wrong request to
        // the table.
        const auto [seat, card] = line.numbers<2>();
        table().onUserOutCard(seat, {card});
    }

    void operate(CommandLine& line) {
        const auto [seat, code, card] = line.numbers<3>();
        table().onUserOperateCard(seat, {code, card});
    }

    void exchange(CommandLine& line) {
        const auto [seat, first, second, third] = line.numbers<4>();
        table().onUserH3zCard(seat, {{first, second, third}});
    }

    void changeOne(CommandLine& line) {
        const auto [oldCard, newCard] = line.numbers<2>();
        // Props are used for the player's own seat, so the line names no seat.
        table().changeOneCard(kPlayerSeat, oldCard, newCard);
    }

    void changeAll(CommandLine& line) {
        line.expectEnd();
        table().changeAllCard(kPlayerSeat);
    }

    void look(CommandLine& line) {
        line.expectEnd();
        std::vector<Cards> hands;
        table().lookOtherCard(hands);
        json.begin("look").field("hands", hands).end();
    }

    void kongs(CommandLine& line) {
        line.expectEnd();
        Cards cards;
        table().getGangList(cards);
        json.begin("kongs").field("cards", cards).end();
    }

    // The line holds the wild tile, the tile to win on, the concealed tiles, then a slash and the
    // melds as kind:centre. It is judged by a fresh logic object, apart from the hand on the
    // table.
    void judge(CommandLine& line) {
        // Must come first: until there is a table, game is empty and its makeLogic is null, and
        // table() throws before that is used.
        const bool fourWildsWin = table().getCustomRule().siGuiHuPai;
        const auto logic = game.makeLogic();
        const int wild = parseCard(*logic, line.word(), true);
        const int card = parseCard(*logic, line.word(), true);
        // kNoCard stands for no wild tile and has its own index, so it is not sent through the
        // conversion.
        logic->SetMagicIndex(wild == kNoCard ? kNoIndex : logic->SwitchToCardIndex(wild));
        logic->SetUserRule(fourWildsWin);

        Cards concealed;
        // The comparison consumes the slash, so the next word is the first meld. Without a slash
        // the loop runs to the end of the line and there are no melds.
        for (std::string_view word; !line.atEnd() && (word = line.word()) != "/";)
            concealed.push_back(parseCard(*logic, word));
        std::vector<tagWeaveItem> weaves;
        while (!line.atEnd())
            weaves.push_back(parseWeave(*logic, line.word()));

        const CChiHuRight rights = logic->AnalyseChiHuCard(logic->SwitchToCardIndex(concealed), weaves, card);
        json.begin("judge").field("win", rights != 0).field("rights", rights).end();
    }

    void echo(CommandLine& line) { json.begin("echo").field("text", line.text()).end(); }

    // The keys view string literals, which outlive the map. A new command needs a handler with
    // this signature and an entry here.
    const Named<void (Console::*)(CommandLine&)> commands{
        {"table", &Console::newTable},
        {"seed", &Console::seed},
        {"player", &Console::setPlayer},
        {"banker", &Console::banker},
        {"start", &Console::start},
        {"robot", &Console::robot},
        {"play", &Console::play},
        {"out", &Console::out},
        {"operate", &Console::operate},
        {"exchange", &Console::exchange},
        {"change-one", &Console::changeOne},
        {"change-all", &Console::changeAll},
        {"look", &Console::look},
        {"kongs", &Console::kongs},
        {"judge", &Console::judge},
        {"echo", &Console::echo},
    };

    // The order of these members matters. The printer is built from json and player, so they come
    // first; the server is given the printer as its listener, so it comes last and is destroyed
    // before it.
    JsonLines json;
    PlayerData player;
    RecordPrinter printer{json, player};
    Game game{};
    std::unique_ptr<GameServer> server;
};

} // namespace

bool runScript(std::istream& script, std::ostream& answers) {
    Console console;
    bool flawless = true;
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);)
        flawless = console.run(line, ++lineNumber, answers) && flawless;
    return flawless;
}

} // namespace console
