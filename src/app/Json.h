#pragma once

#include <rapidjson/document.h>

#include <string>

/// Parses without recursion, so no nesting is too deep. True when `text` is one JSON object.
inline bool parseObject(const std::string& text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    return !document.HasParseError() && document.IsObject();
}
