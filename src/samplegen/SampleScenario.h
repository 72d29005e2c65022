#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/TableId.h"
#include "database/Versions.h"

namespace tavrin {

class CGameDataMgr;

// Which sample to make: the edition, the game language its texts are encoded for, and the seed.
struct SampleOptions {
    bool expansion = true;
    uint32_t language = kLanguageChinese;  // 1 Chinese (Big5) or 2 Japanese (Shift-JIS)
    uint64_t seed = 1;
};

enum class SampleStatus : uint8_t {
    Generated,
    UnknownLanguage,     // the language is neither 1 nor 2
    TextNotConvertible,  // the game encoding cannot hold the sample's characters (code tables missing?)
};

struct SampleResult {
    SampleStatus status = SampleStatus::Generated;
    // Per table, per record (RecordCount of the edition): whether the generator put the record in use.
    std::array<std::vector<bool>, kTableCount> inUse;
};

// Fills the manager with a complete, consistent scenario of invented names: sets the edition's
// representative version, every table, the map with its tile lists, the side blocks and the header.
// The same options always give the same bytes. On an error the manager is left as it was.
SampleResult GenerateSampleScenario(CGameDataMgr& mgr, const SampleOptions& options);

}  // namespace tavrin
