/*
 * Paints the program's icon in code and builds the about box around it. DrawIcon is the common
 * source: ProgramIcon collects four sizes of its picture into one icon, and the dialog shows the
 * 48-pixel one beside the title.
 */
#include "app/qt/AboutDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt/QtTexts.h"
#include "app/view/DialogTexts.h"
#include "app/view/Messages.h"

namespace tavrin::app {
namespace {

QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content; without this fill the corners outside the rounded square
    // would show it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8B, 0x1E, 0x2D));
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    painter.setPen(QColor(0xF5, 0xE6, 0xC8));
    QFont font = painter.font();
    font.setBold(true);
    // Integer arithmetic rounds down: size 16 gives a letter of 10 pixels, size 48 one of 32.
    font.setPixelSize(size * 2 / 3);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("T"));
    return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(DrawIcon(size));
    return icon;
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Tr(kAboutCaption));

    auto* icon = new QLabel(this);
    icon->setPixmap(DrawIcon(48));
    auto* title = new QLabel(QString::fromUtf8(kProgramTitle), this);
    title->setObjectName(QStringLiteral("title"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Tr(kOkButton), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addWidget(title, 1, Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tavrin::app
