/*
 * Runs the find form for one page and remembers its answers. SetPage supplies the inputs before
 * the dialog is shown; the first show event then lays out the controls and loads the page's saved
 * state. OK stores the answers before closing, Cancel stores nothing, and either way the next
 * opening builds the form again. Combo box positions match positions in the column list
 * throughout.
 */
#include "ui/dialogs/qt/DataSearchDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/dialogs/qt/DialogGeometry.h"

namespace tavrin {

namespace {

// Character units of the text box; it takes up to kSearchTextLimit characters.
constexpr int kTextBoxCharacters = 30;

QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

CDataSearchDlg::CDataSearchDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("查找"));
    layout_.SetWidthUnit(fontMetrics().horizontalAdvance(QLatin1Char('1')));

    columnLabel_ = NewLabel(tr("类别"), this);
    column_ = new QComboBox(this);
    column_->setMaxVisibleItems(AlignLayout::kDropDownRows);
    textLabel_ = NewLabel(tr("查找内容"), this);
    text_ = new QLineEdit(this);
    text_->setMaxLength(static_cast<int>(kSearchTextLimit));
    findAll_ = new QCheckBox(tr("查找所有满足条件的项目"), this);
    substring_ = new QCheckBox(tr("模糊查找"), this);
    inSelection_ = new QCheckBox(tr("在选定项中查找"), this);
    columnLabel_->setBuddy(column_);
    textLabel_->setBuddy(text_);

    ok_ = new QPushButton(tr("确定"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("取消"), this);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void CDataSearchDlg::SetPage(uint32_t page, std::span<const char16_t* const> names, std::span<const int32_t> columns) {
    page_ = page;
    // This copies the pointers, not the captions, so the caption texts must still exist when the
    // form is built.
    names_.assign(names.begin(), names.end());
    columns_.assign(columns.begin(), columns.end());
}

bool CDataSearchDlg::HasColumns() const { return !names_.empty() && !columns_.empty(); }

// One row per control: the column, the text, then the three options.
void CDataSearchDlg::BuildForm() {
    column_->clear();
    int longest = 0;
    for (int32_t id : columns_) {
        // An identifier without a name still gets an empty entry; skipping it would shift the
        // later entries away from their positions in `columns_`.
        const bool named = id >= 0 && static_cast<size_t>(id) < names_.size();
        const QString name = named ? ToQString(names_[static_cast<size_t>(id)]) : QString();
        longest = std::max(longest, AlignLayout::TextUnits(AsU16View(name)));
        column_->addItem(name);
    }

    PlaceAt(columnLabel_, layout_.AddLabel(AsU16View(columnLabel_->text())));
    // The box is sized for the longest caption, which is why the entries are added before anything
    // is placed.
    PlaceAt(column_, layout_.AddComboBox(longest));
    layout_.NewRow();
    PlaceAt(textLabel_, layout_.AddLabel(AsU16View(textLabel_->text())));
    PlaceAt(text_, layout_.AddTextBox(kTextBoxCharacters, 1));
    for (QCheckBox* box : {findAll_, substring_, inSelection_}) {
        layout_.NewRow();
        PlaceAt(box, layout_.AddCheckBox(AsU16View(box->text())));
    }
}

void CDataSearchDlg::LoadState() {
    const SearchState state = states_.Prepare(page_, columns_);
    // Prepare gives a position within `columns_`, and the combo box has one entry for each of
    // those, so the position serves directly as the index.
    column_->setCurrentIndex(column_->count() > 0 ? state.column : -1);
    text_->setText(QString::fromStdU16String(state.text));
    findAll_->setChecked(state.findAll);
    // The check box asks for substring search while the state keeps the opposite, `exact`.
    // accept() inverts it again, and both places must agree.
    substring_->setChecked(!state.exact);
    inSelection_->setChecked(state.inSelection);
    text_->setFocus();
    text_->selectAll();
}

void CDataSearchDlg::InitDialog() {
    layout_.ResetLayout();
    // Everything is hidden first because PlaceAt shows what it places; a page without a form then
    // shows only the buttons. The list type is spelled out because the pointers have different
    // types.
    for (QWidget* control : std::initializer_list<QWidget*>{columnLabel_, column_, textLabel_, text_, findAll_,
                                                            substring_, inSelection_}) {
        control->hide();
    }
    if (page_ < kTableCount && HasColumns()) {
        BuildForm();
        LoadState();
    }
    // OK is disabled only for a valid page that lacks names or columns. For a page outside the
    // table it stays enabled, and accept() then closes without storing.
    ok_->setEnabled(page_ >= kTableCount || HasColumns());
    PlaceDialogButtons(this, layout_, ok_, cancel_);
}

void CDataSearchDlg::showEvent(QShowEvent* event) {
    // A window can be shown more than once during one run, for instance after being hidden. The
    // flag keeps such a show from overwriting what the user has entered.
    if (!initialised_) {
        initialised_ = true;
        InitDialog();
    }
    QDialog::showEvent(event);
}

void CDataSearchDlg::accept() {
    if (page_ < kTableCount && HasColumns()) {
        SearchState answers;
        // The index is -1 when nothing is chosen; the stored column is then 0.
        answers.column = std::max(column_->currentIndex(), 0);
        answers.text = text_->text().toStdU16String();
        answers.findAll = findAll_->isChecked();
        answers.exact = !substring_->isChecked();
        answers.inSelection = inSelection_->isChecked();
        states_.Store(page_, std::move(answers));
    }
    QDialog::accept();
}

void CDataSearchDlg::done(int result) {
    // Accepting and rejecting both end here, so the next show reloads the form.
    initialised_ = false;
    QDialog::done(result);
}

}  // namespace tavrin
