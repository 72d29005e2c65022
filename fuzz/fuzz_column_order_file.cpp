// The column order file reader on arbitrary files. Every page then shows distinct columns of its
// own, and the lists saved from it read back the same.
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "database/Pages.h"
#include "editorfiles/ColumnOrderFile.h"

namespace {

using namespace tavrin;

// Column ids count from 0 within their page. The set starts empty for each page, so two pages may
// show the same id, but one page showing it twice fails at the insert.
void CheckShownColumns(const CurrentColumnLists& lists) {
    for (uint32_t page = 0; page < kTableCount; ++page) {
        std::set<int32_t> seen;
        for (int32_t id : lists.Shown(page)) {
            FUZZ_CHECK(id >= 0 && static_cast<uint32_t>(id) < ColumnCount(page));
            FUZZ_CHECK(seen.insert(id).second);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CurrentColumnLists lists;
    const ColumnOrderApplied applied = ApplyColumnOrder(std::span<const uint8_t>(data, size), lists);
    // The size test comes first and keeps the four byte reads in bounds. Only a full-length file
    // that begins with four zero bytes has a fixed answer here; for other input the result is left
    // open.
    if (size >= kColumnOrderFileSize && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 0) {
        FUZZ_CHECK(applied == ColumnOrderApplied::kAllPages);
    }
    CheckShownColumns(lists);

    const std::vector<uint8_t> saved = EncodeColumnOrder(lists);
    FUZZ_CHECK(saved.size() == kColumnOrderFileSize);
    // Starts from the default lists, so a page that the second read skipped would keep its
    // defaults and differ from a changed list.
    CurrentColumnLists reread;
    FUZZ_CHECK(ApplyColumnOrder(saved, reread) == ColumnOrderApplied::kAllPages);
    for (uint32_t page = 0; page < kTableCount; ++page) {
        const std::span<const int32_t> before = lists.Shown(page);
        const std::span<const int32_t> after = reread.Shown(page);
        // Spans have no equality operator, hence the copies. The order of the columns counts, not
        // just the set of them.
        FUZZ_CHECK(std::vector<int32_t>(before.begin(), before.end()) == std::vector<int32_t>(after.begin(), after.end()));
    }
    return 0;
}
