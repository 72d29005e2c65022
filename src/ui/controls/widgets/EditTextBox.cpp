/*
 * A line edit that shows the number held in its settings and turns typed text back into a value
 * through the number box functions. The settings must be filled after Reset and before Create,
 * which reads them. The bound box writes only while Qt's modified mark is set: setText in Create
 * clears the mark and typing sets it.
 */
#include "ui/controls/widgets/EditTextBox.h"

#include "ui/qt/QtUtf16.h"

namespace tavrin {

namespace {

constexpr int kNoTextLimit = 32767;

}  // namespace

CGameEditTextBoxBase::CGameEditTextBoxBase(QWidget* parent) : QLineEdit(parent) {}

void CGameEditTextBoxBase::Reset() {
    hint_.clear();
    created_ = false;
    settings_ = NumberBoxSettings{};
}

QString CGameEditTextBoxBase::HintFormat() const { return tr("范围:%1-%2"); }

void CGameEditTextBoxBase::Create() {
    hint_ = HintFormat().arg(settings_.minimum * settings_.scale).arg(settings_.maximum * settings_.scale);
    const uint32_t limit = NumberBoxCharLimit(settings_);
    // A limit of 0 stands for no limit, and is set explicitly because a reused box still has its
    // earlier maximum.
    setMaxLength(limit > 0 ? static_cast<int>(limit) : kNoTextLimit);
    setText(ToQString(NumberBoxInitialText(settings_)));
    created_ = true;
}

bool CGameEditTextBoxBase::Parse(uint32_t& out, uint32_t old) const {
    const QString shown = text();
    const std::optional<uint32_t> value = ParseNumberBox(settings_, AsU16View(shown), old);
    // A refused text leaves `out` untouched.
    if (!value) return false;
    out = *value;
    return true;
}

void CGameEditTextBoxDef::Reset() {
    CGameEditTextBoxBase::Reset();
    ResetBinding();
}

int CGameEditTextBoxDef::Write(CGameDataMgr& mgr, std::vector<UnchangedRecord>* unchanged) {
    if (!IsBound() || !isModified()) return 0;
    // Cleared before the write, so a second call without new typing returns 0 whatever this one
    // gave.
    setModified(false);
    const QString typed = text();
    return WriteNumberBox(mgr, *this, settings_, AsU16View(typed), unchanged);
}

}  // namespace tavrin
