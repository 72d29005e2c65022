// Compare, patch files and spreadsheets: the view's side of change sets. Each change set is shown
// in the change window; what the user applies of it is one journal entry.
#include <span>
#include <string>
#include <vector>

#include "app/view/ChangeList.h"
#include "app/view/ChangeSetTexts.h"
#include "app/view/DialogTexts.h"
#include "app/view/GameEditorView.h"
#include "changeset/ApplyChanges.h"
#include "changeset/CompareData.h"
#include "changeset/DocumentFile.h"
#include "changeset/JournalChanges.h"
#include "changeset/PatchFile.h"
#include "changeset/TableEdits.h"
#include "changeset/TableExport.h"
#include "database/GameDataMgr.h"
#include "platform/FileReplace.h"
#include "textenc/Utf.h"

namespace tavrin::app {

namespace {

using changeset::ChangeSet;

// Ends the progress bar when the work ends, however it ends.
class ProgressScope {
public:
    ProgressScope(ChangeSetWindows& windows, const UiText& text) : windows_(windows) { windows_.BeginProgress(text); }
    ~ProgressScope() { windows_.EndProgress(); }
    // A copy would call EndProgress a second time for one BeginProgress.
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // The callback holds the address of this object, so the scope must outlive the work that
    // reports through it.
    auto Reporter() {
        return [this](size_t done, size_t total) { windows_.Progress(done, total); };
    }

private:
    ChangeSetWindows& windows_;
};

std::u16string Digits(int64_t value) {
    // to_string gives plain ASCII, so each char widens to one UTF-16 unit and -12 keeps its sign.
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// "General 12 武勇: 50 -> 130": the table, the record, the field and both sides.
std::u16string ChangeLine(const changeset::Change& change) {
    // The table number indexes kTables without a check, so the change must name a real table.
    const std::string_view table = kTables[change.table].name;
    std::u16string line(table.begin(), table.end());
    line += u' ' + Digits(change.index) + u' ';
    const char16_t* caption = ColumnCaption(change.table, change.field);
    // A column whose caption is null or empty is shown by its field number instead: field 7 would
    // read "General 12 7: 50 -> 130".
    line += caption != nullptr && caption[0] != u'\0' ? std::u16string(caption) : Digits(change.field);
    return line + u": " + change.fromText.String() + u" -> " + change.toText.String();
}

// Each refused change, then its reason below it.
std::vector<MessageLine> RefusalLines(std::span<const changeset::Refusal> refused) {
    std::vector<MessageLine> lines;
    for (const changeset::Refusal& refusal : refused) {
        lines.push_back({{}, ChangeLine(refusal.change)});
        lines.push_back({RefusalReasonText(refusal.reason), {}});
    }
    return lines;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view text) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // Passes the bytes of the text as one piece, without converting them. The callers take false
    // to mean that the file was not written and tell the user.
    const std::span<const uint8_t> pieces[] = {bytes};
    return ReplaceFileContents(file, pieces);
}

bool IsJsonFile(const ChosenFile& chosen) {
    const std::u16string extension = chosen.path.extension().u16string();
    // An extension decides over the filter picked in the dialog: "out.csv" under filter 2 is still
    // CSV, and "out" under filter 2 is JSON. Filters count from 1, so 2 is the second entry of
    // TableFileFilters.
    return extension == u".json" || extension == u".JSON" || (extension.empty() && chosen.filterIndex == 2);
}

StatusText FileName(const std::filesystem::path& file) { return LiteralText(file.filename().u16string()); }

}  // namespace

std::optional<std::filesystem::path> CGameEditorView::ChooseScenarioToCompare() {
    const std::optional<ChosenFile> chosen =
        prompts_.ChooseFileToOpen({OpenFileFilters(), kScenarioSuffix, 1, CurrentFilePath().parent_path()});
    if (!chosen) return std::nullopt;
    return chosen->path;
}

// Loads into a data manager of its own, so the open data are not touched. A null result comes only
// after the problem has been shown, so callers just stop.
std::unique_ptr<CGameDataMgr> CGameEditorView::LoadToCompare(const std::filesystem::path& file) {
    auto data = std::make_unique<CGameDataMgr>();
    FileSource source(files_, file, FileGameLanguage());
    const SourceResult load = source.Load(*data);
    if (!load.IsDone()) {
        ShowFileProblem(load.status == SourceStatus::SaveFile ? MessageId::SaveFileNotSupported : MessageId::CannotOpenFile,
                        file, load.problem);
        return nullptr;
    }
    return data;
}

// Reads the running game into a separate data manager, attaching for the time of the read if the
// game is not open yet. Null means that the user has already been told why. When attaching fails,
// version keeps the value the caller gave it.
std::unique_ptr<CGameDataMgr> CGameEditorView::ReadGameToCompare(uint32_t& version) {
    // Remembered so that the end closes only an attachment made here and leaves one that was
    // already open.
    const bool wasOpen = game_.IsOpen();
    if (!wasOpen) {
        if (const AttachResult attached = game_.Attach(std::nullopt); !attached) {
            ShowAttachFailure(attached);
            return nullptr;
        }
    }
    std::unique_ptr<CGameDataMgr> data;
    version = game_.DetectVersion();
    // Numbers from kNoVersion up name no known version, so nothing is loaded for them.
    if (version >= kNoVersion) {
        prompts_.ShowMessage(MessageId::UnknownGameVersion);
    } else {
        data = std::make_unique<CGameDataMgr>();
        if (!game_.Load(*data).IsDone()) {
            prompts_.ShowMessage(MessageId::GameExited);
            data.reset();
        }
    }
    // Every path after a successful attach comes through here; an early return above would leave
    // the game attached.
    if (!wasOpen) game_.Close();
    return data;
}

ChangeSet CGameEditorView::CompareWithProgress(CGameDataMgr& from, CGameDataMgr& to) {
    // Declared before the options that carry its callback, so it outlives them. Its destructor
    // ends the bar as the function returns.
    ProgressScope progress(changeWindows_, kComparingProgress);
    changeset::CompareOptions options;
    options.progress = progress.Reporter();
    return changeset::CompareData(from, to, options);
}

void CGameEditorView::OnCompare(uint32_t) {
    // The file on disk can be compared only in file mode with a file open, and the running game
    // only in file mode.
    const CompareOffer offer{HasData(), IsFileMode() && file_ != nullptr, IsFileMode()};
    const std::optional<CompareSource> source = changeWindows_.ChooseCompareSources(offer);
    if (!source) return;
    // The open data are the "from" side, and their changes may be applied. The cases below fill in
    // the other side's name.
    ChangeReview review{kCompareCaption, DocumentName(), {}, {}, true, false};
    std::unique_ptr<CGameDataMgr> other;
    switch (*source) {
        case CompareSource::OtherFile: {
            const std::optional<std::filesystem::path> file = ChooseScenarioToCompare();
            if (!file) return;
            other = LoadToCompare(*file);
            review.toName = FileName(*file);
            break;
        }
        case CompareSource::OwnFile:
            // Ignores a choice that the offer did not allow.
            if (!offer.ownFile) return;
            other = LoadToCompare(CurrentFilePath());
            review.toName = FileName(CurrentFilePath());
            break;
        case CompareSource::Game: {
            if (!offer.game) return;
            uint32_t version = kNoVersion;
            other = ReadGameToCompare(version);
            review.toName = VersionNameText(version);
            break;
        }
        case CompareSource::TwoFiles: {
            const std::optional<std::filesystem::path> first = ChooseScenarioToCompare();
            if (!first) return;
            const std::optional<std::filesystem::path> second = ChooseScenarioToCompare();
            if (!second) return;
            std::unique_ptr<CGameDataMgr> from = LoadToCompare(*first);
            if (from == nullptr) return;
            other = LoadToCompare(*second);
            if (other == nullptr) return;
            review.fromName = FileName(*first);
            review.toName = FileName(*second);
            // Neither file is the open data, so there is nothing to apply these changes to;
            // ReviewChangeSet checks this flag before it applies. Saving them as a patch is still
            // possible.
            review.canApply = false;
            const ChangeSet changes = CompareWithProgress(*from, *other);
            // The record names come from the first file, not from the open data, and this case
            // returns without needing any data open.
            ReviewChangeSet(review, changes, ChangeRows(*from, changes));
            return;
        }
    }
    // A null other has already been reported. The source is checked again here because the dialogs
    // and the loading take time in which it may have gone.
    if (other == nullptr || !HasData() || SourceHasGone()) return;
    // Runs from the open data to the other side: 50 here and 130 there is listed as 50 -> 130, so
    // applying it brings the open data to the other side's value.
    const ChangeSet changes = CompareWithProgress(*mgr_, *other);
    ReviewChangeSet(review, changes, ChangeRows(*mgr_, changes));
}

void CGameEditorView::OnApplyPatch(uint32_t) {
    const std::optional<ChosenFile> chosen = prompts_.ChooseFileToOpen({PatchFileFilters(), kPatchSuffix, 1});
    if (!chosen) return;
    std::string document;
    if (!changeset::ReadDocumentFile(chosen->path, document)) {
        ShowFileProblem(MessageId::PatchUnreadable, chosen->path, {FileProblemKind::kMissing, {}});
        return;
    }
    const changeset::PatchRead patch = changeset::ReadPatch(document);
    if (patch.error != changeset::PatchError::None) {
        // The first line gives the path as literal text, the second the reason as a translatable
        // one.
        const MessageLine lines[] = {{{}, chosen->path.u16string()}, {PatchErrorText(patch.error), {}}};
        prompts_.ShowMessageWithLines(MessageId::PatchUnreadable, lines);
        return;
    }
    if (SourceHasGone()) return;
    std::vector<ChangeRow> rows = ChangeRows(*mgr_, patch.changes);
    // A patch may have been made from other data, so each row also gets the open data's text and
    // its stale mark. The last true in the review below tells the window that the rows bring those
    // texts.
    MarkCurrent(*mgr_, patch.changes, rows);
    ReviewChangeSet({kPatchPreviewCaption, DocumentName(), FileName(chosen->path), {}, true, true}, patch.changes,
                    std::move(rows));
}

void CGameEditorView::OnPatchFromJournal(uint32_t) {
    const ChangeSet changes = changeset::ChangesSinceSave(*journal_, *mgr_);
    // Asked before the file dialog, so that the user does not choose a name for an empty patch.
    if (changes.empty()) {
        prompts_.ShowMessage(MessageId::NoDifferences);
        return;
    }
    SaveChangeSet(changes);
}

// Shows the changes until the user closes the window or applies some. The rows are taken by value
// because the review only views them, and this copy lives as long as the loop. Row positions that
// come back are looked up in changes, so both must be in the same order.
void CGameEditorView::ReviewChangeSet(ChangeReview review, const ChangeSet& changes, std::vector<ChangeRow> rows) {
    if (changes.empty()) {
        prompts_.ShowMessage(MessageId::NoDifferences);
        return;
    }
    review.rows = rows;
    // Lives outside the loop because review.selected views its vector while the next window is
    // open.
    ReviewOutcome outcome;
    for (;;) {
        outcome = changeWindows_.ReviewChanges(review);
        // Applying or saving with no row selected ends the review just as closing does.
        if (outcome.action == ReviewAction::Close || outcome.selected.empty()) return;
        const ChangeSet selected = SelectedChanges(changes, outcome.selected);
        if (outcome.action == ReviewAction::SavePatch) {
            SaveChangeSet(selected);
            // After a save the window opens again with the same filter and selection, so the user
            // can go on to apply the same rows.
            review.filter = outcome.filter;
            review.selected = outcome.selected;
            continue;
        }
        if (review.canApply) ApplyChangeSet(selected);
        return;
    }
}

void CGameEditorView::ApplyChangeSet(const ChangeSet& changes) {
    if (SourceHasGone()) return;
    // The first try gives no options. If changes are refused, the user sees each with its reason,
    // and only Yes leads to a second try with partial set. Any other answer returns without
    // updating the view, which relies on the refused first try having changed nothing.
    changeset::ApplyResult result = changeset::ApplyChanges(*mgr_, *journal_, changes);
    if (!result.refused.empty()) {
        const std::vector<MessageLine> lines = RefusalLines(result.refused);
        if (prompts_.ShowMessageWithLines(MessageId::ChangesRefused, lines) != MessageAnswer::Yes) return;
        result = changeset::ApplyChanges(*mgr_, *journal_, changes, {.partial = true});
    }
    // Nothing applied means no new journal point to show, as when a partial try finds no change it
    // can make.
    if (!result.applied) return;
    ShowJournalPoint();
}

void CGameEditorView::SaveChangeSet(const ChangeSet& changes) {
    const std::optional<ChosenFile> chosen =
        prompts_.ChooseFileToSave({PatchFileFilters(), kPatchSuffix, 1, CurrentFilePath().parent_path()});
    if (!chosen) return;
    if (!WriteWholeFile(chosen->path, changeset::WritePatch(changes))) {
        const MessageLine lines[] = {{{}, chosen->path.u16string()}};
        prompts_.ShowMessageWithLines(MessageId::ChangeFileNotWritten, lines);
        return;
    }
    frame_.ShowNotice(kSavedToFileNotice, chosen->path.filename().u16string());
}

void CGameEditorView::OnExportPage(uint32_t) {
    const std::optional<ExportScope> scope = changeWindows_.ChooseExportScope();
    if (!scope) return;
    const std::optional<ChosenFile> chosen =
        prompts_.ChooseFileToSave({TableFileFilters(), kCsvSuffix, 1, CurrentFilePath().parent_path()});
    if (!chosen) return;
    // Checked after both dialogs and before the data are read, since the source may have gone
    // while they were open.
    if (SourceHasGone()) return;
    const uint32_t page = CurrentPage();
    std::vector<int32_t> fields;
    if (scope->allColumns) {
        // Takes the fields in number order: a page with 3 columns gives 0, 1, 2. The other branch
        // keeps the order of the shown columns.
        for (uint32_t field = 0; field < ColumnCount(page); ++field) fields.push_back(static_cast<int32_t>(field));
    } else {
        const std::span<const int32_t> shown = columns_.Shown(page);
        fields.assign(shown.begin(), shown.end());
    }
    std::vector<uint32_t> records;
    if (scope->allRows) {
        for (uint32_t record = 0; record < mgr_->RecordCount(page); ++record) records.push_back(record);
    } else {
        records = list_.ShownRecords();
    }
    std::string document;
    {
        // The inner block ends the progress bar before the file is written and any message
        // appears.
        ProgressScope progress(changeWindows_, kExportingProgress);
        const changeset::TableExport request{page, fields, records, progress.Reporter()};
        document = IsJsonFile(*chosen) ? changeset::ExportJson(*mgr_, request) : changeset::ExportCsv(*mgr_, request);
    }
    if (!WriteWholeFile(chosen->path, document)) {
        const MessageLine lines[] = {{{}, chosen->path.u16string()}};
        prompts_.ShowMessageWithLines(MessageId::ChangeFileNotWritten, lines);
        return;
    }
    frame_.ShowNotice(kSavedToFileNotice, chosen->path.filename().u16string());
}

void CGameEditorView::OnImportTable(uint32_t) {
    const std::optional<ChosenFile> chosen =
        prompts_.ChooseFileToOpen({TableFileFilters(), kCsvSuffix, 1, CurrentFilePath().parent_path()});
    if (!chosen) return;
    std::string document;
    if (!changeset::ReadDocumentFile(chosen->path, document)) {
        ShowFileProblem(MessageId::TableUnreadable, chosen->path, {FileProblemKind::kMissing, {}});
        return;
    }
    if (SourceHasGone()) return;
    // Passes on the format that IsJsonFile settled, not the chosen name: a file "data" picked
    // under the JSON filter goes in as table.json.
    const std::string name = IsJsonFile(*chosen) ? "table.json" : "table.csv";
    const changeset::TableEdits edits = changeset::ReadTableEdits(*mgr_, CurrentPage(), name, document);
    if (edits.error != changeset::TableEditsError::None) {
        std::vector<MessageLine> lines = {{{}, chosen->path.u16string()}, {TableEditsErrorText(edits.error), {}}};
        // Only some errors concern a column; its name is then added below the reason, converted
        // from UTF-8 for display.
        if (!edits.badColumn.empty()) lines.push_back({{}, textenc::Utf8ToUtf16(edits.badColumn)});
        prompts_.ShowMessageWithLines(MessageId::TableUnreadable, lines);
        return;
    }
    // Unread rows do not stop the import. The user learns how many were left out and then reviews
    // the changes from the rest.
    if (!edits.unreadRows.empty()) {
        const uint32_t skipped[] = {static_cast<uint32_t>(edits.unreadRows.size())};
        prompts_.ShowMessageWithNumbers(MessageId::TableRowsSkipped, skipped);
    }
    std::vector<ChangeRow> rows = ChangeRows(*mgr_, edits.changes);
    // MarkCurrent is not called here, unlike for a patch, so the last flag is false and the window
    // expects no current texts.
    ReviewChangeSet({kTableImportCaption, DocumentName(), FileName(chosen->path), {}, true, false}, edits.changes,
                    std::move(rows));
}

}  // namespace tavrin::app
