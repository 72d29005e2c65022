/*
 * Builds the main window around a CGameEditorView and keeps its menus, status bar, list, history
 * panel and map in step with it. Menu entries become QActions kept by command id in actions_; a
 * triggered action goes through RunCommand to the view's Execute, and the view reaches the window
 * through the FrameWindow methods. ViewStateChanged refreshes the actions, title, history and map
 * from the view. The history panel must exist before its first call, which uses history_
 * unchecked.
 */
#include "app/qt/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/qt/AboutDialog.h"
#include "app/qt/HistoryPanel.h"
#include "app/qt/JournalTexts.h"
#include "app/qt/MapDock.h"
#include "app/qt/QtTexts.h"
#include "app/qt/WindowHotKey.h"
#include "app/view/CommandIds.h"
#include "app/view/Messages.h"
#include "database/Pages.h"
#include "ui/qt/ListFilterBar.h"
#include "ui/qt/QtUtf16.h"
#include "ui/qt/TableListView.h"

namespace tavrin::app {
namespace {

constexpr int kPaneWidth = 150;
constexpr int kLastPaneMinimumWidth = 100;
constexpr int kNoticeMilliseconds = 4000;
// How often an attached game is checked for having ended while the editor is idle.
constexpr int kGameWatchMilliseconds = 2000;

// The innermost pop-up of a menu that holds the command.
const MenuEntry* PopupHolding(std::span<const MenuEntry> items, uint32_t command) {
    // Nested pop-ups are searched before an entry's own items, which makes the match the innermost
    // one. A command that stands directly in the span passed by the first caller is in no pop-up,
    // so it gives null.
    for (const MenuEntry& entry : items) {
        if (entry.kind != MenuEntry::Kind::Popup) continue;
        if (const MenuEntry* inner = PopupHolding(entry.items, command)) return inner;
        for (const MenuEntry& item : entry.items) {
            if (item.kind == MenuEntry::Kind::Command && item.command == command) return &entry;
        }
    }
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(const std::filesystem::path& settingsFile, QWidget* parent)
    : MainWindow(settingsFile, diskFiles_, parent) {}

// The initialisers run in the order the members are declared: the view comes after the ports it is
// given, and the list after the view it shows. listAdapter_ and dialogs_ therefore reach the view
// before there is a list, and the body connects them before OnCreate runs.
MainWindow::MainWindow(const std::filesystem::path& settingsFile, ScenarioFiles& files, QWidget* parent)
    : QMainWindow(parent),
      prompts_(this),
      files_(files),
      dialogs_(this),
      changeWindows_(this),
      view_(std::make_unique<CGameEditorView>(
          ViewPorts{prompts_, game_, files_, listAdapter_, *this, dialogs_, changeWindows_})),
      list_(new ui::TableListView(*view_, view_->DataMgr(), view_->ColumnLists(), this)),
      filterBar_(new ui::ListFilterBar(*list_, this)),
      gameWatch_(new QTimer(this)) {
    listAdapter_.Connect(list_, filterBar_);
    dialogs_.Connect(list_);
    setWindowIcon(ProgramIcon());
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(filterBar_);
    layout->addWidget(list_, 1);
    setCentralWidget(centre);
    // The menu bar comes before the journal bars, which take the undo and redo actions out of
    // actions_ and use them without a null check.
    BuildMenuBar();
    BuildStatusBar();
    BuildJournalBars();
    BuildMapWindow();
    resize(1024, 720);

    connect(list_, &ui::TableListView::ContextMenuRequested, this, &MainWindow::ShowContextMenu);
    connect(list_, &ui::TableListView::HeaderMenuRequested, this, &MainWindow::ShowHeaderMenu);
    connect(list_->model(), &QAbstractItemModel::modelReset, this, &MainWindow::ShowRowCounts);
    // The list refreshes the selection pane itself.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::RefreshCommandStates);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::HighlightSelectionOnMap);

    // A message box of the watch must not pop up over a dialog the user is working in.
    connect(gameWatch_, &QTimer::timeout, this, [this] {
        if (QApplication::activeModalWidget() == nullptr) view_->CheckGame();
    });
    gameWatch_->start(kGameWatchMilliseconds);
    RegisterWindowHotKey(*this);

    view_->OnCreate(settingsFile);
    ViewStateChanged();
}

// OnDestroy runs while the widgets still exist. Their deletion can't be left to Qt's parent
// ownership: view_ is a member and is destroyed before the QWidget base deletes the window's
// children, so they would outlive what they refer to.
MainWindow::~MainWindow() {
    view_->OnDestroy();
    // The list, the history panel and the map refer to the view and its data: they go first, the
    // filter bar before the list.
    delete map_;
    delete history_;
    delete filterBar_;
    delete list_;
}

void MainWindow::InitialUpdate() {
    list_->InitialUpdate();
    view_->OnInitialUpdate();
    ViewStateChanged();
}

void MainWindow::ViewStateChanged() {
    RefreshCommandStates();
    UpdateTitle();
    history_->Refresh();
    if (map_ != nullptr) map_->Refresh();
}

void MainWindow::UpdateTitle() {
    const QString name = StatusString(view_->DocumentName());
    const QString program = QString::fromUtf8(kProgramTitle);
    // Qt replaces [*] by its modified mark while setWindowModified is true. The two-argument arg
    // fills both places in one pass, so a "%2" inside the document's name is left as it is.
    setWindowTitle(name.isEmpty() ? program : QStringLiteral("%1[*] - %2").arg(name, program));
    setWindowModified(view_->DataChanged());
    setWindowFilePath(view_->IsFileMode() ? ToQString(view_->CurrentFilePath().u16string()) : QString());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (view_->CanClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// One action serves a command wherever it appears, with the text of the entry that came first.
// try_emplace reserves the slot, so a second call for the same command returns the action made by
// the first, and one setEnabled reaches every menu that holds it.
QAction* MainWindow::ActionFor(const MenuEntry& entry) {
    auto [it, added] = actions_.try_emplace(entry.command, nullptr);
    if (!added) return it->second;
    auto* action = new QAction(Tr(entry.text), this);
    QList<QKeySequence> keys;
    for (const Accelerator& accelerator : Accelerators()) {
        if (accelerator.command == entry.command) keys << KeySequenceOf(accelerator);
    }
    action->setShortcuts(keys);
    const uint32_t command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    addAction(action);  // its keys work while the menus are closed
    it->second = action;
    return action;
}

// Fills menus of any depth by calling itself for each pop-up. aboutToShow is connected for the
// submenus as well, so the states are read again from the view just before a menu opens.
void MainWindow::AddItems(QMenu* menu, std::span<const MenuEntry> items) {
    menu->setSeparatorsCollapsible(false);
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::RefreshCommandStates);
    for (const MenuEntry& entry : items) {
        switch (entry.kind) {
            case MenuEntry::Kind::Separator: menu->addSeparator(); break;
            case MenuEntry::Kind::Command: menu->addAction(ActionFor(entry)); break;
            case MenuEntry::Kind::Popup: AddItems(menu->addMenu(Tr(entry.text)), entry.items); break;
        }
    }
}

void MainWindow::BuildMenuBar() {
    for (const MenuEntry& entry : MainMenu()) AddItems(menuBar()->addMenu(Tr(entry.text)), entry.items);
    // The context menus' commands share the actions, made once.
    for (uint32_t menu : {kContextMenuEdit, kContextMenuGeneral, kContextMenuForce, kContextMenuCorps, kContextMenuBuilding}) {
        for (const MenuEntry& entry : ContextMenu(menu)) {
            // Made at start-up, not when the context menu first opens, so that shortcuts work from
            // the beginning. Commands inside nested pop-ups are passed over here and get their
            // actions when the menu is shown, unless the main menu has made them.
            if (entry.kind == MenuEntry::Kind::Command) ActionFor(entry);
        }
    }
}

void MainWindow::BuildStatusBar() {
    for (size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = new QLabel(this);
        pane->setObjectName(QStringLiteral("pane%1").arg(i));
        if (i + 1 < panes_.size()) {
            pane->setFixedWidth(kPaneWidth);
            statusBar()->addWidget(pane);
        } else {
            pane->setMinimumWidth(kLastPaneMinimumWidth);
            statusBar()->addWidget(pane, 1);
        }
        panes_[i] = pane;
    }
    rowsPane_ = new QLabel(this);
    rowsPane_->setObjectName(QStringLiteral("rowsPane"));
    rowsPane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addPermanentWidget(rowsPane_);
    panes_[0]->setFrameShape(QFrame::NoFrame);
    for (size_t i = 1; i < panes_.size(); ++i) panes_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void MainWindow::BuildJournalBars() {
    QToolBar* bar = addToolBar(Tr(kEditToolBarCaption));
    bar->setObjectName(QStringLiteral("editBar"));
    bar->addAction(Action(kCmdUndo));
    bar->addAction(Action(kCmdRedo));
    // These are read before history_ is set. From then on RefreshCommandStates lets
    // NameJournalActions rewrite both action texts, and reading them later could add an entry's
    // name to a text that already has one.
    undoText_ = Action(kCmdUndo)->text();
    redoText_ = Action(kCmdRedo)->text();
    // The tool bar's buttons keep the short texts; their tips name the entry.
    for (QAction* action : {Action(kCmdUndo), Action(kCmdRedo)}) {
        // Takes the part before the tab and drops the ampersand: "撤销(&U)\tCtrl+Z" becomes "撤销(U)".
        action->setIconText(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    }
    history_ = new HistoryPanel(*view_, this);
    addDockWidget(Qt::RightDockWidgetArea, history_);
    history_->hide();
    connect(history_, &QDockWidget::visibilityChanged, this, &MainWindow::RefreshCommandStates);
}

// "撤销(&U) 修改 23 名武将: 武勇 +5\tCtrl+Z": the entry's text before the key.
void MainWindow::NameJournalActions() {
    const journal::EditJournal& journal = view_->Journal();
    auto name = [](const QString& menuText, const journal::JournalEntry* entry) {
        if (entry == nullptr) return menuText;
        QString text = menuText;
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        return text.insert(tab < 0 ? text.size() : tab, QLatin1Char(' ') + JournalEntryText(entry->facts));
    };
    const bool undo = view_->IsCommandEnabled(kCmdUndo);
    const bool redo = view_->IsCommandEnabled(kCmdRedo);
    // Position() is the number of entries applied. With 3 entries and position 2, undo names entry
    // 1 and redo entry 2. The commands must be enabled just when such an entry exists, since Entry
    // is called with no other range check.
    Action(kCmdUndo)->setText(name(undoText_, undo ? &journal.Entry(journal.Position() - 1) : nullptr));
    Action(kCmdRedo)->setText(name(redoText_, redo ? &journal.Entry(journal.Position()) : nullptr));
}

QAction* MainWindow::Action(uint32_t command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::RefreshCommandStates() {
    for (const auto& [command, action] : actions_) {
        action->setEnabled(view_->IsCommandEnabled(command));
        const bool checked = view_->IsCommandChecked(command);
        // An action is checkable just while its command is checked, so a click on an unchecked one
        // does not make Qt tick it; the mark comes from the view. The actions are connected by
        // triggered, which setChecked does not emit, so a refresh runs no command.
        action->setCheckable(checked);
        action->setChecked(checked);
    }
    if (history_ != nullptr) NameJournalActions();
}

std::filesystem::path OpenedScenarioPath(const std::filesystem::path& file) {
    // A name relative to the working folder is shown and saved to as the file it names now.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute;
}

void MainWindow::OpenScenario(const std::filesystem::path& file) { view_->OpenScenario(OpenedScenarioPath(file)); }

void MainWindow::RunCommand(uint32_t command) { view_->Execute(command); }

void MainWindow::ShowContextMenu(uint32_t menuId, const QPoint& globalPos) {
    QMenu menu(this);
    AddItems(&menu, ContextMenu(menuId));
    RefreshCommandStates();
    menu.exec(globalPos);
}

void MainWindow::ShowHeaderMenu(const QPoint& globalPos) {
    if (!view_->IsPageShown()) return;
    const uint32_t page = view_->CurrentPage();
    const std::span<const int32_t> shown = view_->ColumnLists().Shown(page);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("headerMenu"));
    for (uint32_t field = 0; field < ColumnCount(page); ++field) {
        const char16_t* caption = ColumnCaption(page, field);
        const bool isShown = std::find(shown.begin(), shown.end(), static_cast<int32_t>(field)) != shown.end();
        QAction* action = menu.addAction(caption != nullptr && caption[0] != u'\0' ? ToQString(caption)
                                                                               : ToQString(ui::ListColumn::kUnknownCaption));
        action->setCheckable(true);
        action->setChecked(isShown);
        // The last column still shown cannot be switched off: with one shown its entry is
        // disabled, while hidden columns stay enabled.
        action->setEnabled(!isShown || shown.size() > 1);
        const auto id = static_cast<int32_t>(field);
        // Connected after setChecked, so building the menu does not report a change to the view.
        connect(action, &QAction::toggled, this, [this, id](bool on) { view_->SetColumnShown(id, on); });
    }
    menu.addSeparator();
    if (const MenuEntry* columnMenu = PopupHolding(MainMenu(), kCmdChooseColumns)) {
        AddItems(menu.addMenu(Tr(columnMenu->text)), columnMenu->items);
    }
    RefreshCommandStates();
    menu.exec(globalPos);
}

void MainWindow::ShowRowCounts() { rowsPane_->setText(ui::ShownRowsText(list_->Page())); }

void MainWindow::SetStatusText(StatusPane pane, const StatusText& text) { panes_[pane]->setText(StatusString(text)); }

void MainWindow::ShowNotice(const UiText& text, const std::u16string& argument) {
    // replace is used instead of arg, so a text without "%1" passes through unchanged and without
    // a warning from Qt.
    statusBar()->showMessage(Tr(text).replace(QStringLiteral("%1"), ToQString(argument)), kNoticeMilliseconds);
}

QString MainWindow::StatusPaneText(StatusPane pane) const { return panes_[pane]->text(); }

void MainWindow::SetTopMost(bool topMost) {
    const bool visible = isVisible();
    // Changing a window flag hides the window, so the visibility is read before it and show is
    // called again after.
    setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (visible) show();
}

// isHidden tells the widget's own state; isVisible would answer false as well while the main
// window itself is not shown.
bool MainWindow::IsStatusBarVisible() const { return !statusBar()->isHidden(); }

void MainWindow::SetStatusBarVisible(bool visible) { statusBar()->setVisible(visible); }

bool MainWindow::IsHistoryVisible() const { return !history_->isHidden(); }

void MainWindow::SetHistoryVisible(bool visible) { history_->setVisible(visible); }

bool MainWindow::IsMapVisible() const { return !map_->isHidden(); }

void MainWindow::SetMapVisible(bool visible) {
    map_->setVisible(visible);
    // The map takes half the window's height when it docks below the list.
    if (visible && !map_->isFloating()) resizeDocks({map_}, {height() / 2}, Qt::Vertical);
}

void MainWindow::BuildMapWindow() {
    map_ = new MapDock(view_->DataMgr(), this);
    addDockWidget(Qt::BottomDockWidgetArea, map_);
    map_->hide();
    connect(map_, &QDockWidget::visibilityChanged, this, &MainWindow::RefreshCommandStates);
    connect(map_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) HighlightSelectionOnMap();
    });
    // A pick comes back round: SelectRecord changes the list's selection, whose signal calls
    // HighlightSelectionOnMap and so marks the record on the map.
    connect(map_, &MapDock::RecordPicked, this, &MainWindow::SelectRecord);
}

void MainWindow::HighlightSelectionOnMap() {
    if (map_ == nullptr || !view_->IsPageShown()) return;
    map_->Highlight(view_->CurrentPage(), list_->SelectedRecordIndices().recordIndices);
}

void MainWindow::SelectRecord(uint32_t table, uint32_t record) {
    if (!view_->HasData()) return;
    if (view_->CurrentPage() != table) view_->ShowPage(table, true);
    // Read after ShowPage, so that it is the page of the picked record. A row's position need not
    // equal its record index, hence the search; when no row holds the record, nothing is selected,
    // although the page may have been switched.
    const ui::TableListPage& page = list_->Page();
    for (uint32_t position = 0; position < page.RowCount(); ++position) {
        if (page.RecordIndexAt(position) != record) continue;
        // Not selectRow: it would extend the selection by the keys and buttons held.
        const QModelIndex row = list_->model()->index(static_cast<int>(position), 0);
        list_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list_->scrollTo(row);
        return;
    }
}

void MainWindow::ShowAbout() {
    AboutDialog about(this);
    about.exec();
}

// close sends a close event, so the command passes through closeEvent and its CanClose question.
void MainWindow::Close() { close(); }

}  // namespace tavrin::app
