#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/Versions.h"
#include "gamelink/GameLocator.h"
#include "gamelink/GameVersion.h"
#include "gamelink/PEReaderMem.h"

namespace tavrin {

namespace {

bool ParseProcessId(const std::string& name, uint32_t& processId) {
    const char* end = name.data() + name.size();
    const auto [last, error] = std::from_chars(name.data(), end, processId);
    return error == std::errc() && last == end && processId != 0;
}

// Whether the process has memory mapped where the game keeps its fingerprint. Reading the map
// needs no more than the right to inspect the process, which also holds where attaching is
// restricted, so a game that cannot be opened is still told apart from other programs.
bool MapsFingerprint(uint32_t processId) {
    std::ifstream maps("/proc/" + std::to_string(processId) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const char* first = line.data();
        const char* last = first + line.size();
        uint64_t start = 0;
        uint64_t end = 0;
        auto parsed = std::from_chars(first, last, start, 16);
        if (parsed.ec != std::errc() || parsed.ptr == last || *parsed.ptr != '-') return false;
        parsed = std::from_chars(parsed.ptr + 1, last, end, 16);
        if (parsed.ec != std::errc()) return false;
        if (start > kFingerprintAddress) return false;
        if (kFingerprintAddress < end) return true;
    }
    return false;
}

}  // namespace

GameSearch FindGameProcesses() {
    GameSearch search;
    std::vector<uint32_t> unknownVersions;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        uint32_t processId = 0;
        if (!ParseProcessId(entry.path().filename().string(), processId) || !MapsFingerprint(processId)) continue;
        CPEReader_Mem probe;
        const AttachResult opened = probe.OpenByProcessId(processId);
        if (opened.status == AttachStatus::AccessDenied) {
            search.refused.push_back(opened);
        } else if (opened && DetectGameVersion(probe) < kNoVersion) {
            search.games.push_back(processId);
        } else if (opened && ShowsGameImage(probe)) {
            unknownVersions.push_back(processId);
        }
    }
    std::sort(search.games.begin(), search.games.end());
    std::sort(unknownVersions.begin(), unknownVersions.end());
    search.games.insert(search.games.end(), unknownVersions.begin(), unknownVersions.end());
    std::sort(search.refused.begin(), search.refused.end(),
              [](const AttachResult& a, const AttachResult& b) { return a.processId < b.processId; });
    return search;
}

}  // namespace tavrin
