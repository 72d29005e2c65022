/*
 * Tests writing scenarios on two levels. The stream tests call WriteTableStream, mostly through
 * TableStream, and check tag positions, counts and packed bytes for both editions. The
 * ScenarioSave tests run SaveScenario on real files in a temporary folder: they unpack or load the
 * result, and check that a refused or failed save leaves the earlier file as it was. Layout
 * positions are found by searching for tag values, which works only while the fields before them
 * are zero.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstring>
#include <string>

#include "ScenarioTestSupport.h"
#include "database/ByteAccess.h"
#include "datafiles/LwStreamDecoder.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "datafiles/ZorvLwBinding.h"

namespace {

using namespace scenariotest;
using namespace tavrin;
using namespace tavrin::scenario;
namespace fs = std::filesystem;

constexpr uint32_t kJapanese = 2;

uint8_t* Rec(CGameDataMgr& mgr, uint32_t table, uint32_t index) { return mgr.Database().Record(table, index); }

// A scenario with names, marked fields and lists (the random round trip covers the rest).
std::unique_ptr<CGameDataMgr> SampleScenario(uint32_t kind) {
    // The numbers in the names repeat with periods 97 and 89, so general 5 is Family5 Given5, the
    // full name that the read-back test expects.
    auto mgr = NewScenario(kind);
    GameDatabase& db = mgr->Database();
    PutText(Rec(*mgr, kGlobalInfo, 0) + 4, 23, "Sample");
    for (uint32_t i = 0; i < 2600; ++i) {
        uint8_t* general = Rec(*mgr, kGeneral, i);
        PutText(general + 4, 11, "Family" + std::to_string(i % 97));
        PutText(general + 15, 11, "Given" + std::to_string(i % 89));
        SetWord(general + 388, i);
        db.ListAt(general + 288)->PushBack(i % 453);
    }
    for (uint32_t i = 0; i < 32; ++i) PutText(Rec(*mgr, kCulture, i) + 4, 9, "Culture" + std::to_string(i % 10));
    return mgr;
}

// The table stream inside a saved file.
Bytes PayloadOf(const Bytes& file) {
    // The word after the magic is the unpacked size and the next one the stored size. The decoder
    // also needs the literal table, which lies in the file apart from the payload.
    const uint32_t size = Word(file.data() + kContainerOffset + 4);
    const uint32_t stored = Word(file.data() + kContainerOffset + 8);
    EXPECT_NE(size, stored) << "the writer always compresses";
    EXPECT_EQ(file.size(), kPayloadOffset + stored);
    Bytes payload(size);
    EXPECT_TRUE(DecodeLwStream(file.data() + kPayloadOffset, stored, file.data() + kLiteralTableOffset, payload.data(), size));
    return payload;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder, while
// the binding is one shared instance.
class ScenarioSave : public ::testing::Test {
protected:
    const ZorvLwBinding& Binding() { return ZorvLwBinding::Instance(); }
    TempFolder folder_;
};

TEST_F(ScenarioSave, WritesAFileThatReadsBackToTheSameTables) {
    for (uint32_t kind : {kBaseKind, kExpansionKind}) {
        SCOPED_TRACE(kind);
        auto mgr = SampleScenario(kind);
        const fs::path file = folder_ / "sceda01.tvd";
        // The file kind is a separate number from the database's kind word: 2 goes with word 32
        // here and 3 with word 50.
        ASSERT_EQ(SaveScenario(*mgr, file, kind == kBaseKind ? 2 : 3, kJapanese), 1);

        const Bytes bytes = ReadFile(file);
        EXPECT_EQ(Word(bytes.data()), kind);
        EXPECT_EQ(std::memcmp(bytes.data() + kHeaderOffset, mgr->Database().Member(DbMember::ScenarioHeader), kHeaderSize), 0);
        EXPECT_EQ(Word(bytes.data() + kContainerOffset), kLwMagic);
        const Bytes payload = PayloadOf(bytes);
        EXPECT_EQ(payload, TableStream(*mgr));

        auto loaded = std::make_unique<CGameDataMgr>();
        ASSERT_EQ(LoadScenario(*loaded, file, kJapanese), kind == kBaseKind ? kBaseScenario : kExpansionScenario);
        EXPECT_EQ(std::u16string(loaded->Pool().Slot(TextSegment::GeneralFullName, 5)), u"Family5Given5");
        EXPECT_EQ(std::u16string(loaded->Pool().Slot(TextSegment::ScenarioName, 0)), u"Sample");

        // The second save starts from the loaded database, so whatever loading lost or altered in
        // the tables would show up in its payload. Payloads are compared instead of whole files.
        const fs::path again = folder_ / "sceda02.tvd";
        ASSERT_EQ(SaveScenario(*loaded, again, kind == kBaseKind ? 2 : 3, kJapanese), 1);
        EXPECT_EQ(PayloadOf(ReadFile(again)), payload) << "a re-write gives the same payload";
    }
}

// Positions in a stream of a database whose fields are all zero.
struct StreamLayout {
    size_t tag25;
    size_t tag26;
    size_t tag27;
};

// Each search starts at the previous tag, so an equal word earlier in the stream is not taken.
// Data behind tag 27 cannot disturb the result, because the first match ends the search.
StreamLayout LayoutOf(const Bytes& stream) {
    const size_t tag25 = FindWord(stream, 25);
    const size_t tag26 = FindWord(stream, 26, tag25);
    return {tag25, tag26, FindWord(stream, 27, tag26)};
}

TEST(ScenarioStreamLayout, BaseStreamsCarryBaseCountsAndNoCultures) {
    auto mgr = NewScenario(kBaseKind);
    const Bytes stream = TableStream(*mgr);
    const StreamLayout at = LayoutOf(stream);
    EXPECT_EQ(Word(stream.data()), kBaseKind);
    EXPECT_NE(FindWord(stream, 2370), std::string::npos);
    EXPECT_EQ(Word(stream.data() + at.tag25 + 4), 700u);
    // The tag and the count take 4 bytes each, then come 700 * 224 = 156800 bytes of records, so
    // tag 26 lies 156808 bytes after tag 25.
    EXPECT_EQ(at.tag26, at.tag25 + 8 + 700 * 224) << "224-byte records";
    EXPECT_EQ(at.tag27, at.tag26 + 4 + 112);
    // In this edition the word after tag 27 is already tile data, zero here, where an expansion
    // stream has its count of 32 cultures.
    EXPECT_EQ(Word(stream.data() + at.tag27 + 4), 0u) << "tile 0 follows tag 27 directly";
    EXPECT_EQ(Word(stream.data() + stream.size() - 4), 35u) << "the stream ends with tag 35";
}

TEST(ScenarioStreamLayout, ExpansionStreamsCarryCulturesAndInnerTags) {
    auto mgr = NewScenario(kExpansionKind);
    const Bytes stream = TableStream(*mgr);
    const StreamLayout at = LayoutOf(stream);
    EXPECT_EQ(at.tag26, at.tag25 + 8 + 700 * 225) << "225-byte records";
    EXPECT_EQ(at.tag27, at.tag26 + 4 + 76);
    EXPECT_EQ(Word(stream.data() + at.tag27 + 4), 32u);
    // A culture takes 9 + 19 + 41 + 16 + 2 + 4 = 91 bytes, so 32 of them take 2912. With the tag
    // and the count, tag 37 lies 2920 bytes after tag 27.
    const size_t tag37 = at.tag27 + 8 + 32 * (9 + 19 + 41 + 16 + 2 + 4);
    EXPECT_EQ(Word(stream.data() + tag37), 37u);
    EXPECT_EQ(Word(stream.data() + stream.size() - 4), 36u);
    // Counted from the end: 4 bytes for tag 36, 58246 bytes of data before it, and 4 more to reach
    // the start of tag 35.
    EXPECT_EQ(Word(stream.data() + stream.size() - 8 - 58246), 35u);
}

TEST(ScenarioStreamLayout, PacksTheTileFlagsIntoOneByte) {
    auto mgr = NewScenario(kBaseKind);
    const uint8_t flags[7] = {1, 0, 0, 0, 0, 0, 1};
    std::memcpy(Rec(*mgr, kMapTile, 0) + 17, flags, 7);
    const Bytes stream = TableStream(*mgr);
    // Tile 0 starts 4 bytes after tag 27 and its flag byte is at offset 7. The two set flags take
    // bits 0 and 6: 0x01 + 0x40 = 0x41.
    EXPECT_EQ(stream[LayoutOf(stream).tag27 + 4 + 7], 0x41);
}

TEST(ScenarioStreamLayout, BaseFilesSetTheFacilityWordItDoesNotCarry) {
    auto mgr = NewScenario(kBaseKind);
    for (uint32_t i = 0; i < 59; ++i) SetWord(Rec(*mgr, kFacility, i) + 144, 7);
    // Called for its effect on the database, not for its result: writing a base stream stores
    // 0xFFFF in the word of the records it writes. Those are 0 to 50, so record 51 keeps its 7.
    TableStream(*mgr);
    EXPECT_EQ(Word(Rec(*mgr, kFacility, 50) + 144), 0xFFFFu);
    EXPECT_EQ(Word(Rec(*mgr, kFacility, 51) + 144), 7u) << "records past the base count are not written";
}

TEST(ScenarioStreamLayout, ATileRunOutsideThePoolCannotBeWritten) {
    auto mgr = NewScenario(kBaseKind);
    // Entry 1 ends the run of tile 0, which now spans 0 to 5 although nothing was put into the
    // pool.
    SetWord(mgr->Database().Member(DbMember::TileListIndex) + 4, 5);
    Bytes stream;
    // Calls the writer directly, because TableStream would count the expected refusal as a test
    // failure.
    EXPECT_FALSE(WriteTableStream(*mgr, stream));
}

TEST_F(ScenarioSave, RefusesWhatItCannotWriteAndLeavesTheFile) {
    const fs::path file = folder_ / "sceda01.tvd";
    const Bytes old = {1, 2, 3, 4, 5};
    WriteFile(file, old);
    const ZorvLwBinding unbound{ZorvLwModule{}};
    auto scenario = NewScenario(kExpansionKind);
    auto noEdition = NewScenario(0);
    struct Case {
        const char* name;
        CGameDataMgr* mgr;
        uint32_t fileKind;
        const ZorvLwBinding* binding;
    };
    // File kind 32 is the kind word of a base database, so this case makes sure the two numbers
    // cannot be swapped. The last two cases use an accepted file kind and differ only in the
    // binding or the database.
    const Case cases[] = {
        {"file kind 0", scenario.get(), 0, &Binding()},     {"file kind 1", scenario.get(), 1, &Binding()},
        {"file kind 4", scenario.get(), 4, &Binding()},     {"file kind 5", scenario.get(), 5, &Binding()},
        {"file kind 6", scenario.get(), 6, &Binding()},     {"file kind 32", scenario.get(), 32, &Binding()},
        {"no library", scenario.get(), 3, &unbound},        {"no scenario edition", noEdition.get(), 2, &Binding()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveScenario(*c.mgr, file, c.fileKind, kJapanese, *c.binding), 0);
        EXPECT_EQ(ReadFile(file), old);
        // The same save to an unused name shows that a refusal does not create a file either.
        EXPECT_EQ(SaveScenario(*c.mgr, folder_ / "new.tvd", c.fileKind, kJapanese, *c.binding), 0);
        EXPECT_FALSE(fs::exists(folder_ / "new.tvd"));
    }
}

TEST_F(ScenarioSave, MakesAReadOnlyTargetWritable) {
    const fs::path file = folder_ / "sceda01.tvd";
    WriteFile(file, {1, 2, 3});
    // Leaves no write permission for anyone, so the save has to add the owner's before it can
    // succeed.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    auto mgr = NewScenario(kBaseKind);
    ASSERT_EQ(SaveScenario(*mgr, file, 2, kJapanese), 1);
    EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_NE(fs::status(file).permissions() & fs::perms::group_read, fs::perms::none) << "other permissions kept";
    CGameDataMgr loaded;
    EXPECT_EQ(LoadScenario(loaded, file, kJapanese), kBaseScenario);
}

TEST_F(ScenarioSave, WritesThroughASymbolicLink) {
    const fs::path file = folder_ / "real.tvd";
    WriteFile(file, {1, 2, 3});
    // The error code form does not throw, so a system that cannot create links skips the test
    // instead of failing it.
    std::error_code error;
    fs::create_symlink(file, folder_ / "sceda01.tvd", error);
    if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
    auto mgr = NewScenario(kBaseKind);
    ASSERT_EQ(SaveScenario(*mgr, folder_ / "sceda01.tvd", 2, kJapanese), 1);
    EXPECT_TRUE(fs::is_symlink(folder_ / "sceda01.tvd"));
    CGameDataMgr loaded;
    // Loads through the real path: the link must still be a link, and the new contents must be in
    // the file it points to.
    EXPECT_EQ(LoadScenario(loaded, file, kJapanese), kBaseScenario);
}

// Writes the first bytes it is given, then fails, as a full disk would.
size_t g_bytesBeforeFailure = 0;
// The budget is shared by successive calls. With 2 bytes left, a 4-byte write puts 2 bytes in the
// temporary file, returns false and leaves 0, so later writes that are not empty fail too.
bool FailingWriter(TempFile& temp, std::span<const uint8_t> bytes) {
    const size_t n = std::min(bytes.size(), g_bytesBeforeFailure);
    g_bytesBeforeFailure -= n;
    return WriteToTemp(temp, bytes.first(n)) && n == bytes.size();
}

TEST_F(ScenarioSave, AFailedWriteLeavesThePreviousFile) {
    const fs::path file = folder_ / "sceda01.tvd";
    auto previous = SampleScenario(kBaseKind);
    ASSERT_EQ(SaveScenario(*previous, file, 3, kJapanese), 1);
    const Bytes old = ReadFile(file);
    auto mgr = NewScenario(kExpansionKind);
    for (size_t failAfter : {size_t{0}, size_t{2}, size_t{700}, size_t{5000}}) {
        SCOPED_TRACE(failAfter);
        // Set again for each case, since FailingWriter uses the budget up.
        g_bytesBeforeFailure = failAfter;
        EXPECT_EQ(SaveScenario(*mgr, file, 3, kJapanese, Binding(), FailingWriter), 0);
        EXPECT_EQ(ReadFile(file), old);
        EXPECT_EQ(folder_.Files(), std::vector<std::string>{"sceda01.tvd"}) << "no temporary file is left";
    }
}

TEST_F(ScenarioSave, AFolderThatCannotBeWrittenLeavesThePreviousFile) {
#ifdef _WIN32
    GTEST_SKIP() << "folder permissions are POSIX modes";
#else
    // Permission bits do not stop the superuser, so the save would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any folder";
#endif
    const fs::path file = folder_ / "sceda01.tvd";
    WriteFile(file, {9, 8, 7});
    // Read and search permission still let the old file be opened, but no entry can be created in
    // the folder.
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto mgr = NewScenario(kBaseKind);
    EXPECT_EQ(SaveScenario(*mgr, file, 2, kJapanese), 0);
    // Restored before the last check, so that the folder can be emptied and removed afterwards.
    // The check before it does not end the test when it fails, so this line is still reached.
    fs::permissions(folder_.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(file), (Bytes{9, 8, 7}));
}

}  // namespace
