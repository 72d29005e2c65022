/*
 * Chooses what to attach to: the first game found, else the first refusal, so that its reason
 * reaches the caller, else GameNotFound.
 */
#include "gamelink/PEReaderMem.h"

#include "gamelink/GameLocator.h"

namespace tavrin {

CPEReader_Mem::~CPEReader_Mem() { Close(); }

AttachResult CPEReader_Mem::AttachToGame() {
    Close();
    Reset();
    const GameSearch search = FindGameProcesses();
    if (!search.games.empty()) return OpenByProcessId(search.games.front());
    if (!search.refused.empty()) return search.refused.front();
    return AttachResult{AttachStatus::GameNotFound};
}

}  // namespace tavrin
