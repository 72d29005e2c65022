// The column dialog: a check list of all the fields of a page, checked for those shown.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ui/controls/editlogic/AlignLayout.h"
#include "ui/dialogs/models/ColumnChoice.h"

class QListWidget;
class QPushButton;

namespace tavrin {

class CHeaderOrderDlg : public QDialog {
    Q_OBJECT

public:
    explicit CHeaderOrderDlg(QWidget* parent = nullptr);

    // Set before each opening. The names (one per field identifier, null for "未知") and the
    // flags are the caller's and must outlive the run; on Accepted the flags of the first
    // `count` identifiers hold the check marks.
    void SetTitle(const QString& title) { title_ = title; }
    void SetNames(std::span<const char16_t* const> names) { names_ = names; }
    void SetCheckFlags(ColumnFlags* flags) { flags_ = flags; }
    void SetCount(uint32_t count) { count_ = count; }
    void SetNumbered(bool numbered) { numbered_ = numbered; }
    // Pixels per character unit; the main view gives the width of "1" in the list's font.
    void SetWidthUnit(int unit) { layout_.SetWidthUnit(unit); }

    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitDialog();
    QString NameText(uint32_t index) const;
    QString ItemText(uint32_t index) const;
    void ToggleSelectedChecks();

    QString title_;
    std::span<const char16_t* const> names_;
    ColumnFlags* flags_ = nullptr;
    uint32_t count_ = 0;
    bool numbered_ = false;
    AlignLayout layout_;
    bool initialised_ = false;

    QListWidget* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Runs the column dialog for a page whose present order (its column list with the dragged
// order folded in) is given; the new column list after OK, nothing after Cancel.
std::optional<std::vector<int32_t>> ChooseShownColumns(CHeaderOrderDlg& dialog, uint32_t page,
                                                       std::span<const int32_t> order);

}  // namespace tavrin
