#pragma once

namespace tavrin::cli {

// Exit codes of tavrin-cli (the lw commands exit with the library's result instead).
enum ExitCode : int {
    kDone = 0,
    kUsage = 1,
    kFileError = 2,
    kRefused = 3,
};

}  // namespace tavrin::cli
