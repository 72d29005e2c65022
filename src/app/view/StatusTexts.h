// What the status bar panes show.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/logic/UiText.h"

namespace tavrin::app {

// A pane's content: a translated text (its "%d" replaced by number), or a literal text, or blank.
struct StatusText {
    UiText text;
    int32_t number = 0;
    std::u16string literal;

    bool IsBlank() const { return text.IsEmpty() && literal.empty(); }
    bool operator==(const StatusText& other) const;
};

// The panes written by the view (pane 0 is never written).
enum StatusPane : uint32_t { kPaneSelection = 1, kPaneSource = 2, kPanePath = 3 };

StatusText SelectedRowsText(uint32_t count);
// The name of a game version (0 to 9); blank for any other index.
StatusText VersionNameText(uint32_t version);
// The name of a scenario file kind (2 or 3); blank for any other kind.
StatusText FileKindText(uint32_t kind);
StatusText LiteralText(std::u16string text);

// The translatable names of the game versions, by version index.
std::span<const UiText> VersionNames();

}  // namespace tavrin::app
