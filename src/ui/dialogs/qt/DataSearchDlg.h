// The find dialog: asks for the column, the text and the options of a search on the page shown,
// and keeps the answers per page.
#pragma once

#include <QDialog>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/controls/editlogic/AlignLayout.h"
#include "ui/dialogs/models/SearchState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrin {

class CDataSearchDlg : public QDialog {
    Q_OBJECT

public:
    explicit CDataSearchDlg(QWidget* parent = nullptr);

    // The inputs for the next opening: the page shown, its header names by field identifier,
    // and its column list (field identifiers in display order). They are copied.
    void SetPage(uint32_t page, std::span<const char16_t* const> names, std::span<const int32_t> columns);

    // Pixels per character unit; the main view gives the width of "1" in the list's font.
    void SetWidthUnit(int unit) { layout_.SetWidthUnit(unit); }

    // After Accepted: the answers for the page. A state that is not initialised, or has an
    // empty text, means there is nothing to search.
    const SearchState& State(uint32_t page) const { return states_.State(page); }

    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitDialog();
    void BuildForm();
    void LoadState();
    bool HasColumns() const;

    uint32_t page_ = kNoPage;
    std::vector<const char16_t*> names_;
    std::vector<int32_t> columns_;
    SearchStates states_;
    AlignLayout layout_;
    bool initialised_ = false;

    QLabel* columnLabel_;
    QComboBox* column_;
    QLabel* textLabel_;
    QLineEdit* text_;
    QCheckBox* findAll_;
    QCheckBox* substring_;
    QCheckBox* inSelection_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tavrin
