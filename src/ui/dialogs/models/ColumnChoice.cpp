/*
 * Turns a page's ordered column list into check flags indexed by field identifier, turns edited
 * flags back into a list, and works out how wide the list box must be.
 */
#include "ui/dialogs/models/ColumnChoice.h"

#include <algorithm>

#include "ui/controls/editlogic/AlignLayout.h"

namespace tavrin {

namespace {

bool IsFlagIndex(int32_t id) { return id >= 0 && static_cast<size_t>(id) < ColumnFlags{}.size(); }

}  // namespace

ColumnFlags ShownColumnFlags(std::span<const int32_t> order) {
    ColumnFlags flags{};
    for (int32_t id : order) {
        if (IsFlagIndex(id)) flags[static_cast<size_t>(id)] = 1;
    }
    return flags;
}

// With order {5, 2, 9} and flags set for 2, 5 and 7, the first loop gives 5, 2 and the second
// appends 7.
std::vector<int32_t> ChosenColumns(std::span<const int32_t> order, const ColumnFlags& flags) {
    ColumnFlags pending = flags;
    std::vector<int32_t> columns;
    for (int32_t id : order) {
        if (IsFlagIndex(id) && pending[static_cast<size_t>(id)] != 0) {
            columns.push_back(id);
            // Clearing the flag drops repeats of an identifier and leaves only newly checked ones
            // for the second loop.
            pending[static_cast<size_t>(id)] = 0;
        }
    }
    for (size_t id = 0; id < pending.size(); ++id) {
        if (pending[id] != 0) columns.push_back(static_cast<int32_t>(id));
    }
    return columns;
}

int32_t ColumnListWidth(std::u16string_view title, std::span<const std::u16string_view> names, bool numbered,
                        int32_t widthUnit) {
    int32_t width = std::max(20 * widthUnit + 40, AlignLayout::TextUnits(title) * widthUnit + 60);
    const uint32_t lastIndex = names.empty() ? 0 : static_cast<uint32_t>(names.size() - 1);
    // The highest index has the most digits; the extra unit is for the colon.
    const int32_t prefix = numbered ? widthUnit * (AlignLayout::DigitCount(lastIndex) + 1) : 0;
    for (std::u16string_view name : names) {
        width = std::max(width, AlignLayout::TextUnits(name) * widthUnit + 40 + prefix);
    }
    return width;
}

}  // namespace tavrin
