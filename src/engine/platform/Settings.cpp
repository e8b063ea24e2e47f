#include "engine/platform/Settings.h"

#include "engine/asset/Json.h"
#include "engine/platform/Files.h"

#include <rapidjson/prettywriter.h>

namespace engine {

Settings::Settings() : path(Files::get().getWritablePath("settings.json")) {
    const rapidjson::Document document = json::parseOrNull(Files::get().read(path).value_or(""));
    for (const auto& member : json::members(document)) {
        if (member.value.IsInt())
            values[member.name.GetString()] = member.value.GetInt();
        else if (member.value.IsBool())
            values[member.name.GetString()] = member.value.GetBool();
    }
}

void Settings::store(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string{key}, value);
    if (saved && !isNew && entry->second == value)
        return;
    entry->second = value;
    saved = Files::get().write(path, serialize());
}

std::string Settings::serialize() const {
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer{text};
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.c_str());
        if (const bool* flag = std::get_if<bool>(&value))
            writer.Bool(*flag);
        else
            writer.Int(std::get<int>(value));
    }
    writer.EndObject();
    return text.GetString();
}

} // namespace engine
