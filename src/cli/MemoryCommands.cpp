/*
 * Attaches to the game and prints its process id, version index and version name on one line; a
 * failed attach returns its exit code and prints no such line.
 */
#include <iostream>

#include "cli/CommandSource.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#include "database/Versions.h"
#include "textenc/Utf.h"

namespace tavrin::cli {

int RunMemoryAttach(const MemoryOptions& options) {
    CommandSource source;
    if (const int failed = source.AttachGame(options); failed != kDone) return failed;
    std::cout << source.Attached().processId << ' ' << source.GameVersion() << ' '
              << textenc::Utf16ToUtf8(kGameVersions[source.GameVersion()].name) << '\n';
    return kDone;
}

}  // namespace tavrin::cli
