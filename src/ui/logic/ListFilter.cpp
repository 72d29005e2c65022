/*
 * Turns the filter text into words and column conditions and tests rows against them.
 * ParseListFilter has SplitTerms cut the text into terms and note where an operator stands outside
 * quotes; terms with an operator go through ReadCondition, the others become words. The first
 * problem ends the reading. Conditions keep column positions, not captions, so the cells given to
 * Matches must be in the column order the filter was parsed with.
 */
#include "ui/logic/ListFilter.h"

#include <algorithm>

namespace tavrin::ui {

namespace {

// Longer numbers are read as text.
constexpr size_t kMaxDigits = 18;

// The operator's position is kept because, with the quotes removed, a quoted sign can no longer be
// told from a real operator.
struct Term {
    std::u16string text;                 // quotes removed
    std::optional<size_t> operatorAt;    // the first operator sign outside quotes
};

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

// Operator signs typed full-width with an input method read as their ASCII forms.
char16_t NarrowSign(char16_t c) {
    switch (c) {
        case u'\uFF1D': return u'=';
        case u'\uFF1C': return u'<';
        case u'\uFF1E': return u'>';
        case u'\uFF01': return u'!';
        case u'\uFF5E': return u'~';
        default: return c;
    }
}

bool StartsOperator(std::u16string_view text, size_t i) {
    switch (NarrowSign(text[i])) {
        case u'=':
        case u'<':
        case u'>':
        case u'~': return true;
        case u'!': return i + 1 < text.size() && NarrowSign(text[i + 1]) == u'=';
        default: return false;
    }
}

// Cuts the text in one walk: 武勇>80 "a b" gives the term 武勇>80 with its operator at 2, and the term
// a b without one. A quote starts a term even with nothing inside it, so a bare pair of quotes
// gives an empty term, which ParseListFilter drops.
bool SplitTerms(std::u16string_view text, std::vector<Term>& terms, FilterProblem& problem) {
    Term term;
    bool inTerm = false;
    bool quoted = false;
    auto finish = [&] {
        if (inTerm) terms.push_back(std::move(term));
        // The text may just have been moved out, so the term is made new before the next one
        // collects into it.
        term = Term{};
        inTerm = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            inTerm = true;
            continue;
        }
        if (!quoted && IsSpace(c)) {
            finish();
            continue;
        }
        if (!quoted && !term.operatorAt && StartsOperator(text, i)) {
            // Taken before the sign is appended, so it is the sign's own index. Only this first
            // unit is narrowed here; a full-width = after it stays as typed, and ReadOperator
            // narrows it.
            term.operatorAt = term.text.size();
            term.text += NarrowSign(c);
        } else {
            term.text += c;
        }
        inTerm = true;
    }
    if (quoted) {
        problem = {FilterError::OpenQuote, std::move(term.text)};
        return false;
    }
    finish();
    return true;
}

// The operator at the start of text and its length in units.
std::pair<FilterOp, size_t> ReadOperator(std::u16string_view text) {
    const char16_t next = text.size() > 1 ? NarrowSign(text[1]) : u'\0';
    switch (NarrowSign(text[0])) {
        // StartsOperator accepts ! only with = right behind it, so both units belong to the
        // operator.
        case u'!': return {FilterOp::NotEqual, 2};
        case u'<': return next == u'=' ? std::pair{FilterOp::LessEqual, size_t{2}} : std::pair{FilterOp::Less, size_t{1}};
        case u'>': return next == u'=' ? std::pair{FilterOp::GreaterEqual, size_t{2}} : std::pair{FilterOp::Greater, size_t{1}};
        case u'~': return {FilterOp::Contains, 1};
        default: return {FilterOp::Equal, next == u'=' ? size_t{2} : size_t{1}};
    }
}

bool IsOrdering(FilterOp op) {
    return op == FilterOp::Less || op == FilterOp::LessEqual || op == FilterOp::Greater || op == FilterOp::GreaterEqual;
}

// At most 18 digits after an optional sign keep the value below 10^18, which int64_t holds without
// overflow. Empty text, a lone sign or any character other than a digit answers nothing; -05 gives
// -5.
std::optional<int64_t> ReadNumber(std::u16string_view text) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) i = 1;
    if (i == text.size() || text.size() - i > kMaxDigits) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        value = value * 10 + (text[i] - u'0');
    }
    return negative ? -value : value;
}

// Splits a term at its operator, which must be present: 武勇>=80 has at = 2 and length = 2, leaving
// the caption 武勇 and the value 80. The checks run in the order caption, column, value, number, and
// the first that fails is reported. When columns share a caption, the first one is taken.
bool ReadCondition(const Term& term, std::span<const ListColumn> columns, FilterCondition& condition,
                   FilterProblem& problem) {
    const std::u16string_view text = term.text;
    const size_t at = *term.operatorAt;
    const std::u16string_view caption = text.substr(0, at);
    const auto [op, length] = ReadOperator(text.substr(at));
    const std::u16string_view value = text.substr(at + length);
    FilterError error = FilterError::None;
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [&](const ListColumn& c) { return caption == c.Caption(); });
    if (caption.empty()) {
        error = FilterError::NoColumn;
    } else if (column == columns.end()) {
        error = FilterError::UnknownColumn;
    } else if (value.empty()) {
        error = FilterError::NoValue;
    }
    const std::optional<int64_t> number = ReadNumber(value);
    if (error == FilterError::None && IsOrdering(op) && !number) error = FilterError::NotANumber;
    if (error != FilterError::None) {
        problem = {error, term.text};
        return false;
    }
    condition = {static_cast<uint32_t>(column - columns.begin()), op, std::u16string(value), number};
    return true;
}

}  // namespace

bool CellHolds(std::u16string_view cell, const FilterCondition& condition) {
    switch (condition.op) {
        case FilterOp::Contains: return cell.find(condition.value) != std::u16string_view::npos;
        case FilterOp::Equal:
        case FilterOp::NotEqual: {
            // For the value 80, a cell of 080 is equal because both read as 80. If either side is
            // not a whole number, the texts must be identical.
            const std::optional<int64_t> number = condition.number ? ReadNumber(cell) : std::nullopt;
            const bool equal = number ? *number == *condition.number : cell == condition.value;
            // One comparison serves both operators: != holds exactly when equal is false.
            return equal == (condition.op == FilterOp::Equal);
        }
        default: break;
    }
    const std::optional<int64_t> number = ReadNumber(cell);
    if (!number || !condition.number) return false;
    switch (condition.op) {
        case FilterOp::Less: return *number < *condition.number;
        case FilterOp::LessEqual: return *number <= *condition.number;
        case FilterOp::Greater: return *number > *condition.number;
        case FilterOp::GreaterEqual: return *number >= *condition.number;
        default: return false;
    }
}

// Different words may be found in different cells. A filter without terms lets every row through,
// and a condition on a column beyond the given cells fails, even with !=.
bool ListFilter::Matches(std::span<const char16_t* const> cells) const {
    for (const std::u16string& word : words) {
        const bool found = std::any_of(cells.begin(), cells.end(), [&](const char16_t* cell) {
            return std::u16string_view(cell).find(word) != std::u16string_view::npos;
        });
        if (!found) return false;
    }
    return std::all_of(conditions.begin(), conditions.end(), [&](const FilterCondition& condition) {
        return condition.column < cells.size() && CellHolds(cells[condition.column], condition);
    });
}

ParsedFilter ParseListFilter(std::u16string_view text, std::span<const ListColumn> columns) {
    ParsedFilter parsed;
    std::vector<Term> terms;
    if (!SplitTerms(text, terms, parsed.problem)) return parsed;
    for (const Term& term : terms) {
        if (!term.operatorAt) {
            if (!term.text.empty()) parsed.filter.words.push_back(term.text);
            continue;
        }
        FilterCondition condition{};
        if (!ReadCondition(term, columns, condition, parsed.problem)) {
            // Words and conditions from earlier terms are dropped too, so half a filter is never
            // returned.
            parsed.filter = {};
            return parsed;
        }
        parsed.filter.conditions.push_back(std::move(condition));
    }
    return parsed;
}

}  // namespace tavrin::ui
