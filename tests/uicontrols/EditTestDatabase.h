/*
 * Gives the edit control tests a game database they can fill by hand. Construction sets the
 * version and puts every force out of use; tests then write raw words into records and read them
 * back either raw or through the database's field access.
 */
#pragma once

#include <cstdint>

#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "database/layouts/ScenarioLayout.h"
#include "support/GameVersions.h"

namespace tavrin::testing_support {

using test::kChineseBase;
using test::kChineseExpansion;
using test::kJapaneseExpansion;

// A database with an expansion version and every force out of use but the ones named.
class EditTestDatabase {
public:
    explicit EditTestDatabase(uint32_t version = kJapaneseExpansion) {
        mgr.SetVersion(version);
        for (uint32_t f = 0; f < mgr.RecordCount(kForce); ++f) SetForceInUse(f, false);
    }

    void SetForceInUse(uint32_t force, bool inUse) {
        // Being in use is held in the daimyo word: the force's own index when in use, 0xFFFF when
        // not.
        StoreI32(mgr.GetRecord(kForce, force) + ForceLayout::kDaimyo, inUse ? static_cast<int32_t>(force) : 0xFFFF);
    }
    void SetWord(uint32_t table, uint32_t index, uint16_t offset, int32_t value) {
        StoreI32(mgr.GetRecord(table, index) + offset, value);
    }
    int32_t Word(uint32_t table, uint32_t index, uint16_t offset) { return LoadI32(mgr.GetRecord(table, index) + offset); }
    int32_t Get(uint32_t table, uint32_t index, uint32_t field) { return mgr.GetFieldValue(table, index, field); }

    CGameDataMgr mgr;
};

}  // namespace tavrin::testing_support
