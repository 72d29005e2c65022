#include "ui/controls/editlogic/PickerResults.h"

namespace tavrin {

namespace {

template <class T>
std::optional<T> At(const std::vector<std::optional<T>>& values, size_t n) {
    return n < values.size() ? values[n] : std::nullopt;
}

template <class T>
void Put(std::vector<std::optional<T>>& values, size_t n, std::optional<T> value) {
    if (n < values.size()) values[n] = value;
}

}  // namespace

void PickerResults::Reset(size_t combos, size_t numbers, size_t checks) {
    combos_.assign(combos, std::nullopt);
    numbers_.assign(numbers, std::nullopt);
    checks_.assign(checks, std::nullopt);
}

void PickerResults::SetCombo(size_t n, std::optional<int32_t> data) { Put(combos_, n, data); }
void PickerResults::SetNumber(size_t n, std::optional<uint32_t> value) { Put(numbers_, n, value); }
void PickerResults::SetCheck(size_t n, bool checked) { Put(checks_, n, std::optional<bool>(checked)); }

std::optional<int32_t> PickerResults::ChosenComboValue(size_t n) const { return At(combos_, n); }
std::optional<uint32_t> PickerResults::ChosenNumber(size_t n) const { return At(numbers_, n); }
std::optional<bool> PickerResults::ChosenCheck(size_t n) const { return At(checks_, n); }

}  // namespace tavrin
