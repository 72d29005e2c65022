// The values of an open parameter file as the editor lists them: row number, value, name.
#pragma once

#include <cstddef>
#include <locale>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

enum class ParamUpdate {
    kStored,
    kNoRow,          // no row is chosen: nothing changes
    kEmpty,          // "参数不能为空"
    kHasWhitespace,  // the file separates values by whitespace: such a value would split in two
};

class ParamEditModel {
public:
    ParamEditModel() = default;
    // The values as read; the name table follows from their count.
    explicit ParamEditModel(std::vector<std::u16string> values);

    size_t RowCount() const { return values_.size(); }
    const std::vector<std::u16string>& Values() const { return values_; }
    std::u16string_view Value(size_t row) const;
    std::u16string_view Name(size_t row) const;

    // Stores the text as the row's value without checking that it is a number. Whitespace
    // (as the locale's reading of the file sees it) around the text is dropped.
    ParamUpdate Update(size_t row, std::u16string_view text, const std::locale& locale = std::locale());

private:
    std::vector<std::u16string> values_;
    std::span<const std::u16string_view> names_;
};

}  // namespace tavrin
