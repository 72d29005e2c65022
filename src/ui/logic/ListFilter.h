// The filter bar's text and the rows it lets through. The text is a list of terms separated by
// spaces: a term "caption op value" is a condition on the column of that caption (`武勇>80`,
// `势力=長波家`), any other term a word that some shown cell of the row must contain. Double
// quotes keep spaces and operator signs inside a value or word. A row is shown when every term
// holds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/logic/TableListPage.h"

namespace tavrin::ui {

enum class FilterOp : uint8_t { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

struct FilterCondition {
    uint32_t column;  // position among the page's columns
    FilterOp op;
    std::u16string value;
    std::optional<int64_t> number;  // the value read as a whole number, when it is one
};

// Why a filter text cannot be read; term is the term at fault.
enum class FilterError : uint8_t {
    None,
    NoColumn,       // an operator with no caption before it
    UnknownColumn,  // the caption names no shown column
    NoValue,        // nothing after the operator
    NotANumber,     // <, <=, >, >= with a value that is not a whole number
    OpenQuote,      // a double quote that is not closed
};

struct FilterProblem {
    FilterError error = FilterError::None;
    std::u16string term;

    bool IsNone() const { return error == FilterError::None; }
};

struct ListFilter {
    std::vector<std::u16string> words;
    std::vector<FilterCondition> conditions;

    bool IsEmpty() const { return words.empty() && conditions.empty(); }
    // Whether a row holds every term; cells holds the row's texts, one per column.
    bool Matches(std::span<const char16_t* const> cells) const;
};

struct ParsedFilter {
    ListFilter filter;
    FilterProblem problem;
};

// Reads a filter text against a page's columns; on a problem the filter is empty.
ParsedFilter ParseListFilter(std::u16string_view text, std::span<const ListColumn> columns);

// Whether a cell holds one condition. Numbers compare as numbers when the value and the cell
// are both whole numbers; = and != compare texts otherwise, and the ordering operators fail.
bool CellHolds(std::u16string_view cell, const FilterCondition& condition);

}  // namespace tavrin::ui
