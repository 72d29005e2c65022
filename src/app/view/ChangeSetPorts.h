// What the change-set commands work through: the dialog that picks what to compare, the window
// that lists a change set for the user to choose from, the export choices and a progress bar.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/view/StatusTexts.h"
#include "ui/logic/UiText.h"

namespace tavrin::app {

// What a compare sets the open data beside.
enum class CompareSource : uint8_t {
    OtherFile,  // another scenario file
    OwnFile,    // the open file as it is on disk
    Game,       // the running game, while a file is open
    TwoFiles,   // two files, neither of them open: a view only
};

// Which comparisons the open data allow.
struct CompareOffer {
    bool otherFile = false;
    bool ownFile = false;
    bool game = false;
};

// One change as the list shows it.
struct ChangeRow {
    uint32_t table = 0;
    uint32_t record = 0;
    uint32_t field = 0;
    UiText tableText;          // the page's menu text
    std::u16string recordName;  // empty for records without a name
    std::u16string column;      // the column's caption
    std::u16string from;        // the shown texts of both sides
    std::u16string to;
    std::u16string current;     // the open data's text, when the list shows it
    bool stale = false;         // the open data show neither side
};

struct ChangeFilter {
    std::optional<uint32_t> table;
    std::optional<uint32_t> field;  // of the table chosen

    bool Shows(const ChangeRow& row) const;
    bool operator==(const ChangeFilter&) const = default;
};

struct ChangeReview {
    UiText caption;
    StatusText fromName;  // what the two sides are: a file's name, or the game's version
    StatusText toName;
    std::span<const ChangeRow> rows;
    bool canApply = false;     // the changes can be applied to the open data
    bool showsCurrent = false;  // the rows bring the open data's texts
    // The window opens with this filter and these rows selected, as the user left it last.
    ChangeFilter filter = {};
    std::span<const size_t> selected = {};
};

enum class ReviewAction : uint8_t { Close, Apply, SavePatch };

struct ReviewOutcome {
    ReviewAction action = ReviewAction::Close;
    std::vector<size_t> selected;  // positions in the review's rows
    ChangeFilter filter = {};      // as the window was left
};

// What an export of the page shown writes.
struct ExportScope {
    bool allColumns = false;  // every field, else the columns shown
    bool allRows = false;     // every record, else the rows the list shows, in its order
};

class ChangeSetWindows {
public:
    virtual ~ChangeSetWindows() = default;

    // Nothing when cancelled.
    virtual std::optional<CompareSource> ChooseCompareSources(const CompareOffer& offer) = 0;
    // Shows the changes until the user applies or saves the selected ones, or closes the window.
    virtual ReviewOutcome ReviewChanges(const ChangeReview& review) = 0;
    virtual std::optional<ExportScope> ChooseExportScope() = 0;

    // Long work: a bar that shows how much is done and keeps the program answering.
    virtual void BeginProgress(const UiText& text) = 0;
    virtual void Progress(size_t done, size_t total) = 0;
    virtual void EndProgress() = 0;
};

}  // namespace tavrin::app
