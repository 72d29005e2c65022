// UTF-16 text between the core's strings and Qt's: the one set of conversions of the whole GUI.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tavrin {

// A copy of the core's text; the core's texts may be transient.
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A copy of a zero-terminated text; empty for null.
inline QString ToQString(const char16_t* text) {
    return text != nullptr ? ToQString(std::u16string_view(text)) : QString();
}

// A Qt string over the core's zero-terminated text without a copy, valid while the text is.
inline QString WrapQString(const char16_t* text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text),
                                static_cast<qsizetype>(std::char_traits<char16_t>::length(text)));
}

// A view of the string's units, valid while the string is neither changed nor destroyed.
inline std::u16string_view AsU16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

inline std::u16string ToU16String(const QString& text) { return std::u16string(AsU16View(text)); }

}  // namespace tavrin
