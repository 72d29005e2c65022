/*
 * Keeps a parameter file's values as rows with matching names, and accepts an edit only if it
 * remains a single whitespace-free word. A refused edit leaves the row as it was.
 */
#include "ui/dialogs/models/ParamEditModel.h"

#include <algorithm>

#include "editorfiles/StreamLocaleText.h"
#include "ui/dialogs/models/ParamNames.h"

namespace tavrin {

namespace {

std::u16string_view Trimmed(std::u16string_view text, const std::locale& locale) {
    while (!text.empty() && IsWordSeparator(text.front(), locale)) text.remove_prefix(1);
    while (!text.empty() && IsWordSeparator(text.back(), locale)) text.remove_suffix(1);
    return text;
}

}  // namespace

// `names_` is chosen from the size of `values_`, not of the moved-from argument, so `values_` must
// stay declared before `names_`.
ParamEditModel::ParamEditModel(std::vector<std::u16string> values)
    : values_(std::move(values)), names_(ParamNamesFor(values_.size())) {}

std::u16string_view ParamEditModel::Value(size_t row) const {
    return row < values_.size() ? std::u16string_view(values_[row]) : std::u16string_view();
}

std::u16string_view ParamEditModel::Name(size_t row) const { return ParamName(names_, row); }

ParamUpdate ParamEditModel::Update(size_t row, std::u16string_view text, const std::locale& locale) {
    if (row >= values_.size()) return ParamUpdate::kNoRow;
    // The trimmed view still points into the caller's text; only the assignment below copies it.
    // For example, " 12 " is stored as "12", while "1 2" is refused because its inner space
    // remains.
    const std::u16string_view value = Trimmed(text, locale);
    if (value.empty()) return ParamUpdate::kEmpty;
    const auto separates = [&locale](char16_t c) { return IsWordSeparator(c, locale); };
    if (std::any_of(value.begin(), value.end(), separates)) return ParamUpdate::kHasWhitespace;
    values_[row] = value;
    return ParamUpdate::kStored;
}

}  // namespace tavrin
