/*
 * Shows dialog errors in Qt's modal critical box, returning once it is dismissed.
 */
#include "ui/dialogs/qt/DialogPrompts.h"

#include <QMessageBox>

namespace tavrin {

void MessageBoxPrompts::ShowError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("TavrinEditor"), text);
}

}  // namespace tavrin
