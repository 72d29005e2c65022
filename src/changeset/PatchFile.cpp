/*
 * Writes change sets as JSON patches and reads them back with strict checks. Reading goes from the
 * outside in: valid JSON, then the shape of the document, then its version, then each change, and
 * the first failure decides the error. The table name and caption are written but not read back; a
 * change is identified by its numbers alone.
 */
#include "changeset/PatchFile.h"

#include <type_traits>

#include "database/Pages.h"
#include "database/TableId.h"
#include "textenc/Utf.h"

namespace tavrin::changeset {

namespace {

std::string Utf8(std::u16string_view text) { return textenc::Utf16ToUtf8(text); }

// The table bound is tested first, because Page and ColumnCount are only to be asked about a table
// that exists.
bool IsField(uint32_t table, uint32_t field) {
    return table < kTableCount && Page(table).caption != nullptr && field < ColumnCount(table);
}

// Reads a required member and fails when it is missing or of another JSON type, with no conversion
// between strings and numbers. An unsigned target refuses -1, and a signed one takes any integer
// but not 1.5.
template <class T>
bool Member(const nlohmann::json& object, const char* name, T& out) {
    const auto it = object.find(name);
    if (it == object.end()) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return false;
    } else if constexpr (std::is_unsigned_v<T>) {
        if (!it->is_number_unsigned()) return false;
    } else {
        if (!it->is_number_integer()) return false;
    }
    out = it->get<T>();
    return true;
}

std::optional<Change> ReadChange(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    Change change;
    std::string fromText;
    std::string toText;
    // IsField stands last since it needs the table and field read before it.
    if (!Member(object, "table_id", change.table) || !Member(object, "index", change.index) ||
        !Member(object, "field", change.field) || !Member(object, "from", change.from) ||
        !Member(object, "to", change.to) || !Member(object, "from_text", fromText) ||
        !Member(object, "to_text", toText) || !IsField(change.table, change.field)) {
        return std::nullopt;
    }
    change.fromText = textenc::Utf8ToUtf16(fromText);
    change.toText = textenc::Utf8ToUtf16(toText);
    return change;
}

}  // namespace

nlohmann::ordered_json ChangeJson(const Change& change) {
    const char16_t* caption = ColumnCaption(change.table, change.field);
    return {{"table", std::string(kTables[change.table].name)},
            {"table_id", change.table},
            {"index", change.index},
            {"field", change.field},
            {"caption", Utf8(caption != nullptr ? caption : u"")},
            {"from", change.from},
            {"to", change.to},
            {"from_text", Utf8(change.fromText.View())},
            {"to_text", Utf8(change.toText.View())}};
}

nlohmann::ordered_json ChangesJson(const ChangeSet& changes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Change& change : changes) list.push_back(ChangeJson(change));
    return {{"changes", std::move(list)}};
}

std::string WritePatch(const ChangeSet& changes) {
    nlohmann::ordered_json document = {{"version", kPatchVersion}};
    document["changes"] = ChangesJson(changes)["changes"];
    return document.dump(1) + '\n';
}

PatchRead ReadPatch(std::string_view document) {
    PatchRead read;
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(document, nullptr, false);
    if (json.is_discarded()) {
        read.error = PatchError::NotJson;
        return read;
    }
    // Each contains test must come before its lookup: operator[] on a const object requires the
    // key to exist.
    if (!json.is_object() || !json.contains("version") || !json["version"].is_number_integer() ||
        !json.contains("changes") || !json["changes"].is_array()) {
        read.error = PatchError::NotAPatch;
        return read;
    }
    if (json["version"].get<int>() != kPatchVersion) {
        read.error = PatchError::UnknownVersion;
        return read;
    }
    const nlohmann::json& changes = json["changes"];
    for (size_t i = 0; i < changes.size(); ++i) {
        std::optional<Change> change = ReadChange(changes[i]);
        if (!change) {
            read.error = PatchError::BadChange;
            read.badChange = i;
            // A failed read hands out no changes. If the third of three is bad, badChange is 2 and
            // the two good ones are dropped.
            read.changes.clear();
            return read;
        }
        read.changes.push_back(std::move(*change));
    }
    return read;
}

}  // namespace tavrin::changeset
