/*
 * Turns a record's container into labelled items and check marks, and writes edited marks back.
 * The kind number selects both the container type expected and the way elements map to items; a
 * container of another type gives no elements and is left unchanged. Items and marks are tied
 * together by position alone, so the marks passed to StoreCheckMarks must keep the order and count
 * that CheckListItems produced.
 */
#include "ui/controls/editlogic/CheckList.h"

#include "database/LabelProviders.h"

namespace tavrin {

namespace {

// The number is written as signed, so an unlabelled 0xFFFFFFFF reads "-1:".
CheckListItem ItemFor(const StrArrayInfoBase& provider, uint32_t value) {
    if (const char16_t* label = provider.Label(value, nullptr)) return {label, value};
    const std::string digits = std::to_string(static_cast<int32_t>(value));
    std::u16string text(digits.begin(), digits.end());
    text += u':';
    return {text, value};
}

// Returns a pointer to the container's own elements, not a copy, or null when the type does not
// match the kind. kCheckFlags ends in the default case because its elements are bytes, which
// callers read themselves.
const std::vector<uint32_t>* Elements(uint32_t kind, const Container* container) {
    if (container == nullptr) return nullptr;
    switch (kind) {
        case kCheckIndexList:
        case kShowIndexList:
        case kShowValueList:
            if (const auto* list = std::get_if<IndexList>(container)) return &list->Values();
            return nullptr;
        case kCheckIndexVector:
        case kCheckValueVector:
        case kShowIndexVector:
            if (const auto* vector = std::get_if<IndexVector>(container)) return &vector->Values();
            return nullptr;
        default: return nullptr;
    }
}

}  // namespace

std::vector<CheckListItem> CheckListItems(uint32_t kind, const StrArrayInfoBase* provider, const Container* container) {
    std::vector<CheckListItem> items;
    if (provider == nullptr) return items;
    if (kind == kCheckFlags) {
        const auto* flags = container != nullptr ? std::get_if<FlagVector>(container) : nullptr;
        // The flag vector sets the number of items, not the provider's label count, so a missing
        // vector gives an empty list.
        const size_t count = flags != nullptr ? flags->Values().size() : 0;
        for (size_t i = 0; i < count; ++i) items.push_back(ItemFor(*provider, static_cast<uint32_t>(i)));
        return items;
    }
    if (kind == kShowIndexList || kind == kShowValueList || kind == kShowIndexVector) {
        if (const std::vector<uint32_t>* elements = Elements(kind, container)) {
            for (uint32_t value : *elements) items.push_back(ItemFor(*provider, value));
        }
        return items;
    }
    // The remaining kinds show every label, whatever the container holds.
    for (uint32_t i = 0; i < provider->Count(); ++i) items.push_back(ItemFor(*provider, i));
    return items;
}

std::vector<bool> LoadCheckMarks(uint32_t kind, const Container* container, size_t itemCount) {
    std::vector<bool> checks(itemCount, false);
    if (kind == kCheckFlags) {
        const auto* flags = container != nullptr ? std::get_if<FlagVector>(container) : nullptr;
        if (flags == nullptr) return checks;
        for (size_t i = 0; i < flags->Values().size() && i < itemCount; ++i) checks[i] = flags->Values()[i] != 0;
        return checks;
    }
    const std::vector<uint32_t>* elements = CheckListKindHasChecks(kind) ? Elements(kind, container) : nullptr;
    if (elements == nullptr) return checks;
    if (kind == kCheckValueVector) {
        // Only the value 1 counts as checked; an element of 2 loads as unchecked.
        for (size_t i = 0; i < elements->size() && i < itemCount; ++i) checks[i] = (*elements)[i] == 1;
        return checks;
    }
    for (uint32_t e : *elements) {
        // Elements beyond the items are skipped and duplicates mark the same item: {2, 2, 9} with
        // five items checks item 2 alone.
        if (e < itemCount) checks[e] = true;
    }
    return checks;
}

// The answer 1 means the marks were written, not that the content differs from before.
int StoreCheckMarks(uint32_t kind, Container* container, const std::vector<bool>& checks) {
    if (container == nullptr) return 0;
    switch (kind) {
        case kCheckIndexList: {
            auto* list = std::get_if<IndexList>(container);
            if (list == nullptr) return 0;
            // The list is rebuilt in ascending order: marks on items 3 and 0 give {0, 3}, and no
            // marks give an empty list.
            list->Clear();
            for (size_t i = 0; i < checks.size(); ++i) {
                if (checks[i]) list->PushBack(static_cast<uint32_t>(i));
            }
            return 1;
        }
        case kCheckIndexVector: {
            auto* vector = std::get_if<IndexVector>(container);
            if (vector == nullptr) return 0;
            vector->Clear();
            vector->Values().reserve(checks.size());
            for (size_t i = 0; i < checks.size(); ++i) {
                if (checks[i]) vector->PushBack(static_cast<uint32_t>(i));
            }
            return 1;
        }
        case kCheckValueVector: {
            auto* vector = std::get_if<IndexVector>(container);
            if (vector == nullptr) return 0;
            std::vector<uint32_t>& values = vector->Values();
            // Written in place without resizing, so elements past the last mark keep their values.
            for (size_t i = 0; i < checks.size() && i < values.size(); ++i) values[i] = checks[i] ? 1 : 0;
            return 1;
        }
        case kCheckFlags: {
            auto* flags = std::get_if<FlagVector>(container);
            if (flags == nullptr) return 0;
            std::vector<uint8_t>& values = flags->Values();
            for (size_t i = 0; i < checks.size() && i < values.size(); ++i) values[i] = checks[i] ? 1 : 0;
            return 1;
        }
        default: return 0;
    }
}

}  // namespace tavrin
