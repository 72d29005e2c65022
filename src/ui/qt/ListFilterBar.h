// The filter bar above the table list: a line for the shown page's filter text and, beside it,
// what is wrong with a text it cannot read. Typing narrows the list after a short pause, Enter
// at once; Escape goes back to the list.
#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

#include "ui/logic/ListFilter.h"
#include "ui/logic/TableListPage.h"
#include "ui/logic/UiText.h"

class QLabel;
class QLineEdit;

namespace tavrin::ui {

class TableListView;

// "N / M": the rows shown and the rows filled of the page.
inline constexpr UiText kShownRowsText = TAVRIN_TR_NOOP("ListFilterBar", "%1 / %2 行");

class ListFilterBar final : public QWidget {
    Q_OBJECT

public:
    ListFilterBar(TableListView& list, QWidget* parent = nullptr);

    // Puts the cursor into the filter line with its text selected.
    void FocusLine();
    QLineEdit& Line() { return *line_; }
    // The message beside the line; empty when the text can be read.
    QString Message() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Apply();
    void ShowProblem(const FilterProblem& problem);
    // Text typed within the pause goes with the page being left.
    void KeepPendingText();
    // The page shown keeps its filter: the line shows it.
    void ShowPageFilter();
    void FollowPalette();

    TableListView& list_;
    QLineEdit* line_;
    QLabel* message_;
    QTimer pause_;
};

// Every text of the bar, for the translations' checks.
std::vector<UiText> FilterBarTexts();
// The message for a filter problem, naming the term at fault; empty for none.
QString FilterProblemText(const FilterProblem& problem);
// kShownRowsText for the page; empty when nothing is filled.
QString ShownRowsText(const TableListPage& page);

}  // namespace tavrin::ui
