// The dockable panel listing the journal: the data as loaded, then one line per entry. The
// current point is selected, undone entries are greyed, and a click goes to that point.
#pragma once

#include <QDockWidget>

class QListWidget;

namespace tavrin::app {

class CGameEditorView;

class HistoryPanel final : public QDockWidget {
    Q_OBJECT

public:
    HistoryPanel(CGameEditorView& view, QWidget* parent);

    // Follows the journal after any change of the view's state.
    void Refresh();
    QListWidget* List() const { return list_; }

private:
    CGameEditorView& view_;
    QListWidget* list_;
};

}  // namespace tavrin::app
