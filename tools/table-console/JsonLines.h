#pragma once

#include "rules/Types.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <concepts>
#include <ostream>

namespace console {

/// Collects JSON objects, one a line: `json.begin("look").field("hands", hands).end()`.
class JsonLines {
public:
    /// Opens an object.
    JsonLines& begin() {
        writer.Reset(buffer);
        writer.StartObject();
        return *this;
    }
    /// Opens a record of this name.
    JsonLines& begin(std::string_view record) { return begin().field("record", record); }

    /// Adds a flag, a number, a text, a meld or a list of any of them.
    JsonLines& field(std::string_view name, const auto& value) {
        write(name);
        write(value);
        return *this;
    }

    void end() {
        writer.EndObject();
        buffer.Put('\n');
    }

    /// Hands over the lines collected so far.
    void flushTo(std::ostream& out) {
        out.write(buffer.GetString(), static_cast<std::streamsize>(buffer.GetSize())).flush();
        buffer.Clear();
    }

private:
    void write(bool flag) { writer.Bool(flag); }
    void write(std::integral auto number) { writer.Int64(static_cast<std::int64_t>(number)); }
    void write(std::string_view text) {
        writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }

    void write(const rules::tagWeaveItem& weave) {
        writer.StartObject();
        field("weaveKind", weave.weaveKind).field("centerCard", weave.centerCard).field("gangKind", weave.gangKind);
        field("providerSeat", weave.providerSeat).field("cards", weave.cards);
        writer.EndObject();
    }

    template <std::ranges::range List>
    void write(const List& list) {
        writer.StartArray();
        for (const auto& element : list)
            write(element);
        writer.EndArray();
    }

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer;
};

} // namespace console
