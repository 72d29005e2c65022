/*
 * Tests the sample generator and, in its last part, the checker the other tests lean on. The
 * fixture generates a new sample before each parameterised test, which then compares it with the
 * generator's own record of what is in use, with samples generated again from equal or changed
 * options, and with the checker's answer. The checker tests work the other way round: they plant
 * one fault in a consistent sample and expect a matching line. The code table directory is set
 * before any sample is generated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SampleChecks.h"
#include "database/ContainerLayouts.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "samplegen/SampleScenario.h"
#include "textenc/CodeTableSet.h"
#include "platform/DataPaths.h"

using namespace tavrin;

namespace {

using Ba = BaseLayout;
using Bu = BuildingLayout;
using Co = CorpsLayout;
using Di = DistrictLayout;
using Fo = ForceLayout;
using Ge = GeneralLayout;
using GI = GlobalInfoLayout;
using It = ItemLayout;
using O = OfficeLayout;
using Ti = MapTileLayout;

struct SampleCase {
    const char* name;
    bool expansion;
    uint32_t language;
    uint64_t seed;
};

// Every pairing of edition and language appears once, each with its own seed, so the four cases
// are built from different random input.
constexpr SampleCase kCases[] = {
    {"BaseChinese", false, kLanguageChinese, 11},
    {"BaseJapanese", false, kLanguageJapanese, 12},
    {"ExpansionChinese", true, kLanguageChinese, 13},
    {"ExpansionJapanese", true, kLanguageJapanese, 14},
};

void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }

// The directory belongs to a shared object. Tests outside the SampleScenarioTest fixture call this
// themselves, because they may run alone under a filter, without that fixture's suite setup.
void UseBuiltCodeTables() { textenc::CodeTableSet::Shared().SetTableDirectory(platform::ExecutableDirectory()); }

// Joins the problems for a failure message, stopping after `most` lines: of 45 problems the first
// 30 are shown.
std::string Lines(const std::vector<std::string>& problems, size_t most = 30) {
    std::string text;
    for (size_t i = 0; i < problems.size() && i < most; ++i) text += problems[i] + "\n";
    return text;
}

class SampleScenarioTest : public ::testing::TestWithParam<SampleCase> {
protected:
    static void SetUpTestSuite() { UseBuiltCodeTables(); }

    // A failed assertion here is fatal, and GoogleTest then skips the test body, so no test works
    // on a half-made sample.
    void SetUp() override {
        result_ = GenerateSampleScenario(mgr_, Options());
        ASSERT_EQ(result_.status, SampleStatus::Generated);
    }

    SampleOptions Options() const { return {GetParam().expansion, GetParam().language, GetParam().seed}; }

    // Counts within the manager's own record count, so records past the edition's count are not
    // considered.
    uint32_t InUseCount(uint32_t table) const {
        uint32_t n = 0;
        for (uint32_t i = 0; i < mgr_.RecordCount(table); ++i) n += mgr_.IsRecordValid(table, i) ? 1 : 0;
        return n;
    }

    // GoogleTest builds a new fixture object for each test, so whatever one test does to this
    // manager cannot reach the next.
    CGameDataMgr mgr_;
    SampleResult result_;
};

}  // namespace

TEST_P(SampleScenarioTest, SetsTheRepresentativeVersionOfEditionAndLanguage) {
    EXPECT_EQ(mgr_.VersionIndex(), RepresentativeFileVersion(GetParam().expansion, GetParam().language));
    EXPECT_EQ(mgr_.GameLanguage(), GetParam().language);
    EXPECT_EQ(mgr_.EditionIsExpansion(), GetParam().expansion);
}

TEST_P(SampleScenarioTest, EveryCrossReferenceHolds) {
    const std::vector<std::string> problems = samplecheck::CheckScenario(mgr_);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first:\n" << Lines(problems);
}

TEST_P(SampleScenarioTest, RecordsAreInUseExactlyAsGenerated) {
    for (uint32_t table = 0; table < kTableCount; ++table) {
        // The sizes are asserted first because the loop indexes the generator's vector up to the
        // manager's record count; a shorter vector would be read past its end.
        ASSERT_EQ(result_.inUse[table].size(), mgr_.RecordCount(table)) << kTables[table].name;
        for (uint32_t i = 0; i < mgr_.RecordCount(table); ++i) {
            ASSERT_EQ(mgr_.IsRecordValid(table, i), result_.inUse[table][i]) << kTables[table].name << " record " << i;
        }
    }
}

// Most limits are ranges, since the numbers may shift with the seed; only the base table must have
// an exact count, 264 in both editions.
TEST_P(SampleScenarioTest, IsAModestWorldWithRecordsInAndOutOfUse) {
    EXPECT_GE(InUseCount(kForce), 10u);
    EXPECT_LE(InUseCount(kForce), 20u);
    EXPECT_GE(InUseCount(kCorps), 30u);
    EXPECT_LE(InUseCount(kCorps), 60u);
    EXPECT_EQ(InUseCount(kBase), 264u);
    EXPECT_GE(InUseCount(kBuilding), 300u);
    EXPECT_LE(InUseCount(kBuilding), 2000u);
    uint32_t serving = 0;
    // A general counts as serving when its field 31 reads 7.
    for (uint32_t g = 0; g < mgr_.RecordCount(kGeneral); ++g) serving += mgr_.GetFieldValue(kGeneral, g, 31) == 7 ? 1 : 0;
    EXPECT_GE(serving, 100u);
    EXPECT_LE(serving, 700u);
    EXPECT_GT(mgr_.Database().TileListPool()->Values().size(), 0u);
    // These tables need at least one record in use and one out of use, so that a sample exercises
    // both states. A completely filled table fails the second check.
    for (const uint32_t table : {kForce, kCorps, kDistrict, kRename, kItem, kCastleType, kOffice, kCourtRank, kTactic,
                                 kBuilding, kOtherForce}) {
        EXPECT_GT(InUseCount(table), 0u) << kTables[table].name;
        EXPECT_LT(InUseCount(table), mgr_.RecordCount(table)) << kTables[table].name;
    }
}

TEST_P(SampleScenarioTest, SameOptionsGiveTheSameBytes) {
    CGameDataMgr again;
    ASSERT_EQ(GenerateSampleScenario(again, Options()).status, SampleStatus::Generated);
    // The compressed-data header is compared too, since the argument that would leave it out keeps
    // its default.
    EXPECT_EQ(samplecheck::FirstDifference(mgr_, again), "");
}

// The manager first holds a sample with another seed and the opposite edition. For the case with
// seed 11 that is an expansion sample with seed 111, followed by the base sample with seed 11.
// Anything left over from the first would show up as a difference.
TEST_P(SampleScenarioTest, AManagerThatHeldAnotherSampleGetsTheSameBytes) {
    CGameDataMgr reused;
    SampleOptions other = Options();
    other.seed += 100;
    other.expansion = !other.expansion;
    ASSERT_EQ(GenerateSampleScenario(reused, other).status, SampleStatus::Generated);
    ASSERT_EQ(GenerateSampleScenario(reused, Options()).status, SampleStatus::Generated);
    EXPECT_EQ(samplecheck::FirstDifference(mgr_, reused), "");
}

// Only the seed changes, so edition and language cannot account for the difference. The first
// general's name is compared separately, because a difference somewhere in the bytes would not
// prove that the names vary as well.
TEST_P(SampleScenarioTest, AnotherSeedGivesAnotherScenario) {
    CGameDataMgr other;
    SampleOptions options = Options();
    options.seed += 1;
    ASSERT_EQ(GenerateSampleScenario(other, options).status, SampleStatus::Generated);
    EXPECT_NE(samplecheck::FirstDifference(mgr_, other), "");
    EXPECT_NE(std::u16string(mgr_.Pool().Slot(TextSegment::GeneralFullName, 0)),
              std::u16string(other.Pool().Slot(TextSegment::GeneralFullName, 0)));
}

TEST_P(SampleScenarioTest, EveryColumnOfEveryPageHasAText) {
    for (uint32_t page = 0; page < kTableCount; ++page) {
        for (uint32_t i = 0; i < mgr_.RecordCount(page); ++i) {
            // The arena is emptied once per record, before its columns are read. Each text is
            // checked straight after it is fetched, so none is looked at after a later reset.
            mgr_.Arena().Reset();
            for (uint32_t column = 0; column < ColumnCount(page); ++column) {
                const char16_t* text = nullptr;
                mgr_.GetFieldText(page, i, column, nullptr, text);
                ASSERT_NE(text, nullptr) << kTables[page].name << " record " << i << " column " << column;
            }
        }
    }
}

// A base-edition sample leaves what a base-edition file does not carry as a fresh database has it.
TEST_P(SampleScenarioTest, LeavesRecordsPastTheEditionsCountsUntouched) {
    for (const uint32_t table : {kGeneral, kRename, kItem, kFacility, kTroopType, kCulture}) {
        // Marks the bytes that belong to container slots, four for each slot: a slot at offset 8
        // exempts bytes 8 to 11. These may be non-zero in an untouched record, while every other
        // byte must be zero.
        std::vector<bool> handle(kTables[table].imageRecordSize, false);
        for (const ContainerSlotDesc& slot : TableContainerSlots(table)) {
            for (uint32_t k = 0; k < 4; ++k) handle[slot.offset + k] = true;
        }
        // Starts at the first record beyond the edition's count. Where that count already equals
        // the expansion count, there is nothing to check and the loop does not run.
        for (uint32_t i = mgr_.RecordCount(table); i < kTables[table].expansionCount; ++i) {
            const uint8_t* record = mgr_.Database().Record(table, i);
            for (uint32_t k = 0; k < kTables[table].imageRecordSize; ++k) {
                ASSERT_TRUE(handle[k] || record[k] == 0) << kTables[table].name << " record " << i << " byte " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, SampleScenarioTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(SampleScenario, RefusesAnUnknownLanguageAndLeavesTheManagerAlone) {
    UseBuiltCodeTables();
    // Zero and three are both refused. The version must stay unset and the manager must equal a
    // fresh one, so a refusal may not leave partial data behind.
    for (const uint32_t language : {0u, 3u}) {
        CGameDataMgr mgr;
        CGameDataMgr fresh;
        EXPECT_EQ(GenerateSampleScenario(mgr, {true, language, 1}).status, SampleStatus::UnknownLanguage) << language;
        EXPECT_EQ(mgr.VersionIndex(), kNoVersion);
        EXPECT_EQ(samplecheck::FirstDifference(mgr, fresh), "") << language;
    }
}

TEST(SampleScenario, BothLanguagesTellTheSameWorldInTheirOwnEncoding) {
    UseBuiltCodeTables();
    CGameDataMgr chinese;
    CGameDataMgr japanese;
    ASSERT_EQ(GenerateSampleScenario(chinese, {true, kLanguageChinese, 5}).status, SampleStatus::Generated);
    ASSERT_EQ(GenerateSampleScenario(japanese, {true, kLanguageJapanese, 5}).status, SampleStatus::Generated);
    // The seed is the same, so the decoded text pools must agree unit for unit across the
    // languages. The name bytes in the global info record, however, are stored in each language's
    // encoding and must differ.
    EXPECT_TRUE(std::equal(chinese.Pool().Data(), chinese.Pool().Data() + kTextPoolUnits, japanese.Pool().Data()));
    // An empty scenario name would make the comparison of encoded bytes below meaningless, so the
    // name must have at least one character.
    EXPECT_NE(chinese.Pool().Slot(TextSegment::ScenarioName, 0)[0], u'\0');
    const uint8_t* name = chinese.GetRecord(kGlobalInfo, 0) + GI::kName;
    EXPECT_FALSE(std::equal(name, name + 23, japanese.GetRecord(kGlobalInfo, 0) + GI::kName));
}

// The checker itself: each fault planted in a good sample is reported.
namespace {

using Mutation = std::function<void(CGameDataMgr&)>;

// `plant` damages a consistent sample, and `reported` is a fragment of the line the checker should
// then give. A fragment is enough, so the record numbers in the message need not be known.
struct Fault {
    const char* name;
    Mutation plant;
    const char* reported;
};

// The offset counts bytes from the start of the record, and the value is read as 32 bits. A
// reference to nothing therefore compares equal to 0xFFFF, not to 0xFFFFFFFF.
uint32_t Word(CGameDataMgr& mgr, uint32_t table, uint32_t i, uint16_t offset) {
    return LoadU32(mgr.GetRecord(table, i) + offset);
}
void SetWord(CGameDataMgr& mgr, uint32_t table, uint32_t i, uint16_t offset, uint32_t v) {
    StoreU32(mgr.GetRecord(table, i) + offset, v);
}
// The result is dereferenced at once, so the offset must be that of a list slot in the given
// table. The reference lets callers change the list in place.
IndexList& List(CGameDataMgr& mgr, uint32_t table, uint32_t i, uint16_t offset) {
    return *mgr.Database().ListAt(mgr.GetRecord(table, i) + offset);
}
// The first record of a table for which the test holds.
uint32_t First(CGameDataMgr& mgr, uint32_t table, const std::function<bool(uint32_t)>& test) {
    for (uint32_t i = 0; i < mgr.RecordCount(table); ++i) {
        if (test(i)) return i;
    }
    // This failure is not fatal: the caller carries on with record 0, but the test is already
    // marked as failed.
    ADD_FAILURE() << "no such record in " << kTables[table].name;
    return 0;
}
uint32_t FirstForce(CGameDataMgr& mgr) { return First(mgr, kForce, [&](uint32_t f) { return mgr.IsRecordValid(kForce, f); }); }
uint32_t FirstBuilding(CGameDataMgr& mgr) {
    return First(mgr, kBuilding, [&](uint32_t n) { return mgr.IsRecordValid(kBuilding, n); });
}

// Each mutation searches for a suitable record instead of naming a fixed one, because which
// records are in use depends on the generated world. Most break one side of a relation and leave
// the other side as it was, which is what the checker has to notice.
const Fault kFaults[] = {
    {"CorpsMissingFromItsForce",
     [](CGameDataMgr& m) {
         const uint32_t f = FirstForce(m);
         // RemoveFirst takes a value, not a position. The corps record itself is left alone.
         List(m, kForce, f, Fo::kCorpsList).RemoveFirst(List(m, kForce, f, Fo::kCorpsList).Values().front());
     },
     "corps list of force"},
    {"CastleLordOfAnotherCorps",
     [](CGameDataMgr& m) {
         const uint32_t b = First(m, kBase, [&](uint32_t i) { return Word(m, kBase, i, Ba::kLord) != 0xFFFF; });
         // A general whose corps is 0xFFFF belongs to none, so it cannot belong to the castle's
         // corps either.
         const uint32_t other = First(m, kGeneral, [&](uint32_t g) { return Word(m, kGeneral, g, Ge::kCorps) == 0xFFFF; });
         SetWord(m, kBase, b, Ba::kLord, other);
     },
     "castle lord"},
    {"OneSidedMarriage",
     [](CGameDataMgr& m) {
         const uint32_t g = First(m, kGeneral, [&](uint32_t i) { return Word(m, kGeneral, i, Ge::kSpouse) != 0xFFFF; });
         // Clears the partner's link only. If general 5 is married to 9, then 9 now names nobody
         // while 5 still names 9.
         SetWord(m, kGeneral, Word(m, kGeneral, g, Ge::kSpouse), Ge::kSpouse, 0xFFFF);
     },
     "is not married to it"},
    {"OneSidedAlliance",
     [](CGameDataMgr& m) {
         // The map must not be empty, because its first entry is read below to find the ally.
         const uint32_t f = First(m, kForce, [&](uint32_t i) {
             return m.IsRecordValid(kForce, i) &&
                    !m.Database().SlotAs<IndexMap>(m.GetRecord(kForce, i) + Fo::kAlliances)->Entries().empty();
         });
         IndexMap& map = *m.Database().SlotAs<IndexMap>(m.GetRecord(kForce, f) + Fo::kAlliances);
         const uint16_t other = map.Entries().begin()->first;
         // Alliances are keyed by the other force's index, so erasing f from the ally's map leaves
         // only f's own entry standing.
         m.Database().SlotAs<IndexMap>(m.GetRecord(kForce, other) + Fo::kAlliances)->Erase(static_cast<uint16_t>(f));
     },
     "is one-sided"},
    {"FootprintTileLost",
     [](CGameDataMgr& m) {
         const uint32_t n = FirstBuilding(m);
         // The building still names this tile, but the tile no longer names the building.
         SetWord(m, kMapTile, Word(m, kBuilding, n, Bu::kTile), Ti::kBuilding, 0xFFFF);
     },
     "of its footprint names another building"},
    {"ItemMissingFromItsGeneral",
     [](CGameDataMgr& m) {
         const uint32_t i = First(m, kItem, [&](uint32_t t) { return m.IsRecordValid(kItem, t) && Word(m, kItem, t, It::kGeneral) != 0xFFFF; });
         // The item goes on naming its general, whose list has lost it.
         List(m, kGeneral, Word(m, kItem, i, It::kGeneral), Ge::kItems).RemoveFirst(i);
     },
     "item list of general"},
    {"OfficeHeldByAnotherGeneral",
     [](CGameDataMgr& m) {
         const uint32_t o = First(m, kOffice, [&](uint32_t t) {
             return m.IsRecordValid(kOffice, t) && Word(m, kOffice, t, O::kGeneral) != 0xFFFF;
         });
         // Moves the office to the next general index, 40 becoming 41 for instance, without
         // changing any general's record.
         SetWord(m, kOffice, o, O::kGeneral, Word(m, kOffice, o, O::kGeneral) + 1);
     },
     "does not hold it"},
    {"HeaderNameOutOfStep",
     [](CGameDataMgr& m) { m.Database().Member(DbMember::ScenarioHeader)[ScenarioHeaderLayout::kName] ^= 0x01; },
     "name copy"},
    {"PoolSlotOutOfStep", [](CGameDataMgr& m) { m.Pool().Slot(TextSegment::ForceName, FirstForce(m))[0] = u'?'; },
     "text pool slot differs"},
    {"BuildingMissingFromItsDistrict",
     [](CGameDataMgr& m) {
         const uint32_t n = FirstBuilding(m);
         // A building's district is reached through its tile, so two links are followed to find
         // the list to shorten.
         List(m, kDistrict, Word(m, kMapTile, Word(m, kBuilding, n, Bu::kTile), Ti::kDistrict), Di::kBuildings)
             .RemoveFirst(n);
     },
     "building list differs"},
    {"TileListIndexPastThePool",
     [](CGameDataMgr& m) {
         // The index holds one four-byte word per map tile and a closing word after them. On a map
         // of 3 by 2 tiles the closing word would start at byte 24. Raising it by one makes the
         // index end beyond the pool.
         uint8_t* end = m.Database().Member(DbMember::TileListIndex) + 4 * kMapWidth * kMapHeight;
         StoreU32(end, LoadU32(end) + 1);
     },
     "does not end"},
    {"BuildingWordNotWidened", [](CGameDataMgr& m) { SetWord(m, kBuilding, FirstBuilding(m), Bu::kLp14, 0x10); },
     "no widened byte"},
    {"GeneralOutsideItsCorpsList",
     [](CGameDataMgr& m) {
         const uint32_t c = First(m, kCorps, [&](uint32_t i) { return m.IsRecordValid(kCorps, i); });
         // Takes the last entry's value, so the list must have at least one general.
         List(m, kCorps, c, Co::kCharList).RemoveFirst(List(m, kCorps, c, Co::kCharList).Values().back());
     },
     "general list of corps"},
};

void PrintTo(const Fault& f, std::ostream* out) { *out << f.name; }

class SampleCheckerTest : public ::testing::TestWithParam<Fault> {};

}  // namespace

TEST_P(SampleCheckerTest, ReportsAPlantedFault) {
    UseBuiltCodeTables();
    CGameDataMgr mgr;
    ASSERT_EQ(GenerateSampleScenario(mgr, {true, kLanguageChinese, 3}).status, SampleStatus::Generated);
    // The sample has to be free of problems before the fault is planted; otherwise a matching line
    // could come from the generator and not from the fault.
    ASSERT_TRUE(samplecheck::CheckScenario(mgr).empty());
    GetParam().plant(mgr);
    const std::vector<std::string> problems = samplecheck::CheckScenario(mgr);
    const std::string reported = GetParam().reported;
    // One matching line is enough, since a single fault may upset several relations and bring
    // further lines with it.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&reported](const std::string& p) { return p.find(reported) != std::string::npos; }))
        << "reported instead:\n" << Lines(problems);
}

INSTANTIATE_TEST_SUITE_P(Faults, SampleCheckerTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });
