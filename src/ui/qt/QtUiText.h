// The interface texts as Qt shows them: translated in their context.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "ui/logic/UiText.h"

namespace tavrin {

// Empty for an empty text.
inline QString Tr(const UiText& text) {
    if (text.IsEmpty()) return {};
    return QCoreApplication::translate(text.context, text.source);
}

// A text with a count: the plural form for n, its "%n" replaced by n.
inline QString Tr(const UiText& text, int n) {
    if (text.IsEmpty()) return {};
    return QCoreApplication::translate(text.context, text.source, nullptr, n);
}

}  // namespace tavrin
