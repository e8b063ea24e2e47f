/*
 * Fills a key-to-text table from JSON and answers lookups in it. `tr` reaches the table through
 * `GlobalMgr`, and its second form puts the number in after the lookup.
 */
#include "app/Language.h"

#include "app/GlobalMgr.h"
#include "engine/asset/Json.h"
#include "engine/core/MissingAssets.h"

void LanguageTable::load(const std::string& json) {
    texts.clear();
    const rapidjson::Document document = engine::json::parseOrNull(json);
    for (const auto& member : engine::json::members(document))
        if (member.value.IsString())
            texts[member.name.GetString()] = member.value.GetString();
}

std::string LanguageTable::find(std::string_view key) const {
    // The map's transparent `std::less<>` lets a `string_view` be searched for without building a
    // string first.
    if (const auto entry = texts.find(key); entry != texts.end())
        return entry->second;
    engine::reportMissingAsset(key, "not in the language table");
    return std::string{key};
}

std::string withNumber(std::string text, std::int64_t number) {
    constexpr std::string_view kPlaceholder = "%d";
    // A text without the placeholder comes back unchanged. "%d/%d" with 5 becomes "5/%d".
    if (const auto place = text.find(kPlaceholder); place != std::string::npos)
        text.replace(place, kPlaceholder.size(), std::to_string(number));
    return text;
}

std::string tr(std::string_view key) {
    return GlobalMgr::getInstance().getLanguage(key);
}

std::string tr(std::string_view key, std::int64_t number) {
    return withNumber(tr(key), number);
}
