/*
 * Mirrors the view's journal in a list whose row 0 is the loaded data and whose row n is entry n -
 * 1. A click hands the row number to the view as a journal point, and Refresh brings the texts,
 * colours and current row back in line with the journal.
 */
#include "app/qt/HistoryPanel.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "app/view/GameEditorView.h"
#include "app/qt/JournalTexts.h"
#include "app/qt/QtTexts.h"

namespace tavrin::app {

HistoryPanel::HistoryPanel(CGameEditorView& view, QWidget* parent)
    : QDockWidget(Tr(kHistoryCaption), parent), view_(view), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("history"));
    setWidget(list_);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { view_.GoToJournalPoint(static_cast<size_t>(list_->row(item))); });
}

void HistoryPanel::Refresh() {
    const journal::EditJournal& journal = view_.Journal();
    const int rows = static_cast<int>(journal.Count()) + 1;
    const QSignalBlocker blocker(list_);
    while (list_->count() > rows) delete list_->takeItem(list_->count() - 1);
    while (list_->count() < rows) list_->addItem(QString());
    const int current = static_cast<int>(journal.Position());
    for (int row = 0; row < rows; ++row) {
        QListWidgetItem* item = list_->item(row);
        QString text = row == 0 ? Tr(kJournalStart) : JournalEntryText(journal.Entry(static_cast<size_t>(row - 1)).facts);
        if (row == current && journal.IsAtCleanPoint() && journal.Count() > 0) text += Tr(kJournalSavedMark);
        item->setText(text);
        // With 3 entries and position 2, rows 0 to 2 take the normal colour and row 3, the undone
        // entry, the greyed one.
        const QPalette::ColorGroup group = row > current ? QPalette::Disabled : QPalette::Active;
        item->setForeground(palette().brush(group, QPalette::Text));
    }
    list_->setCurrentRow(current);
}

}  // namespace tavrin::app
