/*
 * Builds a dialog row by row: an Add method sets a control up, asks the AlignLayout for its
 * rectangle and hands both to Place. The font has to be set before the first control is added, as
 * Place applies it once and does not revisit earlier controls. PlaceOkCancel comes last, because
 * it fixes the dialog's size from the rows laid out so far.
 */
#include "ui/controls/widgets/AlignDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "ui/qt/QtUtf16.h"

namespace tavrin {

CAlignDlg::CAlignDlg(QWidget* parent) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void CAlignDlg::SetDialogFont(const QFont& font) {
    if (fontMade_) return;
    font_ = font;
    fontMade_ = true;
}

void CAlignDlg::Place(QWidget* control, const LayoutRect& rect) {
    // setParent hides a widget, and a child added to a visible dialog starts hidden too, hence the
    // show() at the end.
    if (control->parentWidget() != this) control->setParent(this);
    if (fontMade_) control->setFont(font_);
    control->setGeometry(rect.x, rect.y, rect.width, rect.height);
    control->show();
}

void CAlignDlg::AddLabel(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    Place(label, layout_.AddLabel(AsU16View(text)));
}

void CAlignDlg::AddCheckBox(QAbstractButton* box, const QString& text) {
    box->setText(text);
    box->setFocusPolicy(Qt::StrongFocus);
    Place(box, layout_.AddCheckBox(AsU16View(text)));
}

void CAlignDlg::AddClearAllButton(QPushButton* button) {
    const QString text = tr("解除全部");
    button->setText(text);
    // Push buttons in a dialog are auto-default; without this, Enter could clear everything
    // instead of accepting the dialog.
    button->setAutoDefault(false);
    Place(button, layout_.AddButton(AsU16View(text)));
}

void CAlignDlg::AddNumberBox(QLineEdit* edit, uint32_t largest) {
    // Also matches the empty text, so a box can be left blank. The pattern sets no upper bound:
    // largest only goes to the layout.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
    Place(edit, layout_.AddNumberBox(largest));
}

void CAlignDlg::AddTextBox(QWidget* edit, int characters, int lines) {
    Place(edit, layout_.AddTextBox(characters, lines));
}

void CAlignDlg::AddComboBox(QComboBox* combo, int characters) {
    combo->setMaxVisibleItems(AlignLayout::kDropDownRows);
    Place(combo, layout_.AddComboBox(characters));
}

void CAlignDlg::AddControl(QWidget* control, int width, int height) { Place(control, layout_.AddControl(width, height)); }

void CAlignDlg::PlaceOkCancel(QPushButton* ok, QPushButton* cancel) {
    const OkCancelPlacement placed = layout_.PlaceOkCancel(AsU16View(ok->text()), AsU16View(cancel->text()));
    for (auto [button, rect] : {std::pair{ok, placed.ok}, std::pair{cancel, placed.cancel}}) {
        if (fontMade_) button->setFont(font_);
        button->setGeometry(rect.x, rect.y, rect.width, rect.height);
        // Keeps the buttons above sibling controls that overlap them.
        button->raise();
    }
    setFixedSize(placed.client.width, placed.client.height);
}

}  // namespace tavrin
