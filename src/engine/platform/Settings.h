#pragma once

#include "engine/core/Service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Integers and switches by key, kept in the writable directory and written at every change.
class Settings : public Service<Settings> {
public:
    /// Reads the store through `Files`. A damaged one gives the defaults.
    Settings();

    /// `fallback` when the key is absent or holds the other type.
    int getInt(std::string_view key, int fallback) const { return find(key, fallback); }
    bool getBool(std::string_view key, bool fallback) const { return find(key, fallback); }
    void setInt(std::string_view key, int value) { store(key, value); }
    void setBool(std::string_view key, bool value) { store(key, value); }

private:
    using Value = std::variant<int, bool>;

    template <class T>
    T find(std::string_view key, T fallback) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void store(std::string_view key, Value value);
    std::string serialize() const;

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool saved = true;
};

} // namespace engine
