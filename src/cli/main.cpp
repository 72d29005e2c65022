// tavrin-cli: scenario files, the LW codec and the game's memory from the command line.
#include <CLI/CLI.hpp>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "textenc/Utf.h"
#endif

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#ifdef TAVRIN_CLI_MAP
#include "mapview/MapViewport.h"
#endif

using namespace tavrin::cli;

namespace {

// Adds --lang and --ui-charset, validated into options.
void AddFileOptions(CLI::App& command, std::string& lang, uint32_t& uiCharset) {
    // The options keep references to the two variables, which therefore have to outlive the parse.
    // Every command that calls this writes to the same pair, and a variable keeps its default when
    // its option is not given.
    command.add_option("--lang", lang, "default game language of files")->check(CLI::IsMember({"zh", "ja"}));
    command.add_option("--ui-charset", uiCharset, "interface character set")->check(CLI::Range(0, 4));
}

CLI::Validator TableValidator() {
    // An empty string tells CLI11 that the value is accepted; any other string is the error it
    // shows. The parsed table is thrown away here, and main parses the text again after the
    // command line is accepted.
    return CLI::Validator(
        [](std::string& text) { return ParseTable(text) ? std::string() : "not a table number or name: " + text; },
        "TABLE");
}

CLI::Validator TableSelectionValidator() {
    return CLI::Validator(
        [](std::string& text) {
            return ParseTableSelection(text) ? std::string() : "not a table, a list of tables or all: " + text;
        },
        "TABLE[,TABLE...]|all");
}

#ifdef _WIN32
// The command line as UTF-8, as on other systems (the narrow arguments are in the ANSI code page).
std::vector<std::string> Utf8Arguments() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) {
        // On Windows wchar_t is a 16-bit UTF-16 unit, which is what makes this cast to char16_t
        // possible.
        args.push_back(tavrin::textenc::Utf16ToUtf8(reinterpret_cast<const char16_t*>(wide[i])));
    }
    ::LocalFree(wide);
    return args;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The output is the same bytes on every system: no line ends rewritten.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    std::vector<std::string> utf8Args = Utf8Arguments();
    std::vector<char*> utf8Argv;
    // The pointers lead into the strings of utf8Args, so that vector must not be changed or
    // destroyed while argv is in use.
    for (std::string& arg : utf8Args) utf8Argv.push_back(arg.data());
    // Closes the array with a null pointer as argv has it; argc below is taken from the strings
    // and does not count it.
    utf8Argv.push_back(nullptr);
    argc = static_cast<int>(utf8Args.size());
    argv = utf8Argv.data();
#endif
    CLI::App app{"TavrinEditor command-line tool"};
    // The same options everywhere: "/x" is a path on Windows too, not an option.
    app.allow_windows_style_options(false);
    // Exactly one command per run. This is what lets the commands below share variables such as
    // lang, format and dump without mixing their values.
    app.require_subcommand(1);
    std::string lang = "zh";
    uint32_t uiCharset = 0;
    // A plain int rather than an ExitCode, because the lw commands put the library's own result
    // into it.
    int exitCode = kDone;

    SampleArgs sample;
    std::string edition = "expansion";
    CLI::App* sampleCmd = app.add_subcommand("sample", "write a generated sample scenario");
    sampleCmd->add_option("OUT", sample.out)->required();
    sampleCmd->add_option("--edition", edition)->check(CLI::IsMember({"base", "expansion"}));
    // Bound to the shared lang by hand, because sample has no --ui-charset and so cannot use
    // AddFileOptions.
    sampleCmd->add_option("--lang", lang)->check(CLI::IsMember({"zh", "ja"}));
    sampleCmd->add_option("--seed", sample.seed);

    std::string infoFile;
    CLI::App* infoCmd = app.add_subcommand("info", "what a file is, as JSON");
    infoCmd->add_option("FILE", infoFile)->required();
    AddFileOptions(*infoCmd, lang, uiCharset);

    DumpArgs dump;
    std::string dumpTable;
    std::string format = "json";
    CLI::App* dumpCmd = app.add_subcommand("dump", "a table's page as JSON or CSV");
    dumpCmd->add_option("FILE", dump.file)->required();
    // The text is only checked during the parse and is turned into a selection afterwards. The
    // memory dump command fills the same string.
    dumpCmd->add_option("TABLE", dumpTable)->required()->check(TableSelectionValidator());
    AddFileOptions(*dumpCmd, lang, uiCharset);
    dumpCmd->add_option("--format", format)->check(CLI::IsMember({"json", "csv"}));
    dumpCmd->add_flag("--all", dump.all, "records not in use too");

    FieldArgs field;
    std::string fieldTable;
    CLI::App* getCmd = app.add_subcommand("get", "one field: VALUE<TAB>TEXT");
    CLI::App* setCmd = app.add_subcommand("set", "store one field and save the file");
    // Positional arguments are filled in the order they are added, so this order is the command's
    // syntax. Both commands write into the same field arguments.
    for (CLI::App* command : {getCmd, setCmd}) {
        command->add_option("FILE", field.file)->required();
        command->add_option("TABLE", fieldTable)->required()->check(TableValidator());
        command->add_option("INDEX", field.index)->required();
        command->add_option("FIELD", field.field)->required();
        AddFileOptions(*command, lang, uiCharset);
    }
    // Added after the loop so that VALUE follows FIELD on the command line, and for set alone.
    setCmd->add_option("VALUE", field.value)->required();
    setCmd->add_flag("--text", field.text, "VALUE is a text");
    setCmd->add_option("-o", field.out, "write to this file instead");

    std::string roundtripFile, roundtripOut;
    CLI::App* roundtripCmd = app.add_subcommand("roundtrip", "read a scenario and write it again");
    roundtripCmd->add_option("FILE", roundtripFile)->required();
    roundtripCmd->add_option("OUT", roundtripOut)->required();
    AddFileOptions(*roundtripCmd, lang, uiCharset);

    ImportArgs import;
    CLI::App* importCmd = app.add_subcommand("import", "copy catalogue tables from another scenario");
    importCmd->add_option("FILE", import.file)->required();
    importCmd->add_option("SOURCE", import.source)->required();
    // The comma splits one argument into numbers: 0,3,12 gives three entries. Their range is
    // checked in RunImport, not here.
    importCmd->add_option("--tables", import.tables)->required()->delimiter(',');
    importCmd->add_option("-o", import.out, "write to this file instead");
    // Kept apart from lang and left empty by default, so that a language not given can be told
    // from one given as zh.
    std::string sourceLang;
    importCmd->add_option("--source-lang", sourceLang, "SOURCE's game language (default: told from its texts, else --lang)")
        ->check(CLI::IsMember({"zh", "ja"}));
    AddFileOptions(*importCmd, lang, uiCharset);

    // The change-set commands: A, B and TARGET are files or "game".
    CompareArgs compare;
    std::string compareTable;
    CLI::App* diffCmd = app.add_subcommand("diff", "the changes from A to B as JSON or CSV");
    // Shares format with the dump commands and its json default. The patch commands have no such
    // option, so for them it stays json.
    diffCmd->add_option("--format", format)->check(CLI::IsMember({"json", "csv"}));
    CLI::App* patchCmd = app.add_subcommand("patch", "patch files of changes");
    // The patch command does nothing by itself; it needs make or apply after it, and the dispatch
    // below depends on one of them being present.
    patchCmd->require_subcommand(1);
    CLI::App* patchMakeCmd = patchCmd->add_subcommand("make", "write the changes from A to B as a patch");
    patchMakeCmd->add_option("-o", compare.out, "the patch file")->required();
    for (CLI::App* command : {diffCmd, patchMakeCmd}) {
        command->add_option("A", compare.from)->required();
        command->add_option("B", compare.to)->required();
        command->add_option("--table", compareTable, "compare this table only")->check(TableValidator());
    }
    ApplyArgs apply;
    CLI::App* patchApplyCmd = patchCmd->add_subcommand("apply", "apply a patch to TARGET and save it");
    patchApplyCmd->add_option("TARGET", apply.target)->required();
    patchApplyCmd->add_option("PATCH", apply.changes)->required();
    CLI::App* applyCmd = app.add_subcommand("apply", "apply the cells of a table's CSV or JSON and save FILE");
    std::string applyTable;
    applyCmd->add_option("FILE", apply.target)->required();
    applyCmd->add_option("TABLE", applyTable)->required()->check(TableValidator());
    applyCmd->add_option("IN", apply.changes)->required();
    // These options are alike for both commands, whose positional arguments were added separately
    // above because only the second one names a table.
    for (CLI::App* command : {patchApplyCmd, applyCmd}) {
        command->add_option("-o", apply.out, "write to this file instead");
        command->add_flag("--partial", apply.partial, "apply the changes that are not refused");
    }
    uint32_t changePid = 0;
    // The four options write to one variable, so the pointers are kept to find out after the parse
    // whether any of them was really given.
    std::vector<CLI::Option*> changePidOptions;
    for (CLI::App* command : {diffCmd, patchMakeCmd, patchApplyCmd, applyCmd}) {
        AddFileOptions(*command, lang, uiCharset);
        changePidOptions.push_back(command->add_option("--pid", changePid, "the game's process id (found when not given)"));
    }

#ifdef TAVRIN_CLI_MAP
    MapArgs map;
    uint32_t mapPid = 0;
    CLI::App* mapCmd = app.add_subcommand("map", "draw a layer of the map into a PNG file; the legend as JSON");
    mapCmd->add_option("FILE", map.file, "a scenario file or game")->required();
    mapCmd->add_option("OUT", map.out, "the PNG file")->required();
    // The name is not validated during the parse; RunMap checks it and lists the accepted layers
    // when it does not know it.
    mapCmd->add_option("--layer", map.layer, "district, province, region, force or a value column of MapTile (lp10, ...)");
    mapCmd->add_option("--scale", map.scale, "pixels per tile")
        ->check(CLI::Range(tavrin::mapview::kMinScale, tavrin::mapview::kMaxScale));
    mapCmd->add_option("--tiles", map.tiles, "with game: the scenario whose map tiles to show (the game's are not read)");
    CLI::Option* mapPidOption = mapCmd->add_option("--pid", mapPid, "the game's process id (found when not given)");
    AddFileOptions(*mapCmd, lang, uiCharset);
#endif

    std::string lwIn, lwOut;
    CLI::App* lwCmd = app.add_subcommand("lw", "LW containers");
    lwCmd->require_subcommand(1);
    CLI::App* lwEncode = lwCmd->add_subcommand("encode", "compress a file into an LW container");
    CLI::App* lwDecode = lwCmd->add_subcommand("decode", "expand an LW container");
    // Both directions take the same two paths, and the subcommand that was parsed decides later
    // which way the data goes.
    for (CLI::App* command : {lwEncode, lwDecode}) {
        command->add_option("IN", lwIn)->required();
        command->add_option("OUT", lwOut)->required();
    }

    // The memory commands share the file commands' arguments; only one command runs.
    uint32_t processId = 0;
    // Serves the memory commands in the way changePidOptions serves the change-set commands, with
    // a variable of its own.
    std::vector<CLI::Option*> pidOptions;
    CLI::App* memoryCmd = app.add_subcommand("memory", "the running game's tables");
    memoryCmd->require_subcommand(1);
    CLI::App* memAttachCmd = memoryCmd->add_subcommand("attach", "find or open the game: PID VERSION NAME");
    CLI::App* memDumpCmd = memoryCmd->add_subcommand("dump", "a table's page of the game as JSON or CSV");
    CLI::App* memGetCmd = memoryCmd->add_subcommand("get", "one field of the game: VALUE<TAB>TEXT");
    CLI::App* memSetCmd = memoryCmd->add_subcommand("set", "store one field in the game");
    // Unlike the file command, this one adds no FILE, so dump.file stays empty when the game is
    // the source.
    memDumpCmd->add_option("TABLE", dumpTable)->required()->check(TableSelectionValidator());
    memDumpCmd->add_option("--format", format)->check(CLI::IsMember({"json", "csv"}));
    memDumpCmd->add_flag("--all", dump.all, "records not in use too");
    for (CLI::App* command : {memGetCmd, memSetCmd}) {
        command->add_option("TABLE", fieldTable)->required()->check(TableValidator());
        command->add_option("INDEX", field.index)->required();
        command->add_option("FIELD", field.field)->required();
    }
    memSetCmd->add_option("VALUE", field.value)->required();
    memSetCmd->add_flag("--text", field.text, "VALUE is a text");
    for (CLI::App* command : {memAttachCmd, memDumpCmd, memGetCmd, memSetCmd}) {
        pidOptions.push_back(command->add_option("--pid", processId, "the game's process id (found when not given)"));
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        // CLI11 reports a request for help as a parse error with exit code 0, which becomes kDone
        // here. Its other codes, such as 105 for a failed validation, all become kUsage, so
        // callers see just this tool's codes.
        return e.get_exit_code() == 0 ? kDone : kUsage;
    }

    // The dereference relies on the checks above: lang is either the default zh or one of the two
    // members the option accepts.
    const FileOptions options{*ParseLanguage(lang), uiCharset};
    // The text is non-empty only after dump or memory dump, and its validator has already accepted
    // it, so the selection can be dereferenced.
    if (!dumpTable.empty()) {
        dump.tables = *ParseTableSelection(dumpTable);
        dump.csv = format == "csv";
        // CSV has one header row for one table, so a list is refused here, before a file or the
        // game is opened.
        if (dump.csv && dump.tables.list) {
            PrintError("--format csv dumps one table");
            return kUsage;
        }
    }
    // Set by get, set and their memory counterparts; the other commands leave it empty and the
    // table number unused.
    if (!fieldTable.empty()) field.table = *ParseTable(fieldTable);
    // A CLI11 command converts to true when it was parsed, so this chain finds the one command
    // that was given.
    if (*sampleCmd) {
        sample.expansion = edition == "expansion";
        exitCode = RunSample(options, sample);
    } else if (*infoCmd) {
        exitCode = RunInfo(options, infoFile);
    } else if (*dumpCmd) {
        // The file commands pass no memory options, while the memory commands further down call
        // the same functions with them.
        exitCode = RunDump({options, std::nullopt}, dump);
    } else if (*getCmd) {
        exitCode = RunGet({options, std::nullopt}, field);
    } else if (*setCmd) {
        exitCode = RunSet({options, std::nullopt}, field);
    } else if (*roundtripCmd) {
        exitCode = RunRoundtrip(options, roundtripFile, roundtripOut);
    } else if (*importCmd) {
        // Left unset when the option is missing, which makes RunImport try to tell the language
        // from the source first.
        if (!sourceLang.empty()) import.sourceLanguage = ParseLanguage(sourceLang);
        exitCode = RunImport(options, import);
    } else if (*diffCmd || *patchCmd || *applyCmd) {
        MemoryOptions memory;
        for (const CLI::Option* pid : changePidOptions) {
            // Asks for the option's count rather than testing the number, so that an id not given
            // leaves processId empty and is not taken for process 0.
            if (pid->count() > 0) memory.processId = changePid;
        }
        const SourceOptions sources{options, memory};
        // An empty name leaves compare.table unset, so the comparison is not limited to one table.
        if (!compareTable.empty()) compare.table = *ParseTable(compareTable);
        compare.csv = format == "csv";
        if (*diffCmd) {
            exitCode = RunDiff(sources, compare);
        } else if (*patchMakeCmd) {
            exitCode = RunPatchMake(sources, compare);
        } else if (*patchApplyCmd) {
            exitCode = RunPatchApply(sources, apply);
        } else {
            // Parsed in this branch alone, because for patch apply the name is empty and there
            // would be no table to dereference.
            apply.table = *ParseTable(applyTable);
            exitCode = RunTableApply(sources, apply);
        }
#ifdef TAVRIN_CLI_MAP
    } else if (*mapCmd) {
        MemoryOptions memory;
        if (mapPidOption->count() > 0) memory.processId = mapPid;
        // Memory options go along whatever FILE is; RunMap drops them unless it is the game.
        exitCode = RunMap({options, memory}, map);
#endif
    } else if (*lwCmd) {
        // The lw command requires one subcommand, so if encode was not parsed, decode was.
        exitCode = RunLw(lwEncode->parsed(), lwIn, lwOut);
    } else if (*memoryCmd) {
        MemoryOptions memory;
        for (const CLI::Option* pid : pidOptions) {
            if (pid->count() > 0) memory.processId = processId;
        }
        // The memory commands have no --lang or --ui-charset, so options holds the defaults here:
        // zh and 0.
        const SourceOptions game{options, memory};
        if (*memAttachCmd) {
            exitCode = RunMemoryAttach(memory);
        } else if (*memDumpCmd) {
            exitCode = RunDump(game, dump);
        } else if (*memGetCmd) {
            exitCode = RunGet(game, field);
        } else {
            // The last case is set, since the memory command requires one of its four subcommands
            // and the other three were tested above.
            exitCode = RunSet(game, field);
        }
    }
    return exitCode;
}
