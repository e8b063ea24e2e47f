#pragma once

#include "engine/asset/AssetReading.h"

#include <rapidjson/document.h>

/// Reading JSON. A value of the wrong type fails a `demand`.
namespace engine::json {

using Value = rapidjson::Value;

/// Null when it is not JSON. It does not recurse, so no nesting is too deep.
inline rapidjson::Document parseOrNull(std::string_view text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return document;
}

inline rapidjson::Document parse(std::string_view text) {
    rapidjson::Document document = parseOrNull(text);
    demand(!document.HasParseError(), "not JSON");
    return document;
}

/// None unless it is an object. A span, because the library's own iterators compare ambiguously in C++20.
inline std::span<const Value::Member> members(const Value& object) {
    if (!object.IsObject() || object.ObjectEmpty())
        return {};
    return {&*object.MemberBegin(), object.MemberCount()};
}

/// Null when it is absent.
inline const Value& member(const Value& object, std::string_view name) {
    static const Value kAbsent;
    for (const Value::Member& each : members(object))
        if (each.name.GetString() == name)
            return each.value;
    return kAbsent;
}

inline float number(const Value& value) {
    demand(value.IsNumber(), "a value is no number");
    return value.GetFloat();
}

inline std::string_view text(const Value& value) {
    demand(value.IsString(), "a value is no text");
    return value.GetString();
}

inline Value::ConstArray list(const Value& value) {
    demand(value.IsArray(), "a value is no list");
    return value.GetArray();
}

/// "additive", or else the usual.
inline Blend blend(const Value& value) {
    return value.IsString() && text(value) == "additive" ? kAdditive : kPremultiplied;
}

} // namespace engine::json
