/*
 * Exercises the numbered fields of the catalogue tables, such as castle types, offices, facilities
 * and technologies, by setting them on records held in memory and reading them back as numbers and
 * as text. Tables of cases pair a field identifier with its offset in the record, and comparing
 * the whole record before and after a write exposes stray bytes as well as missing ones. Further
 * tests follow the links a write has to keep up: the lists of the forces, the fields of the
 * generals, and the text pool that stands beside the encoded text in the record. The game version
 * set on the manager decides some limits, so tests set it before the writes that depend on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "database/GameDataMgr.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "support/FieldFixture.h"
#include "support/GameVersions.h"
#include "textenc/CodeTableSet.h"
#include "platform/DataPaths.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

using CTF = CastleTypeField;
using CT = CastleTypeLayout;
using OF = OfficeField;
using O = OfficeLayout;
using CRF = CourtRankField;
using CR = CourtRankLayout;
using FaF = FacilityField;
using Fa = FacilityLayout;
using TTF = TroopTypeField;
using TT = TroopTypeLayout;
using TaF = TacticField;
using Ta = TacticLayout;
using TeF = TechnologyField;
using Te = TechnologyLayout;
using OFoF = OtherForceField;
using OFo = OtherForceLayout;
using CuF = CultureField;
using Cu = CultureLayout;

class CatalogueFieldsTest : public FieldFixture {
protected:
    // With the pool emptied, a name shown by a field can only come from a slot that the test
    // itself has filled.
    CatalogueFieldsTest() { mgr.Pool().Clear(); }

    // Returns a reference, so a test can fill the list before a call and look at the same list
    // after it.
    IndexList& ForceList(uint32_t force, uint16_t offset) { return List(kForce, force, offset); }
};

using Values = std::vector<uint32_t>;

// Labels the assertions inside the loops, where the source line alone would not tell which row of
// cases failed.
std::string Where(uint32_t table, uint32_t id) {
    return std::string(kTables[table].name) + " id " + std::to_string(id);
}

}  // namespace

// Every field that stores what it is given: the value lands at its offset and nowhere else.
TEST_F(CatalogueFieldsTest, StoredFieldsLandAtTheirOffsetOnly) {
    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        uint8_t width;  // 4: int32, 1: the low byte
    };
    // Flags and halved damages take consecutive identifiers for consecutive bytes: FirstFlag + 11
    // belongs to Flag(11), and LastFlag to Flag(12).
    const Case cases[] = {
        {kCastleType, CTF::Difficulty, CT::kDifficulty, 4}, {kCastleType, CTF::Cost, CT::kCost, 4},

        {kFacility, FaF::Kind, Fa::kKind, 4}, {kFacility, FaF::MaxDurability, Fa::kMaxDurability, 4},
        {kFacility, FaF::CostKind, Fa::kCostKind, 4}, {kFacility, FaF::Cost, Fa::kCost, 4},
        {kFacility, FaF::Production, Fa::kProduction, 4}, {kFacility, FaF::SizeX, Fa::kSizeX, 4},
        {kFacility, FaF::SizeY, Fa::kSizeY, 4}, {kFacility, FaF::Lp80, Fa::kLp80, 4},
        {kFacility, FaF::Removable, Fa::kRemovable, 1}, {kFacility, FaF::Lp91, Fa::kLp91, 1},

        {kTroopType, TTF::DirectAttack, TT::kDirectAttack, 4},
        {kTroopType, TTF::IndirectAttack, TT::kIndirectAttack, 4}, {kTroopType, TTF::Destruction, TT::kDestruction, 4},
        {kTroopType, TTF::Defence, TT::kDefence, 4},
        {kTroopType, TTF::Range, TT::kRange, 4}, {kTroopType, TTF::Mobility, TT::kMobility, 4},
        {kTroopType, TTF::TacticLink, TT::kTacticLink, 4}, {kTroopType, TTF::TacticDefence, TT::kTacticDefence, 4},
        {kTroopType, TTF::BeforeAttack, TT::kBeforeAttack, 4}, {kTroopType, TTF::AfterAttack, TT::kAfterAttack, 4},
        {kTroopType, TTF::AttackInterval, TT::kAttackInterval, 4}, {kTroopType, TTF::Lp80, TT::kLp80, 4},

        {kTactic, TaF::Kind, Ta::kKind, 4}, {kTactic, TaF::Spirit, Ta::kSpirit, 4},
        {kTactic, TaF::Power, Ta::kPower, 4}, {kTactic, TaF::Lp7C, Ta::kLp7C, 4},
        {kTactic, TaF::FirstFlag, Ta::Flag(0), 1}, {kTactic, TaF::FirstFlag + 1, Ta::Flag(1), 1},
        {kTactic, TaF::FirstFlag + 2, Ta::Flag(2), 1}, {kTactic, TaF::FirstFlag + 3, Ta::Flag(3), 1},
        {kTactic, TaF::FirstFlag + 4, Ta::Flag(4), 1}, {kTactic, TaF::FirstFlag + 5, Ta::Flag(5), 1},
        {kTactic, TaF::FirstFlag + 6, Ta::Flag(6), 1}, {kTactic, TaF::FirstFlag + 7, Ta::Flag(7), 1},
        {kTactic, TaF::FirstFlag + 8, Ta::Flag(8), 1}, {kTactic, TaF::FirstFlag + 9, Ta::Flag(9), 1},
        {kTactic, TaF::FirstFlag + 10, Ta::Flag(10), 1}, {kTactic, TaF::FirstFlag + 11, Ta::Flag(11), 1},
        {kTactic, TaF::LastFlag, Ta::Flag(12), 1}, {kTactic, TaF::AgainstBase, Ta::kAgainstBase, 1},

        {kTechnology, TeF::Field, Te::kField, 4}, {kTechnology, TeF::Level, Te::kLevel, 4},
        {kTechnology, TeF::Difficulty, Te::kDifficulty, 4}, {kTechnology, TeF::Cost, Te::kCost, 4},
        {kTechnology, TeF::Attack, Te::kAttack, 4}, {kTechnology, TeF::Defence, Te::kDefence, 4},
        {kTechnology, TeF::Destruction, Te::kDestruction, 4}, {kTechnology, TeF::Range, Te::kRange, 4},
        {kTechnology, TeF::AttackInterval, Te::kAttackInterval, 4}, {kTechnology, TeF::Mobility, Te::kMobility, 4},
        {kTechnology, TeF::SpiritGain, Te::kSpiritGain, 4}, {kTechnology, TeF::TacticPower, Te::kTacticPower, 4},
        {kTechnology, TeF::TacticEffectChance, Te::kTacticEffectChance, 4},
        {kTechnology, TeF::LinkChance, Te::kLinkChance, 4}, {kTechnology, TeF::FirstHalvedDamage, Te::kHalvedDamage, 1},
        {kTechnology, TeF::FirstHalvedDamage + 1, Te::kHalvedDamage + 1, 1},
        {kTechnology, TeF::FirstHalvedDamage + 2, Te::kHalvedDamage + 2, 1},
        {kTechnology, TeF::LastHalvedDamage, Te::kHalvedDamage + 3, 1},
        {kTechnology, TeF::PreventsHalt, Te::kPreventsHalt, 1},
        {kTechnology, TeF::PreventsWaver, Te::kPreventsWaver, 1},
        {kTechnology, TeF::MarketIncome, Te::kMarketIncome, 4},
        {kTechnology, TeF::TradeHouseIncome, Te::kTradeHouseIncome, 4},
        {kTechnology, TeF::FieldIncome, Te::kFieldIncome, 4}, {kTechnology, TeF::FisheryIncome, Te::kFisheryIncome, 4},
        {kTechnology, TeF::PaddyIncome, Te::kPaddyIncome, 4}, {kTechnology, TeF::LpA8, Te::kLpA8, 4},
        {kTechnology, TeF::LpAC, Te::kLpAC, 4}, {kTechnology, TeF::SmithyGuns, Te::kSmithyGuns, 4},
        {kTechnology, TeF::RanchHorses, Te::kRanchHorses, 4},

        {kOtherForce, OFoF::Building, OFo::kBuilding, 4}, {kOtherForce, OFoF::Force, OFo::kForce, 4},
        {kOtherForce, OFoF::LpC, OFo::kLpC, 4}, {kOtherForce, OFoF::Lp10, OFo::kLp10, 1},
        {kOtherForce, OFoF::Strength, OFo::kStrength, 4}, {kOtherForce, OFoF::Lp70, OFo::kLp70, 4},
        {kOtherForce, OFoF::Lp80, OFo::kLp80, 4}, {kOtherForce, OFoF::Tactic, OFo::kTactic, 4},
        {kOtherForce, OFoF::Lp88, OFo::kLp88, 4}, {kOtherForce, OFoF::Lp8C, OFo::kLp8C, 4},
        {kOtherForce, OFoF::Lp90, OFo::kLp90, 4}, {kOtherForce, OFoF::Kind, OFo::kKind, 4},

        {kCulture, CuF::Family, Cu::kFamily, 4}, {kCulture, CuF::Lp50, Cu::kLp50, 4},
        {kCulture, CuF::Cost, Cu::kCost, 4}, {kCulture, CuF::FacilityCount, Cu::kFacilityCount, 4},
        {kCulture, CuF::Lp5C, Cu::kLp5C, 1}, {kCulture, CuF::Lp5D, Cu::kLp5D, 1},
    };
    // The four bytes all differ, so a swapped or cut value cannot pass. The low byte 0x8D has its
    // top bit set: a one-byte field must read back as 141, and a signed read would give -115.
    constexpr int32_t kValue = 0x5A6B7C8D;
    for (const Case& c : cases) {
        // Starts from the record as it was and patches only the field under test, so comparing all
        // the bytes also proves that the neighbours were left alone.
        std::vector<uint8_t> expected = Bytes(c.table, 3);
        if (c.width == 4) {
            StoreI32(expected.data() + c.offset, kValue);
        } else {
            expected[c.offset] = static_cast<uint8_t>(kValue);
        }
        EXPECT_EQ(Set(c.table, 3, c.id, kValue), 1) << Where(c.table, c.id);
        EXPECT_EQ(Bytes(c.table, 3), expected) << Where(c.table, c.id);
        EXPECT_EQ(Get(c.table, 3, c.id), c.width == 4 ? kValue : 0x8D) << Where(c.table, c.id);
    }
}

TEST_F(CatalogueFieldsTest, ReadOnlyFieldsRefuseAndReadTheirSource) {
    // Tells where a read-only field takes its answer from: the record's own index, nowhere (-1 and
    // an empty text), or the list handle stored in the record at the given slot.
    enum Source { kIndex, kNone, kSlot };
    struct Case {
        uint32_t table;
        uint32_t id;
        Source source;
        uint16_t slot = 0;
    };
    const Case cases[] = {
        {kCastleType, CTF::Index, kIndex}, {kCastleType, CTF::Reading, kNone},
        {kOffice, OF::Index, kIndex}, {kOffice, OF::Reading, kNone}, {kOffice, OF::Provinces, kSlot, O::kProvinces},
        {kCourtRank, CRF::Index, kIndex}, {kCourtRank, CRF::Reading, kNone},
        {kFacility, FaF::Index, kIndex}, {kFacility, FaF::Reading, kNone},
        {kFacility, FaF::TownKinds, kSlot, Fa::kTownKinds},
        {kTroopType, TTF::Index, kIndex}, {kTroopType, TTF::Reading, kNone},
        {kTroopType, TTF::Tactics, kSlot, TT::kTactics},
        {kTactic, TaF::Index, kIndex}, {kTactic, TaF::Reading, kNone},
        {kTactic, TaF::TroopTypes, kSlot, Ta::kTroopTypes}, {kTactic, TaF::TroopList2, kSlot, Ta::kTroopList2},
        {kTechnology, TeF::Index, kIndex}, {kTechnology, TeF::Reading, kNone},
        {kTechnology, TeF::Crests, kSlot, Te::kCrests},
        {kTechnology, TeF::TroopTypes, kSlot, Te::kTroopTypes}, {kTechnology, TeF::LpCC, kSlot, Te::kLpCC},
        {kOtherForce, OFoF::Index, kIndex}, {kOtherForce, OFoF::Number, kIndex},
        {kCulture, CuF::Index, kIndex}, {kCulture, CuF::Reading, kNone},
        {kCulture, CuF::Required, kSlot, Cu::kRequired},
    };
    for (const Case& c : cases) {
        // Both the number and the text are tried before the bytes are compared, so neither attempt
        // may leave a trace in the record.
        const std::vector<uint8_t> before = Bytes(c.table, 6);
        EXPECT_EQ(Set(c.table, 6, c.id, 1), 0) << Where(c.table, c.id);
        EXPECT_EQ(Set(c.table, 6, c.id, std::u16string_view(u"x")), 0) << Where(c.table, c.id);
        EXPECT_EQ(Bytes(c.table, 6), before) << Where(c.table, c.id);
        switch (c.source) {
            case kIndex:
                EXPECT_EQ(Get(c.table, 6, c.id), 6) << Where(c.table, c.id);
                EXPECT_EQ(Text(c.table, 6, c.id), u"6") << Where(c.table, c.id);
                break;
            case kNone:
                EXPECT_EQ(Get(c.table, 6, c.id), -1) << Where(c.table, c.id);
                EXPECT_EQ(Text(c.table, 6, c.id), u"") << Where(c.table, c.id);
                break;
            case kSlot: {
                // The handle has to be nonzero before it is compared, otherwise a slot that was
                // never set up would pass as well. Get answers a signed number, hence the cast.
                const uint32_t handle = LoadU32(Record(c.table, 6) + c.slot);
                EXPECT_NE(handle, 0u) << Where(c.table, c.id);
                EXPECT_EQ(static_cast<uint32_t>(Get(c.table, 6, c.id)), handle) << Where(c.table, c.id);
                break;
            }
        }
    }
}

TEST_F(CatalogueFieldsTest, RangesAndReferencesAcceptAndRefuse) {
    struct Case {
        uint32_t version;
        uint32_t table;
        uint32_t id;
        int32_t value;
        int answer;
        uint16_t offset;  // where an accepted value lands
    };
    // Rows sit on both sides of each limit. A castle type's Part runs from 0 to 3 and a rank level
    // from 0 to 25, neither taking -1. A castle type's Technology goes up to 84 and does take -1
    // for none. A facility's Culture depends on the version: the expansions accept 0, while the
    // base versions refuse it and take -1.
    const Case cases[] = {
        {kJapaneseExpansion, kCastleType, CTF::Part, 0, 1, CT::kPart},
        {kJapaneseExpansion, kCastleType, CTF::Part, 3, 1, CT::kPart},
        {kJapaneseExpansion, kCastleType, CTF::Part, 4, 0, CT::kPart},
        {kJapaneseExpansion, kCastleType, CTF::Part, -1, 0, CT::kPart},
        {kJapaneseExpansion, kOffice, OF::RankLevel, 0, 1, O::kRankLevel},
        {kJapaneseExpansion, kOffice, OF::RankLevel, 25, 1, O::kRankLevel},
        {kJapaneseExpansion, kOffice, OF::RankLevel, 26, 0, O::kRankLevel},
        {kJapaneseExpansion, kOffice, OF::RankLevel, -1, 0, O::kRankLevel},
        {kJapaneseExpansion, kCourtRank, CRF::RankLevel, 25, 1, CR::kRankLevel},
        {kJapaneseExpansion, kCourtRank, CRF::RankLevel, 26, 0, CR::kRankLevel},
        {kJapaneseExpansion, kCourtRank, CRF::RankLevel, -1, 0, CR::kRankLevel},

        {kJapaneseExpansion, kCastleType, CTF::Technology, 84, 1, CT::kTechnology},
        {kJapaneseExpansion, kCastleType, CTF::Technology, -1, 1, CT::kTechnology},
        {kJapaneseExpansion, kCastleType, CTF::Technology, 85, 0, CT::kTechnology},
        {kJapaneseExpansion, kCastleType, CTF::Technology, -2, 0, CT::kTechnology},
        {kJapaneseExpansion, kFacility, FaF::Technology, 84, 1, Fa::kTechnology},
        {kJapaneseExpansion, kFacility, FaF::Technology, 85, 0, Fa::kTechnology},
        {kChineseBase, kFacility, FaF::Technology, 84, 1, Fa::kTechnology},
        {kChineseBase, kFacility, FaF::Technology, 0xFFFF, 0, Fa::kTechnology},
        {kJapaneseExpansion, kTechnology, TeF::Required, 84, 1, Te::kRequired},
        {kJapaneseExpansion, kTechnology, TeF::Required, -1, 1, Te::kRequired},
        {kJapaneseExpansion, kTechnology, TeF::Required, 85, 0, Te::kRequired},

        {kJapaneseExpansion, kFacility, FaF::Culture, 31, 1, Fa::kCulture},
        {kJapaneseExpansion, kFacility, FaF::Culture, -1, 1, Fa::kCulture},
        {kChineseExpansion, kFacility, FaF::Culture, 0, 1, Fa::kCulture},
        {kJapaneseExpansion, kFacility, FaF::Culture, 32, 0, Fa::kCulture},
        {kChineseBase, kFacility, FaF::Culture, -1, 1, Fa::kCulture},
        {kChineseBase, kFacility, FaF::Culture, 0, 0, Fa::kCulture},
        {kJapaneseBase, kFacility, FaF::Culture, 0, 0, Fa::kCulture},
    };
    for (const Case& c : cases) {
        // Set for each row, so the outcome of a row does not depend on the version used by the one
        // before.
        mgr.SetVersion(c.version);
        // No accepted value in the table is 7, so a setter that answers 1 without storing anything
        // is caught by the comparison below.
        StoreI32(Record(c.table, 2) + c.offset, 7);
        const std::vector<uint8_t> before = Bytes(c.table, 2);
        EXPECT_EQ(Set(c.table, 2, c.id, c.value), c.answer) << Where(c.table, c.id) << " value " << c.value;
        if (c.answer == 1) {
            EXPECT_EQ(LoadI32(Record(c.table, 2) + c.offset), c.value) << Where(c.table, c.id);
            EXPECT_EQ(Get(c.table, 2, c.id), c.value) << Where(c.table, c.id);
        } else {
            EXPECT_EQ(Bytes(c.table, 2), before) << Where(c.table, c.id) << " value " << c.value;
        }
    }
}

TEST_F(CatalogueFieldsTest, UnlistedIdentifiersAnswerTheRecordIndex) {
    struct Case {
        uint32_t table;
        uint32_t firstUnlisted;
    };
    // Each row begins one past the last identifier its table knows. Facilities are left out
    // because they answer such identifiers differently, which the next test covers.
    const Case cases[] = {
        {kCastleType, CTF::Technology + 1}, {kOffice, OF::Provinces + 1}, {kCourtRank, CRF::RankLevel + 1},
        {kTroopType, TTF::Tactics + 1},     {kTactic, TaF::TroopList2 + 1}, {kTechnology, TeF::LpCC + 1},
        {kOtherForce, OFoF::Kind + 1},      {kCulture, CuF::Required + 1},
    };
    for (const Case& c : cases) {
        for (uint32_t id : {c.firstUnlisted, 100u, 0xFFFFFFFFu}) {
            const std::vector<uint8_t> before = Bytes(c.table, 5);
            EXPECT_EQ(Get(c.table, 5, id), 5) << Where(c.table, id);
            EXPECT_EQ(Text(c.table, 5, id), u"5") << Where(c.table, id);
            EXPECT_EQ(Set(c.table, 5, id, 1), 0) << Where(c.table, id);
            EXPECT_EQ(Bytes(c.table, 5), before) << Where(c.table, id);
        }
        // Index 0 has to appear as a digit and must not be taken for an empty value.
        EXPECT_EQ(Text(c.table, 0, c.firstUnlisted), u"0") << Where(c.table, c.firstUnlisted);
    }
}

// Facilities differ from the tables above: an unknown identifier gives -1 and an empty text
// instead of the record's index.
TEST_F(CatalogueFieldsTest, FacilityUnlistedIdentifiersReadMinusOne) {
    // The elements of a braced list in a range-for must all have one type, hence the explicit
    // uint32_t on the first.
    for (uint32_t id : {uint32_t{FaF::Culture + 1}, 100u, 0xFFFFFFFFu}) {
        EXPECT_EQ(Get(kFacility, 5, id), -1) << id;
        EXPECT_EQ(Text(kFacility, 5, id), u"") << id;
        EXPECT_EQ(Set(kFacility, 5, id, 1), 0) << id;
    }
}

TEST_F(CatalogueFieldsTest, ListShowsLabelsNamesAndBlanks) {
    // The slots are filled at the very indexes the rows below refer to, for example technology 84
    // and culture 31, so a lookup that is off by one finds an empty slot.
    mgr.Pool().SetSlot(TextSegment::ForceName, 2, u"北条");
    mgr.Pool().SetSlot(TextSegment::GeneralFullName, 7, u"山田太郎");
    mgr.Pool().SetSlot(TextSegment::TechnologyName, 84, u"鉄砲鍛冶");
    mgr.Pool().SetSlot(TextSegment::CultureName, 31, u"茶道");
    mgr.Pool().SetSlot(TextSegment::TacticName, 71, u"車懸");
    // A value in Lp80 of kOtherForce is shown through two steps: value 3 leads to corps 3, its
    // commander is general 7, and the text is that general's full name.
    StoreI32(Record(kCorps, 3) + CorpsLayout::kCommander, 7);
    StoreI32(Record(kCorps, 4) + CorpsLayout::kCommander, 7);
    StoreU32(Record(kCorps, 4) + CorpsLayout::kForce, 0xFFFF);  // not in use: still named after its commander

    struct Case {
        uint32_t table;
        uint32_t id;
        uint16_t offset;
        uint8_t width;  // 4: int32, 1: byte
        uint32_t value;
        std::u16string text;
    };
    // For a plain number both 0xFFFF and 0xFFFFFFFF are shown as blank, while 65534 is still
    // printed. Values without a label are blank too, such as Part 4, rank level 1 or a flag byte
    // of 2, whereas flag bytes 1 and 0 give the circle and the cross.
    const Case cases[] = {
        {kCastleType, CTF::Part, CT::kPart, 4, 2, u"塀"}, {kCastleType, CTF::Part, CT::kPart, 4, 4, u""},
        {kCastleType, CTF::Technology, CT::kTechnology, 4, 84, u"鉄砲鍛冶"},
        {kCastleType, CTF::Technology, CT::kTechnology, 4, 0xFFFFFFFF, u""},
        {kCastleType, CTF::Difficulty, CT::kDifficulty, 4, 0xFFFF, u""},
        {kCastleType, CTF::Difficulty, CT::kDifficulty, 4, 0xFFFFFFFF, u""},
        {kCastleType, CTF::Difficulty, CT::kDifficulty, 4, 65534, u"65534"}, {kCastleType, CTF::Reading, 0, 4, 0, u""},
        {kOffice, OF::Force, O::kForce, 4, 2, u"北条"}, {kOffice, OF::Force, O::kForce, 4, 0xFFFF, u""},
        {kOffice, OF::General, O::kGeneral, 4, 7, u"山田太郎"}, {kOffice, OF::General, O::kGeneral, 4, 0xFFFFFFFF, u""},
        {kOffice, OF::RankLevel, O::kRankLevel, 4, 25, u"正一位"}, {kOffice, OF::RankLevel, O::kRankLevel, 4, 1, u""},
        {kCourtRank, CRF::Force, CR::kForce, 4, 2, u"北条"}, {kCourtRank, CRF::General, CR::kGeneral, 4, 7, u"山田太郎"},
        {kCourtRank, CRF::RankLevel, CR::kRankLevel, 4, 2, u"従八位"},
        {kFacility, FaF::Kind, Fa::kKind, 4, 8, u"文化"}, {kFacility, FaF::CostKind, Fa::kCostKind, 4, 3, u"大筒"},
        {kFacility, FaF::Technology, Fa::kTechnology, 4, 84, u"鉄砲鍛冶"},
        {kFacility, FaF::Culture, Fa::kCulture, 4, 31, u"茶道"},
        {kFacility, FaF::Culture, Fa::kCulture, 4, 0xFFFFFFFF, u""},
        {kFacility, FaF::Removable, Fa::kRemovable, 1, 1, u"○"},
        {kFacility, FaF::Lp91, Fa::kLp91, 1, 0, u"×"}, {kFacility, FaF::Lp91, Fa::kLp91, 1, 2, u""},
        {kTactic, TaF::Kind, Ta::kKind, 4, 9, u"諸勢力"}, {kTactic, TaF::FirstFlag, Ta::Flag(0), 1, 1, u"○"},
        {kTactic, TaF::AgainstBase, Ta::kAgainstBase, 1, 0, u"×"},
        {kTechnology, TeF::Field, Te::kField, 4, 6, u"内政"}, {kTechnology, TeF::Required, Te::kRequired, 4, 84, u"鉄砲鍛冶"},
        {kTechnology, TeF::Level, Te::kLevel, 4, 4, u"Ｓ"},
        {kTechnology, TeF::PreventsWaver, Te::kPreventsWaver, 1, 1, u"○"},
        {kOtherForce, OFoF::Lp80, OFo::kLp80, 4, 3, u"山田太郎"}, {kOtherForce, OFoF::Lp80, OFo::kLp80, 4, 4, u"山田太郎"},
        {kOtherForce, OFoF::Lp80, OFo::kLp80, 4, 0xFFFFFFFF, u""},
        {kOtherForce, OFoF::Tactic, OFo::kTactic, 4, 71, u"車懸"}, {kOtherForce, OFoF::Kind, OFo::kKind, 4, 2, u"水军众"},
        {kOtherForce, OFoF::Lp10, OFo::kLp10, 1, 200, u"200"},
        {kCulture, CuF::Family, Cu::kFamily, 4, 3, u"南蛮"}, {kCulture, CuF::Lp5D, Cu::kLp5D, 1, 1, u"○"},
    };
    for (const Case& c : cases) {
        // The value goes straight into the record and past the setter, because several rows need
        // values that the setter would refuse, such as Part 4.
        uint8_t* record = Record(c.table, 5);
        if (c.width == 4) {
            StoreU32(record + c.offset, c.value);
        } else {
            record[c.offset] = static_cast<uint8_t>(c.value);
        }
        EXPECT_EQ(Text(c.table, 5, c.id), c.text) << Where(c.table, c.id) << " value " << c.value;
    }
}

namespace {

// An office or a court rank with the words and lists its holders are kept in.
struct Holders {
    uint32_t table;
    uint16_t forceWord;
    uint16_t forceList;
    uint16_t otherForceList;  // the list of the other kind, which must stay as it is
    // Offset, in the office or court rank, of the index of the general who holds it.
    uint16_t generalWord;
    // Identifier of the field in the general's record that points back to what he holds.
    uint32_t generalField;
    // Offset of that same field in the general's record, used to reset it without going through
    // the setter.
    uint16_t generalOffset;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Holders. Without it a failing case would print the parameter as raw bytes.
void PrintTo(const Holders& h, std::ostream* os) { *os << kTables[h.table].name; }

// Offices and court ranks name their holders under the same field identifiers.
constexpr uint32_t kHoldingForce = OF::Force;
constexpr uint32_t kHoldingGeneral = OF::General;
// The tests pass the office identifiers for court ranks as well, so the build has to stop if the
// two ever part.
static_assert(CRF::Force == kHoldingForce && CRF::General == kHoldingGeneral);

// Every test of this class runs once for offices and once for court ranks, with the offsets taken
// from the parameter.
class HolderTest : public CatalogueFieldsTest, public ::testing::WithParamInterface<Holders> {};

}  // namespace

TEST_P(HolderTest, HoldingForceMovesTheRecordBetweenForceLists) {
    const Holders& h = GetParam();
    // The starting state is written by hand: record 3 is held by force 1 and stands in its list,
    // while record 1 has 0xFFFF as its holder and stands in no list.
    StoreI32(Record(h.table, 3) + h.forceWord, 1);
    ForceList(1, h.forceList).PushBack(3);
    StoreU32(Record(h.table, 1) + h.forceWord, 0xFFFF);

    // One call has to do three things: take 3 out of the list of force 1, put it into the list of
    // force 2, and store the new holder.
    EXPECT_EQ(Set(h.table, 3, kHoldingForce, 2), 1);
    EXPECT_EQ(ForceList(1, h.forceList).Values(), Values{});
    EXPECT_EQ(ForceList(2, h.forceList).Values(), Values{3});
    EXPECT_EQ(Get(h.table, 3, kHoldingForce), 2);

    EXPECT_EQ(Set(h.table, 1, kHoldingForce, 2), 1);  // from a holder beyond the forces: only inserted
    // Setting the same holder again must not add a second entry. The list reads 1, 3 although 3
    // was put in first.
    EXPECT_EQ(Set(h.table, 1, kHoldingForce, 2), 1);
    EXPECT_EQ(ForceList(2, h.forceList).Values(), (Values{1, 3}));

    // Giving the record up with -1 takes it out of the list of force 2 and stores all bits set,
    // without adding it to another list.
    EXPECT_EQ(Set(h.table, 3, kHoldingForce, -1), 1);
    EXPECT_EQ(ForceList(2, h.forceList).Values(), Values{1});
    EXPECT_EQ(LoadU32(Record(h.table, 3) + h.forceWord), 0xFFFFFFFFu);

    // Force 65 is the last one accepted, as the call further down shows. The setter refuses 0xFFFF
    // even though a record may already contain it, and a refusal changes neither the holder nor
    // the list.
    for (int32_t refused : {66, -2, 0xFFFF}) EXPECT_EQ(Set(h.table, 1, kHoldingForce, refused), 0) << refused;
    EXPECT_EQ(Get(h.table, 1, kHoldingForce), 2);
    EXPECT_EQ(ForceList(2, h.forceList).Values(), Values{1});

    EXPECT_EQ(Set(h.table, 1, kHoldingForce, 65), 1);
    EXPECT_EQ(ForceList(2, h.forceList).Values(), Values{});
    EXPECT_EQ(ForceList(65, h.forceList).Values(), Values{1});
    // Offices and court ranks have separate lists in each force, so moving a record of one kind
    // must leave the other list empty.
    for (uint32_t force : {1u, 2u, 65u}) EXPECT_TRUE(ForceList(force, h.otherForceList).Empty()) << force;
}

// The general's own field goes through the general's setter.
TEST_P(HolderTest, HoldingGeneralKeepsTheGeneralsFieldInStep) {
    const Holders& h = GetParam();
    // Every general used below starts without a holding, so any other value seen later was put
    // there by the calls under test.
    for (uint32_t g : {7u, 9u, 11u, 2369u, 2599u}) StoreI32(Record(kGeneral, g) + h.generalOffset, -1);
    StoreI32(Record(h.table, 3) + h.generalWord, -1);
    StoreI32(Record(h.table, 4) + h.generalWord, -1);
    // Reads the link from the general's side: the index of the office or court rank he holds, or
    // -1 for none.
    auto field = [&](uint32_t g) { return Get(kGeneral, g, h.generalField); };

    EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, 7), 1);
    EXPECT_EQ(field(7), 3);
    EXPECT_EQ(Get(h.table, 3, kHoldingGeneral), 7);
    EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, 7), 1);  // the same holder again keeps it
    EXPECT_EQ(field(7), 3);

    // Replacing 7 by 9 changes two generals. The field of 7 still says 3, so it is cleared, and
    // the field of 9 becomes 3.
    EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, 9), 1);
    EXPECT_EQ(field(7), -1);
    EXPECT_EQ(field(9), 3);

    // General 9 moves on to record 4: record 3 still names him, and is given away without touching him.
    EXPECT_EQ(Set(h.table, 4, kHoldingGeneral, 9), 1);
    EXPECT_EQ(field(9), 4);
    EXPECT_EQ(Get(h.table, 3, kHoldingGeneral), 9);
    // The former holder is cleared only while his own field names this record. General 9 already
    // points to 4, so he keeps it, and only general 11 receives 3.
    EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, 11), 1);
    EXPECT_EQ(field(9), 4);
    EXPECT_EQ(field(11), 3);

    EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, -1), 1);
    EXPECT_EQ(field(11), -1);
    EXPECT_EQ(LoadU32(Record(h.table, 3) + h.generalWord), 0xFFFFFFFFu);

    // The record has no holder at this point, and it must still read -1 after each refusal. 2600
    // is one past the last general the expansion accepts, which the call with 2599 below confirms.
    for (int32_t refused : {2600, -2, 0xFFFF}) {
        EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, refused), 0) << refused;
        EXPECT_EQ(Get(h.table, 3, kHoldingGeneral), -1) << refused;
    }
    EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, 2599), 1);
    EXPECT_EQ(field(2599), 3);

    // The base version has fewer generals, so 2369 becomes the last one accepted. Refusing 2370
    // leaves the earlier holder 2599 in the record, though he is himself outside the new limit.
    mgr.SetVersion(kChineseBase);
    EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, 2370), 0);
    EXPECT_EQ(Get(h.table, 3, kHoldingGeneral), 2599);
    EXPECT_EQ(Set(h.table, 3, kHoldingGeneral, 2369), 1);  // 2599 is beyond the base edition's generals: left as it is
    EXPECT_EQ(field(2369), 3);
    // The expansion has to be set again before general 2599 is read. His field still says 3
    // although record 3 now names 2369.
    mgr.SetVersion(kJapaneseExpansion);
    EXPECT_EQ(field(2599), 3);
}

TEST_P(HolderTest, HolderRulesTakeOnlyNumbers) {
    const Holders& h = GetParam();
    for (uint32_t id : {kHoldingForce, kHoldingGeneral}) {
        const std::vector<uint8_t> before = Bytes(h.table, 3);
        // The text "2" would be a valid holder if it were read as a number, so the refusal comes
        // from the kind of value and not from its range.
        EXPECT_EQ(Set(h.table, 3, id, std::u16string_view(u"2")), 0) << id;
        EXPECT_EQ(Set(h.table, 3, id, Bytes12{}), 0) << id;
        EXPECT_EQ(Bytes(h.table, 3), before) << id;
    }
}

// The two parameters mirror each other: the force list that is the record's own for offices is the
// one that must stay untouched for court ranks, and the reverse. The table's name becomes the
// ending of the test name.
INSTANTIATE_TEST_SUITE_P(OfficesAndCourtRanks, HolderTest,
                         ::testing::Values(Holders{kOffice, O::kForce, ForceLayout::kOffices,
                                                   ForceLayout::kCourtRanks, O::kGeneral, GeneralField::Office,
                                                   GeneralLayout::kOffice},
                                           Holders{kCourtRank, CR::kForce, ForceLayout::kCourtRanks,
                                                   ForceLayout::kOffices, CR::kGeneral, GeneralField::CourtRank,
                                                   GeneralLayout::kCourtRank}),
                         [](const auto& info) { return std::string(kTables[info.param.table].name); });

namespace {

struct TextField {
    uint32_t table;
    uint32_t id;
    uint16_t offset;
    // Size of the field in bytes, with the terminator included, so the longest text is one byte
    // shorter.
    uint16_t width;
    // The part of the text pool that holds the readable copy of this field, at the same index as
    // the record.
    TextSegment segment;
};

constexpr TextField kTextFields[] = {
    {kCastleType, CTF::Name, CT::kName, CT::kNameBytes, TextSegment::CastleTypeName},
    {kCastleType, CTF::Description, CT::kDescription, CT::kDescriptionBytes, TextSegment::CastleTypeDescription},
    {kOffice, OF::Name, O::kName, O::kNameBytes, TextSegment::OfficeName},
    {kCourtRank, CRF::Name, CR::kName, CR::kNameBytes, TextSegment::CourtRankName},
    {kFacility, FaF::Name, Fa::kName, Fa::kNameBytes, TextSegment::FacilityName},
    {kFacility, FaF::Description, Fa::kDescription, Fa::kDescriptionBytes, TextSegment::FacilityDescription},
    {kTroopType, TTF::Name, TT::kName, TT::kNameBytes, TextSegment::TroopTypeName},
    {kTroopType, TTF::Description, TT::kDescription, TT::kDescriptionBytes, TextSegment::TroopTypeDescription},
    {kTactic, TaF::Name, Ta::kName, Ta::kNameBytes, TextSegment::TacticName},
    {kTactic, TaF::Description, Ta::kDescription, Ta::kDescriptionBytes, TextSegment::TacticDescription},
    {kTechnology, TeF::Name, Te::kName, Te::kNameBytes, TextSegment::TechnologyName},
    {kTechnology, TeF::Description, Te::kDescription, Te::kDescriptionBytes, TextSegment::TechnologyDescription},
    {kOtherForce, OFoF::Name, OFo::kName, OFo::kNameBytes, TextSegment::OtherForceName},
    {kOtherForce, OFoF::Description, OFo::kDescription, OFo::kDescriptionBytes, TextSegment::OtherForceDescription},
    {kCulture, CuF::Name, Cu::kName, Cu::kNameBytes, TextSegment::CultureName},
    {kCulture, CuF::Description, Cu::kDescription, Cu::kDescriptionBytes, TextSegment::CultureDescription},
};

// n characters of a name in ASCII (one byte each) or in kanji (two bytes each in both game encodings).
std::u16string Ascii(size_t n) {
    std::u16string s;
    // Runs through the alphabet and begins again after z, so 28 characters end in "ab". With
    // changing letters, text cut or moved by a few bytes does not look the same.
    for (size_t i = 0; i < n; ++i) s += static_cast<char16_t>(u'a' + i % 26);
    return s;
}
std::u16string Kanji(size_t n) {
    // Both game encodings must be able to write these characters in two bytes each, or the byte
    // counts in the test below no longer hold. They repeat after the sixth.
    constexpr std::u16string_view kChars = u"山田川本中大";
    std::u16string s;
    for (size_t i = 0; i < n; ++i) s += kChars[i % kChars.size()];
    return s;
}

class CatalogueTextTest : public CatalogueFieldsTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        // The code tables are looked for beside the test program, and the directory has to be
        // known before the first text is encoded. The version then decides the game language.
        textenc::CodeTableSet::Shared().SetTableDirectory(platform::ExecutableDirectory());
        mgr.SetVersion(GetParam());
    }

    std::u16string PoolSlot(TextSegment segment, uint32_t index) { return mgr.Pool().Slot(segment, index); }
};

}  // namespace

// A text that fits is stored in the record and in the pool. One that is a byte too long still gets
// the answer 1, but the record stays as it was and the pool shows the last text that fitted.
TEST_P(CatalogueTextTest, TextsAtTheByteLimitAndOneByteOver) {
    constexpr uint32_t kIndex = 4;
    for (const TextField& f : kTextFields) {
        const std::string where = Where(f.table, f.id) + " language " + std::to_string(mgr.GameLanguage());
        const size_t room = f.width - 1u;  // bytes of text beside the terminator
        struct Step {
            std::u16string text;
            size_t bytes;  // encoded, without the terminator
        };
        // The kanji rows count on an even room, meaning an odd field width. With a width of 13 the
        // room is 12, so six kanji fill it exactly and one more letter makes 13 bytes. In a room
        // of 11, five kanji would take 10 bytes and the stated count would be wrong.
        const Step steps[] = {
            {Ascii(room), room}, {Ascii(room + 1), room + 1}, {Kanji(room / 2), room},
            {Kanji(room / 2) + u"A", room + 1}, {u"Z", 1},
        };
        // Carries the last text that fitted from step to step, since that is what must still be
        // shown after a text that is too long.
        std::u16string shown;
        for (const Step& s : steps) {
            const std::string step = where + " text of " + std::to_string(s.bytes) + " bytes";
            std::vector<uint8_t> expected = Bytes(f.table, kIndex);
            // Puts a wrong text into the pool before each call. Even when the new text is too
            // long, the call has to bring the slot back in line with the record.
            mgr.Pool().SetSlot(f.segment, kIndex, u"stale");
            EXPECT_EQ(Set(f.table, kIndex, f.id, std::u16string_view(s.text)), 1) << step;
            const std::vector<uint8_t> after = Bytes(f.table, kIndex);
            if (s.bytes <= room) {
                shown = s.text;
                const auto field = after.begin() + f.offset;
                // The first zero byte marks the end of the text, so its distance from the start of
                // the field must equal the encoded length.
                EXPECT_EQ(std::find(field, field + f.width, 0) - field, static_cast<ptrdiff_t>(s.bytes)) << step;
                // Takes over only the text and its terminator, so everything behind them must be
                // unchanged. After the short "Z" just two bytes may differ, and the rest of the
                // longer text before it stays in the field.
                std::copy(field, field + s.bytes + 1, expected.begin() + f.offset);
            }
            EXPECT_EQ(after, expected) << step;
            EXPECT_EQ(PoolSlot(f.segment, kIndex), shown) << step;
            EXPECT_EQ(Text(f.table, kIndex, f.id), shown) << step;
        }
        // A text field refuses a number outright with 0, unlike a text that is too long.
        EXPECT_EQ(Set(f.table, kIndex, f.id, 5), 0) << where;
    }
}

// Two versions cover the Japanese and the Chinese encoding. The byte limits are the same for both,
// because the field widths come from the layouts.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CatalogueTextTest, ::testing::Values(kJapaneseExpansion, kChineseExpansion));
