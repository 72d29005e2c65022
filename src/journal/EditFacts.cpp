/*
 * Boils the field sets of one edit down to the facts they all share, leaving empty each fact on
 * which they disagree.
 */
#include "journal/EditFacts.h"

#include <algorithm>

namespace tavrin::journal {
namespace {

template <class Get>
std::optional<int32_t> SameInEvery(const FieldChanges& sets, Get get) {
    if (sets.empty()) return std::nullopt;
    const int32_t first = get(sets.front());
    const bool same = std::all_of(sets.begin(), sets.end(), [&](const FieldChange& c) { return get(c) == first; });
    return same ? std::optional<int32_t>(first) : std::nullopt;
}

}  // namespace

// The facts narrow step by step: sets of different fields leave field, delta and value empty, and
// a set that holds a text leaves delta and value empty.
EditFacts SummariseEdit(EditKind kind, uint32_t table, uint32_t changedRecords, const FieldChanges& fieldSets) {
    EditFacts facts{kind, table, changedRecords, {}, {}, {}};
    if (fieldSets.empty()) return facts;
    const FieldChange& first = fieldSets.front();
    const bool oneField = std::all_of(fieldSets.begin(), fieldSets.end(), [&](const FieldChange& c) {
        return c.table == first.table && c.field == first.field;
    });
    if (!oneField) return facts;
    facts.field = first.field;
    const bool numbers = std::all_of(fieldSets.begin(), fieldSets.end(),
                                     [](const FieldChange& c) { return std::holds_alternative<int32_t>(c.value); });
    if (!numbers) return facts;
    // Sets 10 to 15 and 20 to 25 give delta 5 and no value; 10 to 50 and 20 to 50 give value 50
    // and no delta. A single set gives both.
    facts.delta = SameInEvery(fieldSets, [](const FieldChange& c) { return c.after - c.before; });
    facts.value = SameInEvery(fieldSets, [](const FieldChange& c) { return c.after; });
    return facts;
}

}  // namespace tavrin::journal
