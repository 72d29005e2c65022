#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrin {

// What the picker controls of a dialog held when it was accepted, by creation order per kind.
class PickerResults {
public:
    // Forgets everything and makes room for the given numbers of controls.
    void Reset(size_t combos, size_t numbers, size_t checks);

    void SetCombo(size_t n, std::optional<int32_t> data);
    void SetNumber(size_t n, std::optional<uint32_t> value);
    void SetCheck(size_t n, bool checked);

    // The item data of the n-th combo box's choice; nothing when it had none or does not exist.
    std::optional<int32_t> ChosenComboValue(size_t n) const;
    // The value the n-th numeric box parsed to; nothing when it did not parse or does not exist.
    std::optional<uint32_t> ChosenNumber(size_t n) const;
    // The state of the n-th check box; nothing when it was not recorded or does not exist.
    std::optional<bool> ChosenCheck(size_t n) const;

    size_t ComboCount() const { return combos_.size(); }
    size_t NumberCount() const { return numbers_.size(); }
    size_t CheckCount() const { return checks_.size(); }

private:
    std::vector<std::optional<int32_t>> combos_;
    std::vector<std::optional<uint32_t>> numbers_;
    std::vector<std::optional<bool>> checks_;
};

}  // namespace tavrin
