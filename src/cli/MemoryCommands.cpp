#include <cstring>
#include <iostream>
#include <string>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#include "cli/GameSession.h"
#include "cli/TableDump.h"
#include "database/Versions.h"
#include "textenc/Utf.h"

namespace tavrin::cli {

namespace {

std::string Process(uint32_t processId) { return "process " + std::to_string(processId); }

std::string RemedyText(AccessRemedy remedy) {
    switch (remedy) {
        case AccessRemedy::None: return {};
        case AccessRemedy::RunAsProcessOwner: return "the game runs as another user: run tavrin-cli as that user or as root";
        case AccessRemedy::RelaxPtraceScope:
            return "the kernel lets a process be read only by its ancestors (kernel.yama.ptrace_scope = 1): allow "
                   "it with 'sudo sysctl kernel.yama.ptrace_scope=0', or give tavrin-cli the capability with "
                   "'sudo setcap cap_sys_ptrace=ep tavrin-cli'";
        case AccessRemedy::GrantPtraceCapability:
            return "only programs with CAP_SYS_PTRACE may read other processes (kernel.yama.ptrace_scope = 2): run "
                   "tavrin-cli as root, or give it the capability with 'sudo setcap cap_sys_ptrace=ep tavrin-cli'";
        case AccessRemedy::Reboot:
            return "reading other processes is switched off until the next boot (kernel.yama.ptrace_scope = 3)";
        case AccessRemedy::RunAsAdministrator: return "the game runs with higher rights: run tavrin-cli as administrator";
    }
    return {};
}

std::string AttachFailure(const AttachResult& result) {
    const std::string process = Process(result.processId);
    switch (result.status) {
        case AttachStatus::Attached: return {};
        case AttachStatus::GameNotFound:
            return "no running game found (no process of the user shows a known game version; --pid names one)";
        case AttachStatus::NoSuchProcess: return process + " does not exist";
        case AttachStatus::ProcessExited: return process + " has exited";
        case AttachStatus::AccessDenied: {
            const std::string remedy = RemedyText(result.remedy);
            return process + " may not be read: " + std::strerror(result.systemError) +
                   (remedy.empty() ? "" : "; " + remedy);
        }
        case AttachStatus::Failed: return process + " cannot be opened: " + std::strerror(result.systemError);
    }
    return {};
}

// The exit code of a status, saying on stderr why the command stops.
int Report(const GameSession& session, GameStatus status) {
    switch (status) {
        case GameStatus::Ready: return kDone;
        case GameStatus::NotAttached: PrintError(AttachFailure(session.Attached())); return kFileError;
        case GameStatus::UnknownVersion:
            PrintError(Process(session.Attached().processId) + " shows no known game version");
            return kRefused;
        case GameStatus::NoTables:
            PrintError("the game's tables cannot be found or read (has the game loaded a scenario?)");
            return kFileError;
        case GameStatus::Exited: PrintError("the game has exited"); return kFileError;
        case GameStatus::ChangedOutside:
            PrintError("the game has changed since its tables were read; nothing was written");
            return kRefused;
    }
    return kFileError;
}

// Attaches and reads every table, as the main view does before it shows a page.
int OpenGame(GameSession& session, const MemoryOptions& options) {
    GameStatus status = session.Attach(options.processId);
    if (status == GameStatus::Ready) status = session.ReadTables();
    return Report(session, status);
}

}  // namespace

int RunMemoryAttach(const MemoryOptions& options) {
    GameSession session;
    if (const int failed = Report(session, session.Attach(options.processId)); failed != kDone) return failed;
    std::cout << session.Attached().processId << ' ' << session.Version() << ' '
              << textenc::Utf16ToUtf8(kGameVersions[session.Version()].name) << '\n';
    return kDone;
}

int RunMemoryDump(const MemoryOptions& options, const DumpArgs& args) {
    GameSession session;
    if (const int failed = OpenGame(session, options); failed != kDone) return failed;
    WriteDump(session.Data(), args, std::cout);
    return kDone;
}

int RunMemoryGet(const MemoryOptions& options, const FieldArgs& args) {
    GameSession session;
    if (const int failed = OpenGame(session, options); failed != kDone) return failed;
    CGameDataMgr& data = session.Data();
    const int32_t value = data.GetFieldValue(args.table, args.index, args.field);
    const char16_t* text = nullptr;
    data.GetFieldText(args.table, args.index, args.field, nullptr, text);
    std::cout << value << '\t' << textenc::Utf16ToUtf8(text != nullptr ? text : u"") << '\n';
    return kDone;
}

int RunMemorySet(const MemoryOptions& options, const FieldArgs& args) {
    const std::u16string text = textenc::Utf8ToUtf16(args.value);
    const std::optional<int32_t> number = ParseFieldNumber(args.value);
    if (!args.text && !number) {
        PrintError("VALUE must be a number (or a text with --text)");
        return kUsage;
    }
    const FieldValue value = args.text ? FieldValue(std::u16string_view(text)) : FieldValue(*number);
    GameSession session;
    if (const int failed = OpenGame(session, options); failed != kDone) return failed;
    if (session.Data().SetFieldValue(args.table, args.index, args.field, value) != 1) {
        PrintError("the field refused the value");
        return kRefused;
    }
    return Report(session, session.SaveTables());
}

}  // namespace tavrin::cli
