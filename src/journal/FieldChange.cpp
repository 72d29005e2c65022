/*
 * Converts field values between borrowed and owned text, alternative by alternative.
 */
#include "journal/FieldChange.h"

namespace tavrin::journal {

StoredFieldValue Store(const FieldValue& value) {
    return std::visit([](const auto& v) -> StoredFieldValue {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::u16string_view>) {
            return std::u16string(v);
        } else {
            return v;
        }
    }, value);
}

// Text comes back as a view into value's own string, so value must outlive the result.
FieldValue View(const StoredFieldValue& value) {
    return std::visit([](const auto& v) -> FieldValue { return v; }, value);
}

}  // namespace tavrin::journal
