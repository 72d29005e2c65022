/*
 * Serves the main view's requests for dialogs. The edit, search and column dialogs are created
 * once with the owner and reused by each call, so SetUp has to give them the list's font and digit
 * width, and the edit dialog its database, before they run. An edit takes two steps: RunEditDialog
 * returns the outcome, then the Chosen... calls read the values from the same dialog object. The
 * parameter editor is built afresh for each run.
 */
#include "app/QtEditorDialogs.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "ui/TableListView.h"
#include "ui/controls/editdialog/DataEditDlg.h"
#include "ui/dialogs/DataSearchDlg.h"
#include "ui/dialogs/HeaderOrderDlg.h"
#include "ui/dialogs/PageHeaderNames.h"
#include "ui/dialogs/ParamEditDlg.h"

namespace tavrin::app {

QtEditorDialogs::QtEditorDialogs(QWidget* owner)
    : owner_(owner),
      edit_(new CDataEditDlg(owner)),
      search_(new CDataSearchDlg(owner)),
      columns_(new CHeaderOrderDlg(owner)) {}

void QtEditorDialogs::SetUp(CGameDataMgr& mgr) {
    // list_ is dereferenced here, so it has to point to the list view before this call.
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

EditDialogAnswer QtEditorDialogs::RunEditDialog(const EditDialogCall& call) {
    const EditDialogOutcome outcome =
        edit_->Run({call.page, call.mode, call.records, call.version, call.sourceKind, call.textBoxEditMode});
    return {outcome.accepted, outcome.result};
}

std::optional<int32_t> QtEditorDialogs::ChosenComboValue(size_t n) const { return edit_->ChosenComboValue(n); }

std::optional<uint32_t> QtEditorDialogs::ChosenNumber(size_t n) const { return edit_->ChosenNumber(n); }

std::optional<bool> QtEditorDialogs::ChosenCheck(size_t n) const { return edit_->ChosenCheck(n); }

std::optional<SearchState> QtEditorDialogs::RunFindDialog(uint32_t page, std::span<const int32_t> columns) {
    const std::vector<const char16_t*> names = PageHeaderNames(page);
    search_->SetPage(page, names, columns);
    // Escape or closing the window also ends without Accepted and gives nullopt, so State is read
    // only after a confirmed search.
    if (search_->exec() != QDialog::Accepted) return std::nullopt;
    return search_->State(page);
}

std::optional<std::vector<int32_t>> QtEditorDialogs::ChooseShownColumns(uint32_t page, std::span<const int32_t> order) {
    return tavrin::ChooseShownColumns(*columns_, page, order);
}

void QtEditorDialogs::RunParameterEditor(const std::filesystem::path& file) {
    CParamEditDlg dialog(parameterPrompts_, owner_);
    dialog.SetPath(file);
    dialog.exec();
}

void QtEditorDialogs::OpenDocument(const std::filesystem::path& file) {
    // The path travels as UTF-16, so characters outside the narrow code page survive on Windows.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdU16String(file.u16string())));
}

}  // namespace tavrin::app
