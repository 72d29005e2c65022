// The column order files "HeaderOrder.dat" (saved lists) and "HeaderOrderDef.dat" (defaults).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "database/Pages.h"
#include "platform/FileReplace.h"

namespace tavrin {

inline constexpr char kSavedColumnOrderFile[] = "HeaderOrder.dat";
inline constexpr char kDefaultColumnOrderFile[] = "HeaderOrderDef.dat";

// A format word, then one block of 256 entries per page, entry i for field identifier i.
inline constexpr size_t kColumnOrderEntries = 256;
inline constexpr size_t kColumnOrderBlockSize = kColumnOrderEntries * 4;
inline constexpr size_t kColumnOrderFileSize = 4 + kTableCount * kColumnOrderBlockSize;
static_assert(kColumnOrderFileSize == 22532);

// Set in an entry whose identifier is shown; the rest of the entry is its position.
inline constexpr uint32_t kColumnShownBit = 0x80000000u;

// The order to save for one page instead of its column list (the dragged order of the page
// shown, folded into a copy).
struct ColumnOrderOverride {
    uint32_t page = kNoPage;
    std::span<const int32_t> order;
};

// The file's bytes for every page's column list.
std::vector<uint8_t> EncodeColumnOrder(const CurrentColumnLists& lists, ColumnOrderOverride shown = {});

// What reading a column order file did.
enum class ColumnOrderApplied {
    kAllPages,       // every page's list was replaced
    kForeignFormat,  // the format word is not 0: nothing applied
    kShortFile,      // only the complete blocks were applied (none when the format word is cut off)
};

// Applies the file's bytes to the lists. Positions at or beyond a page's column count are
// ignored, the later of two identifiers claiming one position wins, and the kept identifiers
// close up at the front of the list.
ColumnOrderApplied ApplyColumnOrder(std::span<const uint8_t> bytes, CurrentColumnLists& lists);

// Reads a column order file into the lists; false (lists unchanged) when it cannot be opened.
bool LoadColumnOrder(const std::filesystem::path& file, CurrentColumnLists& lists);

// Writes every page's list to the file, through a temporary file that replaces it when
// complete; false when it could not be written (the old file is then left as it was).
bool SaveColumnOrder(const std::filesystem::path& file, const CurrentColumnLists& lists,
                     ColumnOrderOverride shown = {}, TempWriter write = WriteToTemp);

// Reads "HeaderOrderDef.dat" from the data folders (beside the executable, then the install's
// share folder); false (lists unchanged) when there is none.
bool LoadDefaultColumnOrder(CurrentColumnLists& lists);

}  // namespace tavrin
