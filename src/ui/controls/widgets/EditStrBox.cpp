/*
 * Edits a text under a byte limit, in a line edit or a plain text edit chosen by Create's line
 * count. SetText and SetLimit come before Create, which copies the text into the editor and the
 * limit into the hint and the line edit's checks. From then on the editor holds the current text
 * and the modified mark, and Write passes a modified text to WriteStringBox, which checks its
 * bytes again.
 */
#include "ui/controls/widgets/EditStrBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>
#include <QVBoxLayout>

#include "ui/controls/editlogic/StringBox.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin {

namespace {

// A one-line box takes no more text than its width shows: the bytes of its limit.
class GameBytesValidator final : public QValidator {
public:
    GameBytesValidator(uint32_t limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int&) const override {
        // Invalid rather than Intermediate makes the line edit reject the keystroke or paste
        // outright. With a limit of 8, eight ASCII letters or four two-byte characters fit.
        return GameByteLength(AsU16View(input)) <= limit_ ? Acceptable : Invalid;
    }

private:
    uint32_t limit_;
};

}  // namespace

CGameEditStrBoxBase::CGameEditStrBoxBase(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void CGameEditStrBoxBase::Reset() {
    text_.clear();
    limit_ = 0;
}

QString CGameEditStrBoxBase::HintFormat() const { return tr("最长字符数:%1个字节"); }

void CGameEditStrBoxBase::Create(uint32_t lines) {
    hint_ = HintFormat().arg(limit_);
    const QString text = ToQString(text_);
    if (lines >= 2) {
        lines_ = new QPlainTextEdit(this);
        lines_->setTabChangesFocus(true);
        lines_->setPlainText(text);
        // Filling the box is not an edit; connecting KeepToLimit only afterwards also keeps it
        // from running on the initial text.
        lines_->document()->setModified(false);
        connect(lines_, &QPlainTextEdit::textChanged, this, &CGameEditStrBoxBase::KeepToLimit);
        layout()->addWidget(lines_);
        setFocusProxy(lines_);
    } else {
        line_ = new QLineEdit(this);
        // Counts UTF-16 units, which take at least one byte each, so this never cuts a text that
        // fits; the validator does the exact byte check.
        line_->setMaxLength(static_cast<int>(limit_));
        line_->setValidator(new GameBytesValidator(limit_, line_));
        line_->setText(text);
        layout()->addWidget(line_);
        setFocusProxy(line_);
    }
    setFocusPolicy(Qt::StrongFocus);
    created_ = true;
}

// A multi-line box takes at most limit characters; what goes beyond is taken back off.
void CGameEditStrBoxBase::KeepToLimit() {
    // characterCount() includes the document's final paragraph separator, so an empty box reports
    // 1.
    const qsizetype excess = lines_->document()->characterCount() - 1 - static_cast<qsizetype>(limit_);
    if (excess <= 0) return;
    QTextCursor cursor = lines_->textCursor();
    // New text normally ends at the cursor, so the excess is taken from just before it. With limit
    // 10, 13 characters and the cursor at 8, characters 5 to 7 (from 0) go; with the cursor at 2
    // there are too few before it, and the last 3 go.
    if (cursor.position() >= excess) {
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, static_cast<int>(excess));
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, static_cast<int>(excess));
    }
    // This emits textChanged and enters KeepToLimit again, which returns at once because no excess
    // is left.
    cursor.removeSelectedText();
}

QString CGameEditStrBoxBase::Text() const {
    if (line_ != nullptr) return line_->text();
    if (lines_ != nullptr) return lines_->toPlainText();
    // Before Create there is no editor, so the text given to SetText is answered.
    return ToQString(text_);
}

bool CGameEditStrBoxBase::IsModified() const {
    if (line_ != nullptr) return line_->isModified();
    return lines_ != nullptr && lines_->document()->isModified();
}

void CGameEditStrBoxBase::SetModified(bool modified) {
    if (line_ != nullptr) line_->setModified(modified);
    if (lines_ != nullptr) lines_->document()->setModified(modified);
}

void CGameEditStrBoxDef::Reset() {
    CGameEditStrBoxBase::Reset();
    ResetBinding();
}

int CGameEditStrBoxDef::Write(CGameDataMgr& mgr) {
    if (!IsBound() || !IsModified()) return 0;
    SetModified(false);
    const QString text = Text();
    return WriteStringBox(mgr, *this, limit_, AsU16View(text));
}

}  // namespace tavrin
