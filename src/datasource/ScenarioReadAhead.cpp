/*
 * Reads one file ahead on a worker thread into a manager of its own, which a matching load then
 * swaps in.
 */
#include "datasource/ScenarioReadAhead.h"

#include <system_error>

namespace tavrin {

ReadAheadScenarioFiles::~ReadAheadScenarioFiles() {
    if (reading_.valid()) reading_.wait();
}

void ReadAheadScenarioFiles::Start(const std::filesystem::path& file, uint32_t gameLanguage) {
    // Waiting first keeps two workers from using files_ at once.
    if (reading_.valid()) reading_.wait();
    try {
        reading_ = std::async(std::launch::async, [this, file, gameLanguage] {
            ReadFile read{file, gameLanguage, std::make_unique<CGameDataMgr>(), {}};
            read.load = files_.LoadScenario(*read.data, file, gameLanguage);
            return read;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the open reads the file itself.
    }
}

ScenarioLoad ReadAheadScenarioFiles::LoadScenario(CGameDataMgr& mgr, const std::filesystem::path& file,
                                                  uint32_t gameLanguage) {
    if (reading_.valid()) {
        // Blocks until the worker is done and empties the future, so a read is used once at most;
        // one for another file or language is dropped here.
        ReadFile read = reading_.get();
        if (read.file == file && read.gameLanguage == gameLanguage) {
            mgr.SwapData(*read.data);
            return read.load;
        }
    }
    return files_.LoadScenario(mgr, file, gameLanguage);
}

}  // namespace tavrin
