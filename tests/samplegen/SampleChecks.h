#pragma once

#include <string>
#include <vector>

namespace tavrin {
class CGameDataMgr;
}

namespace samplecheck {

// Walks the tables of a scenario and answers every broken cross-reference, sentinel, header copy
// and text slot it finds, one line each (empty when the scenario is consistent).
std::vector<std::string> CheckScenario(tavrin::CGameDataMgr& mgr);

// The first byte where two managers' images, containers or text pools differ, described; empty
// when they are the same (member 40, the compressed-data header, is left out when asked).
std::string FirstDifference(const tavrin::CGameDataMgr& a, const tavrin::CGameDataMgr& b,
                            bool skipCompressedHeader = false);

}  // namespace samplecheck
