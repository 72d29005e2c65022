#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

#include "ui/controls/editlogic/FieldBinding.h"

class QLineEdit;
class QPlainTextEdit;

namespace tavrin {

class CGameDataMgr;

// A string box limited to a number of bytes in the game's encoding: a one-line box, or a
// multi-line one for long texts.
class CGameEditStrBoxBase : public QWidget {
    Q_OBJECT

public:
    explicit CGameEditStrBoxBase(QWidget* parent = nullptr);

    // Text emptied, limit 0.
    virtual void Reset();
    // The hint's format, filled with the limit.
    virtual QString HintFormat() const;

    void SetText(std::u16string text) { text_ = std::move(text); }
    void SetLimit(uint32_t bytes) { limit_ = bytes; }
    uint32_t Limit() const { return limit_; }

    // Makes the box with the given number of lines and shows the text.
    void Create(uint32_t lines);
    bool Created() const { return created_; }
    const QString& Hint() const { return hint_; }

    QString Text() const;
    bool IsModified() const;
    void SetModified(bool modified);
    QLineEdit* LineEditor() const { return line_; }
    QPlainTextEdit* TextEditor() const { return lines_; }

protected:
    QString hint_;
    bool created_ = false;
    std::u16string text_;
    uint32_t limit_ = 0;

private:
    void KeepToLimit();

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
};

// A string box bound to a text field.
class CGameEditStrBoxDef : public CGameEditStrBoxBase, public CEditCtrlDataMgr {
    Q_OBJECT

public:
    using CGameEditStrBoxBase::CGameEditStrBoxBase;

    void Reset() override;
    // Writes a changed text that fits the limit; a longer one answers 0.
    int Write(CGameDataMgr& mgr);
};

}  // namespace tavrin
