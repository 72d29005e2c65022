#include "ui/controls/editlogic/NumberBox.h"

#include <limits>

#include "database/GameDataMgr.h"
#include "ui/controls/editlogic/AlignLayout.h"
#include "ui/controls/editlogic/FieldBinding.h"

namespace tavrin {

namespace {

bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string DecimalText(int64_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

}  // namespace

std::optional<uint32_t> ParseUnsignedDecimal(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == text.size()) return std::nullopt;
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - u'0');
        if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    const auto u = static_cast<uint32_t>(value);
    return negative ? 0u - u : u;
}

std::optional<uint32_t> ParseNumberBox(const NumberBoxSettings& box, std::u16string_view text, uint32_t old) {
    if (text.empty()) {
        if (box.allowEmpty) return 0xFFFFFFFFu;
        return std::nullopt;
    }
    const std::optional<uint32_t> typed = ParseUnsignedDecimal(text);
    if (!typed || box.scale == 0) return std::nullopt;
    const uint32_t n = *typed / box.scale;
    switch (box.editMode) {
        case kEditSet:
            if (box.rangeCheck && !box.InRange(n)) return std::nullopt;
            return n;
        case kEditAdd: {
            if (box.rangeCheck && !box.InRange(old)) return std::nullopt;
            if (n > 0xFFFFFFFFu - old) return std::nullopt;
            const uint32_t sum = old + n;
            return box.rangeCheck && sum > box.maximum ? box.maximum : sum;
        }
        case kEditSubtract: {
            if (box.rangeCheck && !box.InRange(old)) return std::nullopt;
            if (old < n) return std::nullopt;
            const uint32_t difference = old - n;
            return box.rangeCheck && difference < box.minimum ? box.minimum : difference;
        }
        default: return std::nullopt;
    }
}

std::u16string NumberBoxInitialText(const NumberBoxSettings& box) {
    if (box.rangeCheck && !box.InRange(box.value)) return {};
    if (box.editMode == kEditAdd || box.editMode == kEditSubtract) return u"0";
    return DecimalText(static_cast<int32_t>(box.value * box.scale));
}

uint32_t NumberBoxCharLimit(const NumberBoxSettings& box) {
    return box.rangeCheck ? static_cast<uint32_t>(AlignLayout::DigitCount(box.maximum * box.scale)) : 0;
}

int WriteNumberBox(CGameDataMgr& mgr, const CEditCtrlDataMgr& binding, const NumberBoxSettings& box,
                   std::u16string_view text) {
    if (!binding.IsBound()) return 0;
    return binding.ForEachRecord([&](uint32_t index) {
        const auto old = static_cast<uint32_t>(mgr.GetFieldValue(binding.page, index, binding.field));
        const std::optional<uint32_t> value = ParseNumberBox(box, text, old);
        if (!value) return 0;
        return mgr.SetFieldValue(binding.page, index, binding.field, static_cast<int32_t>(*value));
    });
}

}  // namespace tavrin
