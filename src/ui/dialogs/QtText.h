// UTF-16 text between the core's strings and Qt's, without copies where Qt allows.
#pragma once

#include <QString>
#include <string_view>

namespace tavrin {

inline std::u16string_view Utf16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavrin
