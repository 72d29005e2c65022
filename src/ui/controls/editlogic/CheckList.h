#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/Containers.h"

namespace tavrin {

class StrArrayInfoBase;

// What the container of a checked item list is and how its items map to it.
enum CheckListKind : uint32_t {
    kCheckIndexList = 0,     // IndexList: item i checked when i is in the list
    kCheckIndexVector = 1,   // IndexVector: item i checked when i is in the vector
    kCheckValueVector = 2,   // vector of 32-bit values: item i checked when element i is 1
    kCheckFlags = 3,         // FlagVector: item i checked when flag i is set
    kShowIndexList = 4,      // IndexList: one item per element, no check marks
    kShowValueList = 5,      // list of 32-bit values: one item per element
    kShowIndexVector = 6,    // IndexVector: one item per element
    kShowLabels = 7,         // no container: one item per label
};

struct CheckListItem {
    std::u16string text;
    uint32_t data;
    bool operator==(const CheckListItem&) const = default;
};

// Kinds whose check marks stand for the container's content.
constexpr bool CheckListKindHasChecks(uint32_t kind) { return kind <= kCheckFlags; }

// The items of a list: texts are the provider's labels, or "%d:" for a number it has no label for.
// Nothing without a provider.
std::vector<CheckListItem> CheckListItems(uint32_t kind, const StrArrayInfoBase* provider, const Container* container);

// The check marks the container gives the items.
std::vector<bool> LoadCheckMarks(uint32_t kind, const Container* container, size_t itemCount);

// Writes the check marks back into the container; answers 1 for the kinds with checks, else 0.
int StoreCheckMarks(uint32_t kind, Container* container, const std::vector<bool>& checks);

}  // namespace tavrin
