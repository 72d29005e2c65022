/*
 * Carries out the commands that work on scenario files: writing a sample, describing a file,
 * rewriting one, and importing tables from another. Sample and info fill a data image of their
 * own, while roundtrip and import go through CommandSource, which opens the file and later saves
 * it. A step that fails prints a message and returns its exit code at once, so the steps after it
 * do not run. Import reads its second scenario into the image that is already open and then saves
 * that image.
 */
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/CliSession.h"
#include "cli/CommandSource.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioImport.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "samplegen/SampleScenario.h"
#include "textenc/GameTextCodec.h"
#include "textenc/Utf.h"

namespace tavrin::cli {

using namespace scenario;

namespace {

std::string LanguageName(uint32_t language) {
    return language == textenc::kGameLanguageJapanese ? "Japanese" : "Chinese";
}

// Says why an import failed; kDone when it did not.
int ReportImportFailure(const std::string& source, ImportStatus status) {
    switch (status) {
        case ImportStatus::Imported:
        // RunImport repeats an import of unknown language before it calls this, so the status is
        // not treated as a failure here.
        case ImportStatus::LanguageUnknown:
            break;
        case ImportStatus::Unreadable:
            PrintError(source + ": cannot be opened or is not a valid scenario file");
            return kFileError;
        case ImportStatus::SaveFile:
        case ImportStatus::OtherEdition:
            PrintError(source + ": a save file or a scenario of the other edition cannot be imported");
            return kRefused;
        case ImportStatus::NoCodeTables:
            PrintError(source + ": the code tables that carry its texts into the other language are missing");
            return kFileError;
    }
    return kDone;
}

// Why a path cannot be read at all; empty when its bytes could be read, whatever they hold.
std::string UnreadableReason(const FileProblem& problem) {
    switch (problem.kind) {
        case FileProblemKind::kMissing: return "no such file";
        case FileProblemKind::kNotAFile: return "not a file";
        case FileProblemKind::kCannotOpen: return "cannot be read: " + problem.system.message();
        default: return {};
    }
}

}  // namespace

int RunSample(const FileOptions& options, const SampleArgs& args) {
    auto mgr = std::make_unique<CGameDataMgr>();
    // Nothing is written until the whole sample stands in the image, so a failed generation leaves
    // OUT as it was.
    if (GenerateSampleScenario(*mgr, SampleOptions{args.expansion, options.language, args.seed}).status !=
        SampleStatus::Generated) {
        PrintError("the sample's names cannot be written in the game's encoding (are the code tables there?)");
        return kFileError;
    }
    const uint32_t kind = args.expansion ? kExpansionScenario : kBaseScenario;
    // SaveScenario signals success with 1; any other result falls through to the message below.
    if (SaveScenario(*mgr, PathArgument(args.out), kind, options.language) == 1) return kDone;
    PrintError(args.out + ": could not be written");
    return kFileError;
}

int RunInfo(const FileOptions& options, const std::string& file) {
    textenc::SetInterfaceCharset(options.uiCharset);
    auto mgr = std::make_unique<CGameDataMgr>();
    const ScenarioLoad load = OpenScenarioFile(*mgr, PathArgument(file), options.language);
    // Only a path that cannot be read ends the command early. A file that was read but is no
    // scenario still gets its JSON line and kDone, and the caller has to look at "result" for the
    // verdict.
    if (const std::string reason = UnreadableReason(load.problem); !reason.empty()) {
        PrintError(file + ": " + reason);
        return kFileError;
    }
    const int result = load.result;
    const uint32_t kindWord = LoadU32(mgr->Database().Member(DbMember::ScenarioFileKind));
    nlohmann::json counts = nlohmann::json::object();
    // When the load result is not a scenario, counts stays an empty object rather than a list of
    // zeros.
    if (IsScenarioResult(result)) {
        for (uint32_t t = 0; t < kTableCount; ++t) {
            uint32_t inUse = 0;
            // Counts records in use, not slots: a table of 5 records with 3 valid ones gives 3.
            for (uint32_t i = 0; i < mgr->RecordCount(t); ++i) inUse += mgr->IsRecordValid(t, i) ? 1 : 0;
            counts[std::string(kTables[t].name)] = inUse;
        }
    }
    const nlohmann::json info = {{"result", result},
                                 {"kind_word", kindWord},
                                 {"edition", IsExpansionKindWord(kindWord) ? "expansion" : "base"},
                                 {"counts", std::move(counts)}};
    std::cout << info.dump() << '\n';
    return kDone;
}

int RunRoundtrip(const FileOptions& options, const std::string& file, const std::string& out) {
    CommandSource source;
    if (const int failed = source.Open({options, std::nullopt}, file); failed != kDone) return failed;
    return source.Save(out);
}

int RunImport(const FileOptions& options, const ImportArgs& args) {
    ImportSelection selection{};
    for (uint32_t category : args.tables) {
        // Checked before either scenario is opened, and before the number is used as an index
        // below. A category named twice just sets the same flag again.
        if (category >= kImportCategoryCount) {
            PrintError("--tables takes import categories 0 to 12");
            return kUsage;
        }
        selection[category] = true;
    }
    CommandSource opened;
    if (const int failed = opened.Open({options, std::nullopt}, args.file); failed != kDone) return failed;
    CGameDataMgr& mgr = opened.Data();
    const std::filesystem::path source = PathArgument(args.source);
    // Without --source-lang the language goes in as 0, and an import that then cannot tell it
    // answers LanguageUnknown.
    ImportResult imported = ImportScenario(mgr, source, selection, args.sourceLanguage.value_or(0));
    if (imported.status == ImportStatus::LanguageUnknown) {
        PrintError(args.source + ": its texts do not tell its game language; read as " +
                   LanguageName(mgr.GameLanguage()) + " (--source-lang names it)");
        // The second run replaces the whole first result, so the status, language and counts
        // reported below belong to the run that was given a language.
        imported = ImportScenario(mgr, source, selection, mgr.GameLanguage());
    }
    // A refused import returns here, ahead of the save, so the output file is not written.
    if (const int refused = ReportImportFailure(args.source, imported.status); refused != kDone) return refused;
    PrintError("imported " + std::to_string(imported.summary.texts) + " texts from a " +
               LanguageName(imported.sourceLanguage) + " scenario; " +
               std::to_string(imported.summary.lostCharacters) + " characters could not be carried over into " +
               LanguageName(mgr.GameLanguage()) + " and became '?'");
    return opened.Save(args.out);
}

}  // namespace tavrin::cli
