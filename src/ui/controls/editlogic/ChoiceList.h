#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class StrArrayInfoBase;

struct ChoiceItem {
    std::u16string text;
    int32_t data;
    bool operator==(const ChoiceItem&) const = default;
};

// The items of a choice list: every value of the provider that has a label (as "%d-%s" when
// numbered), in value order, then the none item with data -1 when asked for.
std::vector<ChoiceItem> BuildChoiceItems(const StrArrayInfoBase* provider, bool numbered, bool addNone,
                                         std::u16string_view noneText);

// A field value as a choice: 0xFF and 0xFFFF mean none (-1) when the provider has too few labels
// for them to be values.
uint32_t NormaliseChoiceValue(const StrArrayInfoBase* provider, uint32_t value);

// Position of the first item whose data is the value, or -1.
int FindChoiceItem(const std::vector<ChoiceItem>& items, uint32_t value);

}  // namespace tavrin
