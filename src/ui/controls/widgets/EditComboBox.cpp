/*
 * Fills a drop-down list from a provider's labels and stores the chosen item's data in the bound
 * field. The provider, the options and the value have to be set before Create, which builds the
 * items from them. Only a pick by the user marks the list changed and runs the change action, and
 * Write does nothing without that mark.
 */
#include "ui/controls/widgets/EditComboBox.h"

#include "ui/controls/editlogic/ChoiceList.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin {

CGameEditComboBoxBase::CGameEditComboBoxBase(QWidget* parent) : QComboBox(parent) {
    // activated comes only from the user, unlike currentIndexChanged, which the setCurrentIndex in
    // Create would also emit.
    connect(this, &QComboBox::activated, this, &CGameEditComboBoxBase::UserPicked);
}

CGameEditComboBoxBase::~CGameEditComboBoxBase() = default;

void CGameEditComboBoxBase::Reset() {
    value_ = 0;
    created_ = false;
    changed_ = false;
    addNone_ = false;
    numbered_ = false;
    provider_ = nullptr;
}

QString CGameEditComboBoxBase::NoneText() const { return tr("无"); }

// Normalising depends on the provider, so SetProvider must come before this call.
void CGameEditComboBoxBase::SetValue(uint32_t value) { value_ = NormaliseChoiceValue(provider_, value); }

void CGameEditComboBoxBase::Create() {
    const QString none = NoneText();
    const std::vector<ChoiceItem> items = BuildChoiceItems(provider_, numbered_, addNone_, AsU16View(none));
    clear();
    for (const ChoiceItem& item : items) addItem(ToQString(item.text), item.data);
    setCurrentIndex(FindChoiceItem(items, value_));
    created_ = true;
}

std::optional<int32_t> CGameEditComboBoxBase::SelectedData() const {
    // Without a selection currentData() is invalid and would read as 0, which could pass for a
    // real value.
    if (currentIndex() < 0) return std::nullopt;
    return currentData().toInt();
}

void CGameEditComboBoxBase::UserPicked() {
    changed_ = true;
    const std::optional<int32_t> data = SelectedData();
    if (action_ != nullptr && data) action_->Changed(*data);
}

void CGameEditComboBoxDef::Reset() {
    CGameEditComboBoxBase::Reset();
    ResetBinding();
}

int CGameEditComboBoxDef::Write(CGameDataMgr& mgr) {
    if (!IsBound() || !changed_) return 0;
    changed_ = false;
    const std::optional<int32_t> data = SelectedData();
    return data ? Store(mgr, *data) : 0;
}

}  // namespace tavrin
