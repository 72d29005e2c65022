/*
 * Turns the bare control values of an accepted picker form into named results. A table maps a page
 * to lists of member pointers, one list per kind of control; NamePickerResults finds the page's
 * row and copies the values into those members by position. The order of a list must therefore
 * match the order in which the form creates its controls.
 */
#include "ui/controls/editlogic/PickerResults.h"

#include "database/TableId.h"
#include "ui/controls/editlogic/EditForms.h"

namespace tavrin {

namespace {

using ComboPick = std::optional<int32_t> PickerResults::*;
using NumberPick = std::optional<uint32_t> PickerResults::*;

// What the combo boxes and numeric boxes of each picker form pick, in the form's creation order.
struct PickerForm {
    uint32_t page;
    // The spans only view the arrays below, whose static storage keeps them valid for the whole
    // run.
    std::span<const ComboPick> combos;
    std::span<const NumberPick> numbers;
    bool checksAreCategories;
};

constexpr ComboPick kAffiliationCombos[] = {&PickerResults::forceSetting, &PickerResults::force,
                                            &PickerResults::citySetting, &PickerResults::base};
constexpr ComboPick kAddCorpsCombos[] = {&PickerResults::force, &PickerResults::commander, &PickerResults::base};
constexpr ComboPick kAddBuildingCombos[] = {&PickerResults::buildingKind, &PickerResults::base};
constexpr NumberPick kAddBuildingNumbers[] = {&PickerResults::x, &PickerResults::y};

constexpr PickerForm kPickerForms[] = {
    {kGlobalInfo, {}, {}, true},
    {kGeneral, kAffiliationCombos, {}, false},
    {kCorps, kAddCorpsCombos, {}, false},
    {kBuilding, kAddBuildingCombos, kAddBuildingNumbers, false},
};

template <class T>
void Name(PickerResults& results, std::span<std::optional<T> PickerResults::* const> picks,
          std::span<const std::optional<T>> values) {
    // Stops at the shorter list: with the add-corps combos and the values {5, empty, 7}, force
    // becomes 5, commander stays empty and base becomes 7.
    for (size_t i = 0; i < picks.size() && i < values.size(); ++i) results.*picks[i] = values[i];
}

}  // namespace

PickerResults NamePickerResults(uint32_t page, uint32_t mode, std::span<const std::optional<int32_t>> combos,
                                std::span<const std::optional<uint32_t>> numbers, const std::vector<bool>& checks) {
    PickerResults results;
    if (mode != kEditPicker) return results;
    for (const PickerForm& form : kPickerForms) {
        if (form.page != page) continue;
        Name(results, form.combos, combos);
        Name(results, form.numbers, numbers);
        // Check i becomes categories[i]; on the other pages the checks are ignored.
        if (form.checksAreCategories) results.categories.assign(checks.begin(), checks.end());
    }
    return results;
}

}  // namespace tavrin
