// The editor of the game's parameter file: lists its values with the game's names for them and
// writes them back on OK.
#pragma once

#include <QDialog>
#include <filesystem>

#include "ui/dialogs/models/ParamEditModel.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tavrin {

class DialogPrompts;

class CParamEditDlg : public QDialog {
    Q_OBJECT

public:
    explicit CParamEditDlg(DialogPrompts& prompts, QWidget* parent = nullptr);

    // The file to edit, set before the dialog is shown; it is read when the dialog opens.
    void SetPath(const std::filesystem::path& path) { path_ = path; }
    const std::filesystem::path& Path() const { return path_; }

    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitDialog();
    void FillList();
    void OnRowClicked(int row);
    void OnUpdate();
    void SaveValues();

    DialogPrompts& prompts_;
    std::filesystem::path path_;
    ParamEditModel model_;
    bool initialised_ = false;

    QTableWidget* list_;
    QLineEdit* value_;
    QLabel* hint_;
};

}  // namespace tavrin
