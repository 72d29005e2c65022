/*
 * Gives commands one way to load, hold and write back game data, whether it comes from a scenario
 * file or the running game. Open picks the source and loads from it, and Save later writes through
 * that same source, so a successful Open must come first. Failures of either kind are put into a
 * sentence on stderr and an exit code, so callers merely pass the code on.
 */
#include "cli/CommandSource.h"

#include <cstring>

#include "cli/CliSession.h"
#include "cli/ExitCodes.h"
#include "textenc/GameTextCodec.h"

namespace tavrin::cli {

namespace {

std::string Process(uint32_t processId) { return "process " + std::to_string(processId); }

// Empty when there is nothing to advise; AttachFailure then leaves out the separator as well.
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
        // The braces give remedy its own scope. Without them the jump to the next case would cross
        // its initialisation, which C++ does not allow.
        case AttachStatus::AccessDenied: {
            const std::string remedy = RemedyText(result.remedy);
            return process + " may not be read: " + std::strerror(result.systemError) +
                   (remedy.empty() ? "" : "; " + remedy);
        }
        case AttachStatus::Failed: return process + " cannot be opened: " + std::strerror(result.systemError);
    }
    return {};
}

}  // namespace

CommandSource::CommandSource() : data_(std::make_unique<CGameDataMgr>()) {}

int CommandSource::AttachGame(const MemoryOptions& options) {
    // Stored even when attaching fails, since the message needs its status, process and system
    // error.
    attached_ = game_.Attach(options.processId);
    if (!attached_) {
        PrintError(AttachFailure(attached_));
        return kFileError;
    }
    // Values from kNoVersion up stand for no known version. The process was opened by then, so it
    // is closed before returning, and the code is kRefused rather than kFileError because
    // attaching itself worked.
    if (game_.DetectVersion() >= kNoVersion) {
        game_.Close();
        PrintError(Process(attached_.processId) + " shows no known game version");
        return kRefused;
    }
    return kDone;
}

int CommandSource::Open(const SourceOptions& options, const std::string& file) {
    textenc::SetInterfaceCharset(options.file.uiCharset);
    // The presence of memory options alone decides; in that form the file argument is not used.
    if (options.memory) {
        if (const int failed = AttachGame(*options.memory); failed != kDone) return failed;
        source_ = &game_;
    } else {
        file_ = std::make_unique<FileSource>(files_, PathArgument(file), options.file.language);
        source_ = file_.get();
        // Kept for the messages of a later Save. It stays empty for the game, whose own messages
        // in Report name no file.
        fileName_ = file;
    }
    return Report(source_->Load(*data_), fileName_);
}

int CommandSource::Save(const std::string& out) {
    if (out.empty()) return Report(source_->Save(*data_), fileName_);
    // SaveAs goes through file_, which only the file form of Open creates, so a command on the
    // game must leave out empty. The new name is passed to Report so that an error names the file
    // being written, not the one read.
    return Report(file_->SaveAs(*data_, PathArgument(out)), out);
}

int CommandSource::Report(const SourceResult& result, const std::string& file) {
    // The cases that break share kFileError at the end. ChangedOutside returns kRefused instead:
    // the game could be reached, but the write was held back because its data no longer matched
    // what was loaded.
    switch (result.status) {
        case SourceStatus::Done: return kDone;
        case SourceStatus::SaveFile: PrintError(file + ": a save file; only scenario files can be read"); break;
        case SourceStatus::Unreadable: PrintError(file + ": cannot be opened or is not a valid scenario file"); break;
        case SourceStatus::Unwritable: PrintError(file + ": could not be written"); break;
        case SourceStatus::Gone: PrintError("the game has exited"); break;
        case SourceStatus::NoTables:
            PrintError("the game's tables cannot be found or read (has the game loaded a scenario?)");
            break;
        case SourceStatus::ChangedOutside:
            PrintError("the game has changed since its tables were read; nothing was written");
            return kRefused;
    }
    return kFileError;
}

}  // namespace tavrin::cli
