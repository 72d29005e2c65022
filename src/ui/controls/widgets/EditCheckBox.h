#pragma once

#include <QCheckBox>

#include <cstdint>

#include "ui/controls/editlogic/FieldBinding.h"

namespace tavrin {

class CGameDataMgr;

// A check box: checked for the value 1, unchecked for 0 and any other value.
class CGameEditCheckBoxBase : public QCheckBox {
    Q_OBJECT

public:
    explicit CGameEditCheckBoxBase(QWidget* parent = nullptr);

    // Flags and value 0.
    virtual void Reset();

    void SetValue(uint32_t value) { value_ = value; }
    uint32_t Value() const { return value_; }

    // Shows the value.
    void Create();
    bool Created() const { return created_; }
    bool Changed() const { return changed_; }

protected:
    bool created_ = false;
    bool changed_ = false;
    uint32_t value_ = 0;
};

// A check box bound to a field.
class CGameEditCheckBoxDef : public CGameEditCheckBoxBase, public CEditCtrlDataMgr {
    Q_OBJECT

public:
    using CGameEditCheckBoxBase::CGameEditCheckBoxBase;

    void Reset() override;
    // Stores 1 or 0 when the user clicked the box.
    int Write(CGameDataMgr& mgr);
};

}  // namespace tavrin
