#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "changeset/ChangeSet.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::changeset {

struct CompareOptions {
    std::optional<uint32_t> table;  // every table with a page when not given
    // Told now and then how many of all the records to compare are done.
    std::function<void(size_t done, size_t total)> progress;
};

// The changes that turn from into to: every field of each page, over the records in use on
// either side. Texts are read through both managers' arenas, which this resets.
ChangeSet CompareData(CGameDataMgr& from, CGameDataMgr& to, const CompareOptions& options = {});

}  // namespace tavrin::changeset
