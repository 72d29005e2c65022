// The main window: the menus and accelerators built from the menu tables, one action per command
// kept in step with the view's command table, the table list and the status bar.
#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "app/qt/ChangeSetWindows.h"
#include "app/qt/QtEditorDialogs.h"
#include "app/qt/QtUserPrompts.h"
#include "app/qt/TableListAdapter.h"
#include "app/view/GameEditorView.h"
#include "app/view/MenuTables.h"
#include "datasource/GameLink.h"
#include "datasource/ScenarioFiles.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace tavrin::ui {
class ListFilterBar;
class TableListView;
}  // namespace tavrin::ui

namespace tavrin::app {

class HistoryPanel;
class MapDock;

// The path a scenario file given to open is opened, shown and saved as.
std::filesystem::path OpenedScenarioPath(const std::filesystem::path& file);

class MainWindow final : public QMainWindow, public FrameWindow {
    Q_OBJECT

public:
    // Reads the settings from the file given; they are written back when the window goes.
    explicit MainWindow(const std::filesystem::path& settingsFile, QWidget* parent = nullptr);
    // Reads and writes scenario files through files, which must outlive the window.
    MainWindow(const std::filesystem::path& settingsFile, ScenarioFiles& files, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The view's first update; before the window is shown.
    void InitialUpdate();
    // Enables, disables and checks every action after the view's command table.
    void RefreshCommandStates();
    // Opens a scenario as the open command does after its dialog (the command line's file).
    void OpenScenario(const std::filesystem::path& file);

    CGameEditorView& View() { return *view_; }
    QtEditorDialogs& Dialogs() { return dialogs_; }
    ui::TableListView& List() { return *list_; }
    ui::ListFilterBar& FilterBar() { return *filterBar_; }
    QAction* Action(uint32_t command) const;
    HistoryPanel& History() { return *history_; }
    MapDock& Map() { return *map_; }
    QString StatusPaneText(StatusPane pane) const;

    void SetStatusText(StatusPane pane, const StatusText& text) override;
    void ShowNotice(const UiText& text, const std::u16string& argument) override;
    void ViewStateChanged() override;
    void SetTopMost(bool topMost) override;
    bool IsStatusBarVisible() const override;
    void SetStatusBarVisible(bool visible) override;
    bool IsHistoryVisible() const override;
    void SetHistoryVisible(bool visible) override;
    bool IsMapVisible() const override;
    void SetMapVisible(bool visible) override;
    void ShowAbout() override;
    void Close() override;

protected:
    // Asks the view first: unsaved changes are saved, discarded or keep the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    // The name of what is open, its modified mark and its path, before the program's title.
    void UpdateTitle();
    QAction* ActionFor(const MenuEntry& entry);
    void AddItems(QMenu* menu, std::span<const MenuEntry> items);
    void BuildMenuBar();
    void BuildStatusBar();
    // The undo and redo tool bar and the history panel.
    void BuildJournalBars();
    // Undo and redo name the entry they would undo or redo.
    void NameJournalActions();
    // The map window, linked to the list: its picks select rows, the list's selection is highlighted.
    void BuildMapWindow();
    void HighlightSelectionOnMap();
    // Shows the record's page (when another is shown) and selects its row.
    void SelectRecord(uint32_t table, uint32_t record);
    void ShowContextMenu(uint32_t menuId, const QPoint& globalPos);
    // The header's menu: the page's columns to show or hide, then the column commands.
    void ShowHeaderMenu(const QPoint& globalPos);
    // The list's rows shown beside the rows of its page.
    void ShowRowCounts();
    void RunCommand(uint32_t command);

    QtUserPrompts prompts_;
    ProcessGameLink game_;
    DiskScenarioFiles diskFiles_;
    ScenarioFiles& files_;
    TableListAdapter listAdapter_;
    QtEditorDialogs dialogs_;
    QtChangeSetWindows changeWindows_;
    std::unique_ptr<CGameEditorView> view_;
    ui::TableListView* list_;
    ui::ListFilterBar* filterBar_;
    QLabel* rowsPane_ = nullptr;
    std::map<uint32_t, QAction*> actions_;
    std::array<QLabel*, 4> panes_{};
    QTimer* gameWatch_;
    HistoryPanel* history_ = nullptr;
    MapDock* map_ = nullptr;
    QString undoText_;  // the menu texts of undo and redo
    QString redoText_;
};

}  // namespace tavrin::app
