// A change set as a JSON document: {"version":1,"changes":[...]}, each change as ChangeJson makes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "changeset/ChangeSet.h"

namespace tavrin::changeset {

inline constexpr int kPatchVersion = 1;

// {"table","table_id","index","field","caption","from","to","from_text","to_text"}
nlohmann::ordered_json ChangeJson(const Change& change);
// {"changes":[...]}, the form of a compare's output.
nlohmann::ordered_json ChangesJson(const ChangeSet& changes);
std::string WritePatch(const ChangeSet& changes);

enum class PatchError : uint8_t {
    None,
    NotJson,
    NotAPatch,       // no version or no list of changes
    UnknownVersion,
    BadChange,       // a change lacks a member, or names no field of a page
};

struct PatchRead {
    ChangeSet changes;
    PatchError error = PatchError::None;
    size_t badChange = 0;  // the position of the bad change
};

PatchRead ReadPatch(std::string_view document);

}  // namespace tavrin::changeset
