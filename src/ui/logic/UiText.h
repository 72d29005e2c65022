// A text of the interface: its source text (Simplified Chinese, UTF-8) and the context in which
// the translations find it.
#pragma once

namespace tavrin {

struct UiText {
    const char* context = nullptr;
    const char* source = nullptr;

    constexpr bool IsEmpty() const { return source == nullptr; }
};

}  // namespace tavrin

// Marks a text for translation. lupdate finds these with
// -tr-function-alias QT_TRANSLATE_NOOP+=TAVRIN_TR_NOOP.
#define TAVRIN_TR_NOOP(context, text) ::tavrin::UiText{context, text}
// Marks a text whose "%n" is a count, translated in the plural forms of each language
// (-tr-function-alias QT_TRANSLATE_N_NOOP+=TAVRIN_TR_N_NOOP).
#define TAVRIN_TR_N_NOOP(context, text) ::tavrin::UiText{context, text}
