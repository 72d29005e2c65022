/*
 * Runs the main view's dialogs and opens text files in windows of their own. The edit, find and
 * column dialogs are reused, so each run hands them its page or request anew, while the parameter
 * editor lives for one call. Connect has to come before SetUp, which takes the font and digit
 * width from the list.
 */
#include "app/qt/QtEditorDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include "app/qt/QtTexts.h"
#include "app/view/DialogTexts.h"

#include "ui/controls/editdialog/DataEditDlg.h"
#include "ui/dialogs/models/PageHeaderNames.h"
#include "ui/dialogs/qt/DataSearchDlg.h"
#include "ui/dialogs/qt/HeaderOrderDlg.h"
#include "ui/dialogs/qt/ParamEditDlg.h"
#include "ui/qt/TableListView.h"

namespace tavrin::app {

QtEditorDialogs::QtEditorDialogs(QWidget* owner)
    : owner_(owner),
      edit_(new CDataEditDlg(owner)),
      search_(new CDataSearchDlg(owner)),
      columns_(new CHeaderOrderDlg(owner)) {}

void QtEditorDialogs::SetUp(CGameDataMgr& mgr) {
    // list_ starts as null and is used here without a test.
    const QFont font = list_->font();
    const int unit = list_->DigitWidth();
    edit_->SetDialogFont(font);
    edit_->SetWidthUnit(unit);
    edit_->SetDatabase(&mgr);
    search_->setFont(font);
    search_->SetWidthUnit(unit);
    columns_->setFont(font);
    columns_->SetWidthUnit(unit);
}

EditDialogOutcome QtEditorDialogs::RunEditDialog(const EditDialogRequest& request) { return edit_->Run(request); }

std::optional<SearchState> QtEditorDialogs::RunFindDialog(uint32_t page, std::span<const int32_t> columns) {
    const std::vector<const char16_t*> names = PageHeaderNames(page);
    search_->SetPage(page, names, columns);
    // The search state is read only after the dialog was accepted; closing it in another way gives
    // no value.
    if (search_->exec() != QDialog::Accepted) return std::nullopt;
    return search_->State(page);
}

std::optional<std::vector<int32_t>> QtEditorDialogs::ChooseShownColumns(uint32_t page, std::span<const int32_t> order) {
    // The namespace is needed: the bare name would find this method and not the free function.
    return tavrin::ChooseShownColumns(*columns_, page, order);
}

void QtEditorDialogs::RunParameterEditor(const std::filesystem::path& file) {
    // Made on the stack and gone when exec returns; the prompts it uses are a member and outlive
    // it.
    CParamEditDlg dialog(parameterPrompts_, owner_);
    dialog.SetPath(file);
    dialog.exec();
}

void QtEditorDialogs::ShowTextFile(const UiText& caption, const std::filesystem::path& file) {
    QFile text(QString::fromStdU16String(file.u16string()));
    // The bytes are read as UTF-8. A file that cannot be opened gives an empty text, and the
    // window still appears.
    const QString contents = text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();

    // A window of its own beside the editor, closed by the user.
    auto* window = new QDialog(owner_);
    window->setObjectName(QStringLiteral("textFile"));
    // show returns at once, so the window lives on the heap and deletes itself when closed.
    // Several can be open at the same time.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(Tr(caption));
    auto* view = new QPlainTextEdit(contents, window);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* buttons = new QDialogButtonBox(window);
    QPushButton* close = buttons->addButton(Tr(kCloseButton), QDialogButtonBox::RejectRole);
    QObject::connect(close, &QPushButton::clicked, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(view);
    layout->addWidget(buttons);
    window->resize(640, 520);
    window->show();
}

}  // namespace tavrin::app
