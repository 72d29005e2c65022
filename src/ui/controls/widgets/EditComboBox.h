#pragma once

#include <QComboBox>

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/controls/editlogic/FieldBinding.h"

namespace tavrin {

class CGameDataMgr;
class StrArrayInfoBase;

// What a choice list does when the user picks an item.
class ComboChangeAction {
public:
    virtual ~ComboChangeAction() = default;
    virtual void Changed(int32_t data) = 0;
};

// A drop-down list of the labels of a provider; the item data is the value a label stands for.
class CGameEditComboBoxBase : public QComboBox {
    Q_OBJECT

public:
    explicit CGameEditComboBoxBase(QWidget* parent = nullptr);
    ~CGameEditComboBoxBase() override;

    // Value 0, flags off, no provider.
    virtual void Reset();
    virtual QString NoneText() const;

    // A field value; with a provider, 0xFF and 0xFFFF become -1 when they cannot be values.
    void SetValue(uint32_t value);
    uint32_t Value() const { return value_; }
    void SetProvider(const StrArrayInfoBase* provider) { provider_ = provider; }
    const StrArrayInfoBase* Provider() const { return provider_; }
    void SetAddNone(bool on) { addNone_ = on; }
    void SetNumbered(bool on) { numbered_ = on; }
    void SetChangeAction(std::unique_ptr<ComboChangeAction> action) { action_ = std::move(action); }

    // Fills the items and selects the first whose data is the value.
    void Create();
    bool Created() const { return created_; }
    bool Changed() const { return changed_; }
    void ClearChanged() { changed_ = false; }

    // The item data of the selection, or nothing without one.
    std::optional<int32_t> SelectedData() const;

protected:
    bool created_ = false;
    bool changed_ = false;
    uint32_t value_ = 0;
    bool addNone_ = false;
    bool numbered_ = false;
    const StrArrayInfoBase* provider_ = nullptr;
    std::unique_ptr<ComboChangeAction> action_;

private:
    void UserPicked();
};

// A choice list bound to a field.
class CGameEditComboBoxDef : public CGameEditComboBoxBase, public CEditCtrlDataMgr {
    Q_OBJECT

public:
    using CGameEditComboBoxBase::CGameEditComboBoxBase;

    void Reset() override;
    // Stores the chosen item's data when the user changed the choice.
    int Write(CGameDataMgr& mgr);
};

}  // namespace tavrin
