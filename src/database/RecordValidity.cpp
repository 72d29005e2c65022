/*
 * Decides from a record's own bytes whether it is in use. RecordInUse handles four tables with
 * tests of their own and sends the rest to a table of sentinel words; it expects a valid record
 * pointer.
 */
#include "database/RecordValidity.h"

#include <array>
#include <span>

#include "database/ByteAccess.h"
#include "database/TableId.h"

namespace tavrin {

namespace {

// A record is in use when none of its listed words holds the sentinel.
struct WordSentinel {
    uint16_t offset;
    uint32_t sentinel;
};

// The whole 32-bit word is compared, so 0xFFFFFFFF does not match k16.
constexpr uint32_t k16 = 0xFFFFu;
constexpr uint32_t kMinus1 = 0xFFFFFFFFu;

constexpr WordSentinel kForceTest[] = {{188, k16}};
constexpr WordSentinel kCorpsTest[] = {{8, k16}};
constexpr WordSentinel kBaseTest[] = {{260, k16}, {264, k16}, {272, k16}};
constexpr WordSentinel kCastleTypeTest[] = {{88, kMinus1}};
constexpr WordSentinel kOfficeTest[] = {{48, kMinus1}};
constexpr WordSentinel kCourtRankTest[] = {{56, kMinus1}};
constexpr WordSentinel kTacticTest[] = {{112, kMinus1}};
constexpr WordSentinel kBuildingTest[] = {{20, kMinus1}, {4, k16}, {8, kMinus1}};
constexpr WordSentinel kOtherForceTest[] = {{148, kMinus1}};

// Tables without an entry keep an empty list, and their records then count as in use.
constexpr std::array<std::span<const WordSentinel>, 22> kWordTests = [] {
    std::array<std::span<const WordSentinel>, 22> t{};
    t[kForce] = kForceTest;
    t[kCorps] = kCorpsTest;
    t[kBase] = kBaseTest;
    t[kCastleType] = kCastleTypeTest;
    t[kOffice] = kOfficeTest;
    t[kCourtRank] = kCourtRankTest;
    t[kTactic] = kTacticTest;
    t[kBuilding] = kBuildingTest;
    t[kOtherForce] = kOtherForceTest;
    return t;
}();

bool NoWordHoldsItsSentinel(std::span<const WordSentinel> tests, const uint8_t* record) {
    for (const WordSentinel& w : tests) {
        if (LoadU32(record + w.offset) == w.sentinel) return false;
    }
    return true;
}

}  // namespace

bool RecordInUse(uint32_t table, const uint8_t* record) {
    switch (table) {
        case kDistrict:
            return record[4] != 0;
        case kRename:
            // Here one word that differs from 0xFFFF is enough, whereas the sentinel lists need
            // all words to differ.
            return LoadU32(record + 68) != k16 || LoadU32(record + 72) != k16;
        case kItem:
            // Only the low two bits count: 2 and 6 mean unused, 3 means in use.
            return (record[228] & 3) != 2;
        case kBaseName:
            return false;
        default:
            // The range test comes first because it guards the index into kWordTests.
            return table < kTableCount && NoWordHoldsItsSentinel(kWordTests[table], record);
    }
}

}  // namespace tavrin
