/*
 * Turns a profile into JSON and applies such JSON to a profile, and does the saving and loading
 * around that. Writer and reader share one table of statistic names. Reading is lenient about
 * single members, but refuses a text that is not an object before it changes anything.
 */
#include "app/ProfileFile.h"

#include "engine/asset/Json.h"
#include "engine/platform/Envelope.h"
#include "engine/platform/Files.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>
#include <span>

using engine::Files;
using rapidjson::Value;

namespace {

/// Not a picture, whatever it says.
constexpr std::string_view kFileName = "gamebg.jpg";
// In bytes. Even "{}", a valid object, is refused for being shorter.
constexpr std::size_t kShortestProfile = 10;

// Ties a JSON name to a member of `GameStat`. One row serves writing and reading, so a new
// statistic needs one entry here.
struct StatField {
    const char* key;
    int GameStat::*member;
};
constexpr StatField kStatFields[] = {{"play", &GameStat::play}, {"win", &GameStat::win}, {"lose", &GameStat::lose},
                                     {"ping", &GameStat::ping}, {"csw", &GameStat::csw}, {"csl", &GameStat::csl},
                                     {"msw", &GameStat::msw},   {"msl", &GameStat::msl}};

// Overload resolution picks the `writeMembers` for each record type. These call `writeArray`,
// which calls `writeObject` for each element, and that comes back to `writeMembers`, so nested
// records need no code of their own. Each level must emit its key before its value.
class ProfileWriter {
public:
    std::string write(const Profile& profile) {
        writeObject(profile);
        return text.GetString();
    }

private:
    void writeMembers(const Profile& profile) {
        writeNumber("mahTouch", profile.mahByOneTouch ? 1 : 0);
        writeNumber("robotSpeed", profile.robotSpeed);
        writeArray("prop", profile.props);
        writeArray("player", profile.players);
    }
    void writeMembers(const PropItem& prop) {
        writeNumber("type", static_cast<int>(prop.type));
        writeNumber("cnt", prop.cnt);
    }
    void writeMembers(const PlayerData& player) {
        writeNumber("coin", player.coin);
        writeNumber("exp", player.exp);
        writeArray("stat", player.stat);
    }
    void writeMembers(const GameStat& stat) {
        for (const StatField& field : kStatFields)
            writeNumber(field.key, stat.*field.member);
    }

    void writeNumber(const char* key, std::int64_t number) {
        json.Key(key);
        json.Int64(number);
    }
    template <class Record>
    void writeObject(const Record& record) {
        json.StartObject();
        writeMembers(record);
        json.EndObject();
    }
    template <class Records>
    void writeArray(const char* key, const Records& records) {
        json.Key(key);
        json.StartArray();
        for (const auto& record : records)
            writeObject(record);
        json.EndArray();
    }

    // Must stay declared before `json`, which is constructed on it and writes into it.
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> json{text};
};

// A string, a fraction or an integer beyond 64 bits reads as 0, like a missing member.
std::int64_t readInt64(const Value& object, const char* key) {
    const Value& value = engine::json::member(object, key);
    return value.IsInt64() ? value.GetInt64() : 0;
}

int readInt(const Value& object, const char* key) {
    using Limits = std::numeric_limits<int>;
    // Read as 64 bits first, so a number too large for `int` is clamped rather than lost:
    // 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(readInt64(object, key), Limits::min(), Limits::max()));
}

/// The first `limit` elements, at most.
std::span<const Value> readArray(const Value& object, const char* key, std::size_t limit) {
    const Value& value = engine::json::member(object, key);
    if (!value.IsArray())
        return {};
    // The span points into the parsed document and is valid only while that lives. The limit keeps
    // a longer array from running past the fixed arrays it is copied to.
    return {value.Begin(), std::min<std::size_t>(value.Size(), limit)};
}

void readPlayer(const Value& object, PlayerData& player) {
    player.coin = readInt64(object, "coin");
    player.exp = readInt(object, "exp");
    // Slots past the end of a short array keep what `player` already held, whereas a member
    // missing from a listed slot becomes 0.
    const auto slots = readArray(object, "stat", player.stat.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        for (const StatField& field : kStatFields)
            player.stat[slot].*field.member = readInt(slots[slot], field.key);
}

} // namespace

std::string serializeProfile(const Profile& profile) {
    return ProfileWriter{}.write(profile);
}

bool parseProfile(const std::string& json, Profile& profile) {
    const rapidjson::Document root = engine::json::parseOrNull(json);
    // Tested before the first assignment, which is what leaves `profile` untouched on failure.
    if (json.size() < kShortestProfile || !root.IsObject())
        return false;

    profile.mahByOneTouch = readInt(root, "mahTouch") == 1;
    profile.robotSpeed = readInt(root, "robotSpeed");
    // Stock is matched by its type, not its position, so the order in the file is free and an
    // entry of unknown type is skipped.
    for (const Value& entry : readArray(root, "prop", profile.props.size()))
        if (PropItem* prop = profile.findProp(PropType{readInt(entry, "type")}))
            prop->cnt = readInt(entry, "cnt");
    // Players carry no id in the file. Their position is their seat, and names and pictures stay
    // as they were.
    const auto seats = readArray(root, "player", profile.players.size());
    for (std::size_t seat = 0; seat < seats.size(); ++seat)
        readPlayer(seats[seat], profile.players[seat]);
    return true;
}

void saveProfile(const Profile& profile) {
    std::string wrapped;
    engine::fileEnvelope::getFullPathAndFilenameData(serializeProfile(profile), wrapped);
    Files::get().write(Files::get().getWritablePath(kFileName), wrapped);
}

void loadProfile(Profile& profile) {
    const Files& files = Files::get();
    const std::string path = files.getWritablePath(kFileName);
    // A missing file is no error and moves nothing. A failed read turns into an empty text, which
    // `parseProfile` refuses, so that file is moved aside too.
    if (files.exists(path) && !parseProfile(files.read(path).value_or(""), profile))
        files.moveAside(path);
}
