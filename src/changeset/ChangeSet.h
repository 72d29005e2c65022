// A list of field changes between two states of the data, as a compare finds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin::changeset {

struct Change {
    uint32_t table = 0;
    uint32_t index = 0;
    uint32_t field = 0;
    int32_t from = 0;
    int32_t to = 0;
    std::u16string fromText;  // the shown texts of both sides
    std::u16string toText;

    bool operator==(const Change&) const = default;
};

// In table, record and field order.
using ChangeSet = std::vector<Change>;

}  // namespace tavrin::changeset
