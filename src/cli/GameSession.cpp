/*
 * Connects to a running game and moves its tables into a data image and back. Attach has to come
 * first, since it opens the reader and gives the image its version; reading and saving then share
 * both. The change stamp held with the image decides whether a save may write.
 */
#include "cli/GameSession.h"

#include "gamelink/GameVersion.h"
#include "gamelink/TableAddresses.h"
#include "gamelink/TableTransfer.h"

namespace tavrin::cli {

GameSession::GameSession() : data_(std::make_unique<CGameDataMgr>()) {}

GameStatus GameSession::Attach(std::optional<uint32_t> processId) {
    attached_ = processId ? reader_.OpenByProcessId(*processId) : reader_.AttachToGame();
    if (!attached_) return GameStatus::NotAttached;
    const uint32_t version = DetectGameVersion(reader_);
    if (version >= kNoVersion) {
        reader_.Close();
        return GameStatus::UnknownVersion;
    }
    data_->SetVersion(version);
    return GameStatus::Ready;
}

GameStatus GameSession::ReadTables() {
    if (reader_.HasExited()) return GameStatus::Exited;
    ClearChangeStamp(*data_);
    // A game whose stamp bytes are all zero would match the cleared stamp and not be read.
    if (ResolveTableAddress(*data_, reader_, kGlobalInfo) == 0 || !ReadAllTablesFromGame(*data_, reader_)) {
        return GameStatus::NoTables;
    }
    return GameStatus::Ready;
}

GameStatus GameSession::SaveTables() {
    if (reader_.HasExited()) return GameStatus::Exited;
    if (GameChangedOutside(*data_, reader_)) return GameStatus::ChangedOutside;
    WriteAllTablesToGame(*data_, reader_);
    // Takes a new stamp after the write, so that the program's own changes do not count as an
    // outside change at the next save.
    KeepChangeStamp(*data_);
    return GameStatus::Ready;
}

}  // namespace tavrin::cli
