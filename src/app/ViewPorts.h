// What the main view works through: the running game, the scenario files, the list window and
// the frame. The program connects them to the core and to its widgets; tests to fakes.
#pragma once

#include <cstdint>
#include <filesystem>

#include "app/StatusTexts.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::app {

// The running game, reached through the view's one process reader.
class GameConnection {
public:
    virtual ~GameConnection() = default;

    virtual bool IsOpen() const = 0;
    // Finds the game and opens its process (closing one open before).
    virtual bool AttachToGame() = 0;
    // The version index of the open game, 10 when unknown or none is open.
    virtual uint32_t DetectGameVersion() = 0;
    // 0 when nothing was open, 1 closed, -1 the close failed (the reader is closed all the same).
    virtual int Close() = 0;
    // True when no game is open or its process has ended.
    virtual bool GameHasExited() = 0;
    // True when the game's change stamp differs from the database's.
    virtual bool GameChangedOutside(CGameDataMgr& mgr) = 0;
    // Reads every table when the game changed since the last read.
    virtual void ReadAllTablesFromGame(CGameDataMgr& mgr) = 0;
    virtual void WriteAllTablesToGame(CGameDataMgr& mgr) = 0;
};

// Scenario files.
class ScenarioFiles {
public:
    virtual ~ScenarioFiles() = default;
    // 2 or 3 when read (the file kind), 4 or 5 for a save file, 6 when it cannot be read.
    virtual int LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t gameLanguage) = 0;
    // Non-zero when saved.
    virtual int SaveScenario(CGameDataMgr& mgr, const std::filesystem::path& file, uint32_t fileKind,
                             uint32_t gameLanguage) = 0;
};

// The list that shows one page. Like the table list of the program, it sets the view's current
// page when it shows one and refreshes the selection pane after showing a page and after every
// selection command.
class TableListWindow {
public:
    virtual ~TableListWindow() = default;

    // Rebuilds columns and rows of a page from the database and the page's column list.
    virtual void ShowPage(uint32_t page) = 0;
    // Removes every row and column.
    virtual void ClearList() = 0;
    // Makes the shown page's column list follow the header order the user dragged.
    virtual void FoldColumnOrder() = 0;
    virtual uint32_t SelectedRowCount() const = 0;
    virtual void SelectAll() = 0;
    virtual void InvertSelection() = 0;
    virtual void ClearSelection() = 0;
    // The header line and the selected rows, tab-separated, onto the clipboard.
    virtual void CopySelectionToClipboard() = 0;
};

// The main window around the list.
class FrameWindow {
public:
    virtual ~FrameWindow() = default;

    virtual void SetStatusText(StatusPane pane, const StatusText& text) = 0;
    virtual void SetTopMost(bool topMost) = 0;
    virtual bool IsStatusBarVisible() const = 0;
    virtual void SetStatusBarVisible(bool visible) = 0;
    virtual void ShowAbout() = 0;
    virtual void Close() = 0;
};

}  // namespace tavrin::app
