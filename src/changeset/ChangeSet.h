// A list of field changes between two states of the data, as a compare finds them.
#pragma once

#include <cstdint>
#include <vector>

#include "changeset/ShownText.h"

namespace tavrin::changeset {

struct Change {
    uint32_t table = 0;
    uint32_t index = 0;
    uint32_t field = 0;
    int32_t from = 0;
    int32_t to = 0;
    ShownText fromText;  // the shown texts of both sides
    ShownText toText;

    bool operator==(const Change&) const = default;
};

// In table, record and field order.
using ChangeSet = std::vector<Change>;

}  // namespace tavrin::changeset
