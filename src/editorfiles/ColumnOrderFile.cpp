/*
 * Turns per-page lists of column identifiers into a fixed-size byte image and back. Encoding
 * inverts a page's list into a table indexed by identifier, and applying a table inverts it again
 * into a list. Loading hands whatever bytes could be read to ApplyColumnOrder, which checks the
 * format word first and then rebuilds the lists page by page, so a file cut short still changes
 * the pages that lie whole before the cut.
 */
#include "editorfiles/ColumnOrderFile.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "database/ByteAccess.h"
#include "platform/DataPaths.h"

namespace tavrin {

namespace {

using Block = std::array<uint32_t, kColumnOrderEntries>;

// Shown identifiers get their position with the shown bit; the others a running number that
// starts after the shown ones.
Block EncodeBlock(std::span<const int32_t> order) {
    // Zero means "not assigned yet". A shown entry can't be mistaken for it, since even position 0
    // is stored as 0x80000000.
    Block block{};
    for (size_t k = 0; k < order.size(); ++k) {
        const int32_t id = order[k];
        // A skipped identifier such as -1 still uses up its position k; the gap this leaves closes
        // when the block is applied.
        if (id >= 0 && static_cast<size_t>(id) < kColumnOrderEntries) {
            block[static_cast<size_t>(id)] = static_cast<uint32_t>(k) | kColumnShownBit;
        }
    }
    // With order {5, 2}, entries 5 and 2 hold positions 0 and 1 with the bit set, and identifiers
    // 0, 1, 3, 4, 6 get 2, 3, 4, 5, 6.
    uint32_t next = static_cast<uint32_t>(order.size());
    for (uint32_t& entry : block) {
        if (entry == 0) entry = next++;
    }
    return block;
}

void ApplyBlock(const uint8_t* block, uint32_t page, CurrentColumnLists& lists) {
    const uint32_t n = ColumnCount(page);
    const std::span<int32_t> list = lists.Entries(page);
    // The list needs n slots and one more for the closing -1; a shorter one is left untouched.
    if (list.size() < n + 1) return;
    std::fill_n(list.begin(), n + 1, -1);
    for (uint32_t id = 0; id < n; ++id) {
        const uint32_t entry = LoadU32(block + 4 * id);
        const uint32_t position = entry & ~kColumnShownBit;
        if ((entry & kColumnShownBit) != 0 && position < n) list[position] = static_cast<int32_t>(id);
    }
    // Stable, so the shown order survives: {7, -1, 3, -1} becomes {7, 3, -1, -1}.
    std::stable_partition(list.begin(), list.begin() + n, [](int32_t id) { return id != -1; });
    lists.Recount(page);
}

}  // namespace

std::vector<uint8_t> EncodeColumnOrder(const CurrentColumnLists& lists, ColumnOrderOverride shown) {
    std::vector<uint8_t> bytes(kColumnOrderFileSize, 0);
    for (uint32_t page = 0; page < kTableCount; ++page) {
        const std::span<const int32_t> order = page == shown.page ? shown.order : lists.Shown(page);
        const Block block = EncodeBlock(order);
        // The 4 bytes skipped are the format word, left at the 0 that ApplyColumnOrder demands.
        // Page 2 starts at 4 + 2 * 1024 = 2052.
        uint8_t* out = bytes.data() + 4 + page * kColumnOrderBlockSize;
        for (size_t i = 0; i < block.size(); ++i) StoreU32(out + 4 * i, block[i]);
    }
    return bytes;
}

ColumnOrderApplied ApplyColumnOrder(std::span<const uint8_t> bytes, CurrentColumnLists& lists) {
    if (bytes.size() < 4) return ColumnOrderApplied::kShortFile;
    if (LoadU32(bytes.data()) != 0) return ColumnOrderApplied::kForeignFormat;
    for (uint32_t page = 0; page < kTableCount; ++page) {
        const size_t offset = 4 + page * kColumnOrderBlockSize;
        // Tested before the page is touched: with 2000 bytes, page 0 (ending at 1028) is applied
        // and page 1 (ending at 2052) is not.
        if (bytes.size() < offset + kColumnOrderBlockSize) return ColumnOrderApplied::kShortFile;
        ApplyBlock(bytes.data() + offset, page, lists);
    }
    return ColumnOrderApplied::kAllPages;
}

bool LoadColumnOrder(const std::filesystem::path& file, CurrentColumnLists& lists) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes(kColumnOrderFileSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Cuts the buffer to what was really read, so that a short file is seen as short and not as
    // padded with zeros.
    bytes.resize(static_cast<size_t>(in.gcount()));
    // The outcome is not passed on: true means the file was opened, even if its format word kept
    // the lists unchanged.
    ApplyColumnOrder(bytes, lists);
    return true;
}

bool SaveColumnOrder(const std::filesystem::path& file, const CurrentColumnLists& lists, ColumnOrderOverride shown,
                     TempWriter write) {
    const std::vector<uint8_t> bytes = EncodeColumnOrder(lists, shown);
    const std::span<const uint8_t> pieces[] = {bytes};
    return ReplaceFileContents(file, pieces, write);
}

bool LoadDefaultColumnOrder(CurrentColumnLists& lists) {
    const std::filesystem::path file = platform::FindDataFile(kDefaultColumnOrderFile);
    return !file.empty() && LoadColumnOrder(file, lists);
}

}  // namespace tavrin
