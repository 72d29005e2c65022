#pragma once

#include <QLineEdit>

#include <cstdint>

#include "ui/controls/editlogic/FieldBinding.h"
#include "ui/controls/editlogic/NumberBox.h"

namespace tavrin {

class CGameDataMgr;

// A numeric box: shows a number and parses what is typed in the set, add or subtract mode.
// Its modified mark is the line edit's own.
class CGameEditTextBoxBase : public QLineEdit {
    Q_OBJECT

public:
    explicit CGameEditTextBoxBase(QWidget* parent = nullptr);

    // Every field back to its default.
    virtual void Reset();
    // The hint's format, filled with minimum and maximum times the scale.
    virtual QString HintFormat() const;

    // Fill the settings first: this shows the value, limits the digits and makes the hint.
    void Create();
    bool Created() const { return created_; }
    const QString& Hint() const { return hint_; }

    NumberBoxSettings& Settings() { return settings_; }
    const NumberBoxSettings& Settings() const { return settings_; }

    // The value the text gives for a record holding old; false when the text is refused.
    bool Parse(uint32_t& out, uint32_t old) const;

protected:
    QString hint_;
    bool created_ = false;
    NumberBoxSettings settings_;
};

// A numeric box bound to a field.
class CGameEditTextBoxDef : public CGameEditTextBoxBase, public CEditCtrlDataMgr {
    Q_OBJECT

public:
    using CGameEditTextBoxBase::CGameEditTextBoxBase;

    void Reset() override;
    // Writes a typed value into every bound record, each from its own value; 1, 0 or -1. In the
    // add and subtract modes the records it leaves as they were go to `unchanged` (when given).
    int Write(CGameDataMgr& mgr, std::vector<UnchangedRecord>* unchanged = nullptr);
};

}  // namespace tavrin
