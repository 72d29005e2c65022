#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavrin {

// What the controls of a picker form held when it was accepted, by what each one picks. A value is
// empty when the form has no such control, its combo box had no choice or its numeric box did not
// parse.
struct PickerResults {
    std::optional<int32_t> forceSetting = std::nullopt;  // affiliation: how the force's lists change
    std::optional<int32_t> force = std::nullopt;         // affiliation, add corps
    std::optional<int32_t> citySetting = std::nullopt;   // affiliation: how the base's lists change
    std::optional<int32_t> base = std::nullopt;          // affiliation, add corps, add building (its city)
    std::optional<int32_t> commander = std::nullopt;     // add corps
    std::optional<int32_t> buildingKind = std::nullopt;  // add building
    std::optional<uint32_t> x = std::nullopt;            // add building
    std::optional<uint32_t> y = std::nullopt;            // add building
    std::vector<bool> categories = {};                   // import: a check mark per category of tables

    bool operator==(const PickerResults&) const = default;
};

// Names the values of a picker form's controls, given per kind in creation order: the item data of
// each combo box's choice, each numeric box's parsed value and each check box's state. Nothing is
// named outside the picker mode or for a page without a picker form.
PickerResults NamePickerResults(uint32_t page, uint32_t mode, std::span<const std::optional<int32_t>> combos,
                                std::span<const std::optional<uint32_t>> numbers, const std::vector<bool>& checks);

}  // namespace tavrin
