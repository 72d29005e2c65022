/*
 * Builds the entries of a choice list from a label provider and finds the entry for a field value.
 * A value is first passed through NormaliseChoiceValue, so that a narrow field's none value
 * becomes 0xFFFFFFFF and FindChoiceItem can match it to the none item's -1.
 */
#include "ui/controls/editlogic/ChoiceList.h"

#include <string>

#include "database/LabelProviders.h"

namespace tavrin {

namespace {

std::u16string NumberedText(uint32_t index, const char16_t* label) {
    const std::string digits = std::to_string(static_cast<int32_t>(index));
    std::u16string text(digits.begin(), digits.end());
    text += u'-';
    text += label;
    return text;
}

}  // namespace

std::vector<ChoiceItem> BuildChoiceItems(const StrArrayInfoBase* provider, bool numbered, bool addNone,
                                         std::u16string_view noneText) {
    std::vector<ChoiceItem> items;
    if (provider != nullptr) {
        items.reserve(provider->Count() + (addNone ? 1 : 0));
        for (uint32_t i = 0; i < provider->Count(); ++i) {
            uint32_t data = i;
            // Label can replace data, so an item's data may differ from its index; the numbered
            // text still shows the index.
            const char16_t* label = provider->Label(i, &data);
            if (label == nullptr) continue;
            items.push_back({numbered ? NumberedText(i, label) : std::u16string(label), static_cast<int32_t>(data)});
        }
    }
    if (addNone) items.push_back({std::u16string(noneText), -1});
    return items;
}

uint32_t NormaliseChoiceValue(const StrArrayInfoBase* provider, uint32_t value) {
    if (provider == nullptr) return value;
    // With 255 labels the last index is 254, so 0xFF means none; with 256 labels it is a real
    // value and is kept.
    if (value == 0xFFu && provider->Count() <= 0xFFu) return 0xFFFFFFFFu;
    if (value == 0xFFFFu && provider->Count() <= 0xFFFFu) return 0xFFFFFFFFu;
    return value;
}

int FindChoiceItem(const std::vector<ChoiceItem>& items, uint32_t value) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (static_cast<uint32_t>(items[i].data) == value) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tavrin
