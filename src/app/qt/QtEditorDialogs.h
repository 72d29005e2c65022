// The main view's dialogs on the screen: the multi-item edit dialog, the find dialog and the
// column dialog, made once with the main window, the parameter editor made for each run, and
// the help texts in windows of their own.
#pragma once

#include "app/view/ViewPorts.h"
#include "ui/dialogs/qt/DialogPrompts.h"

class QWidget;

namespace tavrin {
class CDataEditDlg;
class CDataSearchDlg;
class CHeaderOrderDlg;
}  // namespace tavrin

namespace tavrin::ui {
class TableListView;
}

namespace tavrin::app {

class QtEditorDialogs final : public EditorDialogs {
public:
    // The dialogs are children of the owner, which deletes them.
    explicit QtEditorDialogs(QWidget* owner);

    // The list whose font and digit width the dialogs take; made after the dialogs.
    void Connect(const ui::TableListView* list) { list_ = list; }

    void SetUp(CGameDataMgr& mgr) override;
    EditDialogOutcome RunEditDialog(const EditDialogRequest& request) override;
    std::optional<SearchState> RunFindDialog(uint32_t page, std::span<const int32_t> columns) override;
    std::optional<std::vector<int32_t>> ChooseShownColumns(uint32_t page, std::span<const int32_t> order) override;
    void RunParameterEditor(const std::filesystem::path& file) override;
    void ShowTextFile(const UiText& caption, const std::filesystem::path& file) override;

    CDataEditDlg& EditDialog() { return *edit_; }

private:
    QWidget* owner_;
    const ui::TableListView* list_ = nullptr;
    CDataEditDlg* edit_;
    CDataSearchDlg* search_;
    CHeaderOrderDlg* columns_;
    MessageBoxPrompts parameterPrompts_;
};

}  // namespace tavrin::app
