// Placing widgets at the rectangles of the row layout.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/controls/editlogic/AlignLayout.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin {

inline void PlaceAt(QWidget* widget, const LayoutRect& rect) {
    widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
    widget->show();
}

// Places the two buttons below the last row and gives the dialog its client size.
inline void PlaceDialogButtons(QDialog* dialog, AlignLayout& layout, QPushButton* ok, QPushButton* cancel) {
    layout.NewRow();
    const QString okText = ok->text();
    const QString cancelText = cancel->text();
    const OkCancelPlacement placement = layout.PlaceOkCancel(AsU16View(okText), AsU16View(cancelText));
    PlaceAt(ok, placement.ok);
    PlaceAt(cancel, placement.cancel);
    dialog->setFixedSize(placement.client.width, placement.client.height);
}

}  // namespace tavrin
