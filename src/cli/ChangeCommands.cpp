// The commands on change sets: compare two sources, make and apply patches.
#include <fstream>
#include <iostream>
#include <string>

#include "changeset/ApplyChanges.h"
#include "changeset/CompareData.h"
#include "changeset/DocumentFile.h"
#include "changeset/PatchFile.h"
#include "cli/ChangeReport.h"
#include "cli/CliSession.h"
#include "cli/CommandSource.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#include "changeset/TableEdits.h"
#include "journal/EditJournal.h"

namespace tavrin::cli {

using namespace changeset;

namespace {

// The match is exact, so a file that is itself called "game" can still be named as "./game".
constexpr char kGame[] = "game";

// The game when the argument says so, else the file; the game's options are shared.
SourceOptions SourceFor(const SourceOptions& options, const std::string& name) {
    // CommandSource::Open picks the source by whether memory holds a value, so a file must get an
    // empty optional even when game options were given. For the game without such options, the
    // default ones name no process and it is searched for.
    return {options.file, name == kGame ? options.memory.value_or(MemoryOptions{}) : std::optional<MemoryOptions>()};
}

int OpenSource(CommandSource& source, const SourceOptions& options, const std::string& name) {
    return source.Open(SourceFor(options, name), name);
}

// On failure changes is left as it was. The second source is opened only after the first
// succeeded, so one error at most is printed.
int Compare(const SourceOptions& options, const CompareArgs& args, ChangeSet& changes) {
    CommandSource from;
    CommandSource to;
    if (const int failed = OpenSource(from, options, args.from); failed != kDone) return failed;
    if (const int failed = OpenSource(to, options, args.to); failed != kDone) return failed;
    changes = CompareData(from.Data(), to.Data(), {.table = args.table, .progress = {}});
    return kDone;
}

// Applies the changes to the target and saves it, or says on stderr what was refused.
int ApplyAndSave(CommandSource& target, const ChangeSet& changes, const ApplyArgs& args, size_t unreadRows) {
    journal::EditJournal journal(target.Data());
    // This works on the loaded data alone; the file or the game is written by Save at the end.
    // Returning before Save is therefore enough to leave the target untouched.
    const ApplyResult result = ApplyChanges(target.Data(), journal, changes, {args.partial});
    PrintRefusals(result.refused);
    // A row whose index was not found counts like a refused change: one such row stops the whole
    // command unless partial is set. With partial the refusals are still printed, but the exit
    // code is that of Save.
    const bool refused = !result.refused.empty() || unreadRows > 0;
    if (refused && !args.partial) {
        PrintError("nothing was applied");
        return kRefused;
    }
    return target.Save(args.out);
}

}  // namespace

// Answers kDone whether or not the sources differ, so a script has to look at the output to tell.
int RunDiff(const SourceOptions& options, const CompareArgs& args) {
    ChangeSet changes;
    if (const int failed = Compare(options, args, changes); failed != kDone) return failed;
    WriteChanges(changes, args.csv, std::cout);
    return kDone;
}

int RunPatchMake(const SourceOptions& options, const CompareArgs& args) {
    ChangeSet changes;
    if (const int failed = Compare(options, args, changes); failed != kDone) return failed;
    // Opened after the comparison, so a source that cannot be read does not truncate an existing
    // patch. Binary mode keeps the bytes as WritePatch made them, without line-end translation.
    std::ofstream out(PathArgument(args.out), std::ios::binary);
    out << WritePatch(changes);
    // Buffered output may fail only when it is flushed, so the test comes after the flush. It also
    // catches a file that could not be opened, since the stream has been in a failed state from
    // then on.
    if (!out.flush()) {
        PrintError(args.out + ": could not be written");
        return kFileError;
    }
    return kDone;
}

int RunPatchApply(const SourceOptions& options, const ApplyArgs& args) {
    std::string document;
    if (!changeset::ReadDocumentFile(PathArgument(args.changes), document)) {
        PrintError(args.changes + ": cannot be read");
        return kFileError;
    }
    // The patch is read and checked before the target is opened, so a bad patch ends the command
    // without loading a file or attaching to the game.
    const PatchRead patch = ReadPatch(document);
    if (patch.error != PatchError::None) {
        PrintError(args.changes + ": " + PatchErrorText(patch));
        return kFileError;
    }
    CommandSource target;
    if (const int failed = OpenSource(target, options, args.target); failed != kDone) return failed;
    // A patch has no spreadsheet rows to miss, hence the 0.
    return ApplyAndSave(target, patch.changes, args, 0);
}

int RunTableApply(const SourceOptions& options, const ApplyArgs& args) {
    std::string document;
    if (!changeset::ReadDocumentFile(PathArgument(args.changes), document)) {
        PrintError(args.changes + ": cannot be read");
        return kFileError;
    }
    // Unlike for a patch, the target has to be open before the document is interpreted, because
    // the cells are compared with its current data.
    CommandSource target;
    if (const int failed = OpenSource(target, options, args.target); failed != kDone) return failed;
    const TableEdits edits = ReadTableEdits(target.Data(), args.table, args.changes, document);
    if (edits.error != TableEditsError::None) {
        PrintError(args.changes + ": " + TableEditsErrorText(edits));
        return kFileError;
    }
    // Each missing row is named here, and their number then decides in ApplyAndSave whether the
    // rest may be saved.
    for (const size_t row : edits.unreadRows) PrintError(args.changes + ": " + UnreadRowText(row));
    return ApplyAndSave(target, edits.changes, args, edits.unreadRows.size());
}

}  // namespace tavrin::cli
