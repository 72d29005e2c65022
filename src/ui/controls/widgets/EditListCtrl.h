#pragma once

#include <QListWidget>

#include <cstdint>
#include <vector>

#include "database/Containers.h"
#include "ui/controls/editlogic/CheckList.h"
#include "ui/controls/editlogic/FieldBinding.h"

namespace tavrin {

class StrArrayInfoBase;

// A list of items with check marks, with a context menu to check all, invert or clear them.
class CGameEditListCtrlBase : public QListWidget {
    Q_OBJECT

public:
    explicit CGameEditListCtrlBase(QWidget* parent = nullptr);

    // Flags off.
    virtual void Reset();
    virtual void LoadChecks() {}
    virtual void FillItems() {}

    void SetProvider(const StrArrayInfoBase* provider) { provider_ = provider; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    bool ReadOnly() const { return readOnly_; }

    // Fills the items.
    void Create();
    // Gives every item a check mark, which the user may change unless the list is read-only.
    void EnableChecks();
    bool Created() const { return created_; }
    bool Changed() const { return changed_; }

    std::vector<bool> Checks() const;
    void SetChecks(const std::vector<bool>& checks);
    void CheckAll();
    void InvertChecks();
    void ClearChecks();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    bool created_ = false;
    bool changed_ = false;
    bool readOnly_ = false;
    const StrArrayInfoBase* provider_ = nullptr;

private:
    void ItemChanged(QListWidgetItem* item);

    bool settingChecks_ = false;
};

// A checked item list over a container of the record; kind says how items map to it.
class CGameEditListCtrl : public CGameEditListCtrlBase, public CEditCtrlDataMgr {
    Q_OBJECT

public:
    using CGameEditListCtrlBase::CGameEditListCtrlBase;

    void Reset() override;
    void LoadChecks() override;
    void FillItems() override;

    void SetContainer(Container* container) { container_ = container; }
    void SetKind(uint32_t kind) { kind_ = kind; }
    uint32_t Kind() const { return kind_; }

    // Writes the check marks into the container when the user changed them; 1 or 0.
    int StoreChecks();

private:
    Container* container_ = nullptr;
    uint32_t kind_ = kShowLabels;
};

}  // namespace tavrin
