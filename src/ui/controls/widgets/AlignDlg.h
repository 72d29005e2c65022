#pragma once

#include <QDialog>
#include <QFont>

#include <cstdint>

#include "ui/controls/editlogic/AlignLayout.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrin {

// A dialog whose controls are made at run time and placed in rows by an AlignLayout.
class CAlignDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAlignDlg(QWidget* parent = nullptr);

    // The font of the dialog's controls; the first call makes it, later calls do nothing.
    void SetDialogFont(const QFont& font);
    // Pixels per character unit (the list's digit width).
    void SetWidthUnit(int pixels) { layout_.SetWidthUnit(pixels); }
    void SetMinimumLabelWidth(bool on) { layout_.SetMinimumLabelWidth(on); }
    const AlignLayout& Layout() const { return layout_; }

protected:
    void ResetLayout() { layout_.ResetLayout(); }
    void NewRow() { layout_.NewRow(); }

    // Each places a control of the dialog at the cursor, with the dialog's font, and moves the cursor.
    void AddLabel(QLabel* label, const QString& text);
    void AddCheckBox(QAbstractButton* box, const QString& text);
    void AddClearAllButton(QPushButton* button);
    // Right-aligned, digits only.
    void AddNumberBox(QLineEdit* edit, uint32_t largest);
    void AddTextBox(QWidget* edit, int characters, int lines);
    // The drop-down shows ten rows.
    void AddComboBox(QComboBox* combo, int characters);
    void AddControl(QWidget* control, int width, int height);

    // Places both buttons below the last row and sizes the dialog around everything.
    void PlaceOkCancel(QPushButton* ok, QPushButton* cancel);

private:
    void Place(QWidget* control, const LayoutRect& rect);

    AlignLayout layout_;
    QFont font_;
    bool fontMade_ = false;
};

}  // namespace tavrin
