#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tavrin {

// UTF-16 texts of the core as Qt strings and back (copies; the core's texts may be transient).
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A view of the string's units, valid while the string is neither changed nor destroyed.
inline std::u16string_view AsU16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

inline std::u16string ToU16String(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

}  // namespace tavrin
