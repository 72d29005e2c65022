/*
 * Tests reading and writing scenario files on disk, including what is reported when a file is
 * refused. Generated sample data is saved into a temporary folder, then loaded back as it is or
 * after some of its bytes have been spoilt. One helper builds a file by hand that passes the
 * header and container checks and breaks off inside its table stream. With it the last test shows
 * that a refused load leaves database and texts as they were, while the plain reader called
 * directly does change them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/CoreScenarioFiles.h"
#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "samplegen/SampleScenario.h"

namespace {

using namespace tavrin;
namespace fs = std::filesystem;

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. The seed decides
// the data, so two seeds give two sets that can be told apart.
std::unique_ptr<CGameDataMgr> Sample(uint64_t seed) {
    auto mgr = std::make_unique<CGameDataMgr>();
    const SampleResult result = GenerateSampleScenario(*mgr, SampleOptions{true, kLanguageChinese, seed});
    EXPECT_EQ(result.status, SampleStatus::Generated);
    return mgr;
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A scenario file whose table stream is stored as it is, its second block's record count wrong:
// the reader takes the first block and then gives up.
std::vector<uint8_t> DamagedFile(CGameDataMgr& mgr) {
    std::vector<uint8_t> stream;
    EXPECT_TRUE(WriteTableStream(mgr, stream));
    // Edition word, tag 1, 4,304 + 12 bytes, tag 2, then the count.
    constexpr size_t kSecondCount = 4 + 4 + 4304 + 12 + 4;
    // The sum is 4328: edition word at 0, first tag at 4, first block from 8 to 4323, second tag
    // at 4324, then the count.
    StoreU32(stream.data() + kSecondCount, LoadU32(stream.data() + kSecondCount) + 1);

    std::vector<uint8_t> file(scenario::kPayloadOffset + stream.size(), 0);
    StoreU32(file.data(), LoadU32(mgr.Database().Member(DbMember::ScenarioFileKind)));
    std::memcpy(file.data() + scenario::kHeaderOffset, mgr.Database().Member(DbMember::ScenarioHeader),
                scenario::kHeaderSize);
    StoreU32(file.data() + scenario::kContainerOffset, scenario::kLwMagic);
    StoreU32(file.data() + scenario::kContainerOffset + 4, static_cast<uint32_t>(stream.size()));
    // Both length words get the same number because the payload is not compressed.
    StoreU32(file.data() + scenario::kContainerOffset + 8, static_cast<uint32_t>(stream.size()));
    std::memcpy(file.data() + scenario::kPayloadOffset, stream.data(), stream.size());
    return file;
}

// The generals' family names as the text pool holds them.
std::vector<std::u16string> FamilyNames(const CGameDataMgr& mgr) {
    std::vector<std::u16string> names;
    for (uint32_t i = 0; i < kTables[kGeneral].expansionCount; ++i) {
        // A slot without a text becomes an empty string, so positions go on matching record
        // numbers and a text that vanishes shows up as a difference.
        const char16_t* name = mgr.Pool().Slot(TextSegment::GeneralFamilyName, i);
        names.emplace_back(name != nullptr ? name : u"");
    }
    return names;
}

class CoreScenarioFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's folder.
        // Leftovers of an earlier run with the same id are removed before the start.
        folder_ = fs::temp_directory_path() / ("tavrin-app-scenario-test-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

}  // namespace

TEST_F(CoreScenarioFilesTest, ReadsAndWritesScenarios) {
    std::unique_ptr<CGameDataMgr> sample = Sample(1);
    app::CoreScenarioFiles files;
    ASSERT_TRUE(files.SaveScenario(*sample, folder_ / "sceda01.tvd", 3, kLanguageChinese).IsNone());

    CGameDataMgr mgr;
    EXPECT_EQ(files.LoadScenario(mgr, folder_ / "sceda01.tvd", kLanguageChinese).result, scenario::kExpansionScenario);
    // The version is set by hand before a field is read; 8 goes with a Chinese expansion scenario.
    mgr.SetVersion(8);
    const char16_t* loaded = nullptr;
    const char16_t* original = nullptr;
    mgr.GetFieldText(kGeneral, 0, 1, nullptr, loaded);
    sample->GetFieldText(kGeneral, 0, 1, nullptr, original);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::u16string(loaded), std::u16string(original));
    EXPECT_EQ(files.LoadScenario(mgr, folder_ / "missing.tvd", kLanguageChinese).result, scenario::kNotAScenario);
}

// A file that cannot be read answers what is wrong with it.
TEST_F(CoreScenarioFilesTest, UnreadableFilesSayWhy) {
    std::unique_ptr<CGameDataMgr> sample = Sample(1);
    app::CoreScenarioFiles files;
    ASSERT_TRUE(files.SaveScenario(*sample, folder_ / "sceda01.tvd", 3, kLanguageChinese).IsNone());
    std::vector<uint8_t> good;
    {
        std::ifstream in(folder_ / "sceda01.tvd", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
    std::vector<uint8_t> notScenario = good;
    // XOR with 0xFF turns every bit, so the byte is certain to differ. The three copies are spoilt
    // in the kind word, the header and the container in turn.
    notScenario[0] ^= 0xFF;
    std::vector<uint8_t> badMagic = good;
    badMagic[scenario::kHeaderOffset] ^= 0xFF;
    std::vector<uint8_t> badContainer = good;
    badContainer[scenario::kContainerOffset] ^= 0xFF;
    WriteBytes(folder_ / "damaged.tvd", DamagedFile(*sample));
    fs::create_directories(folder_ / "folder.tvd");

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;  // none: the path is prepared above
        FileProblemKind kind;
    };
    // Three ways of being cut short give kTruncated: two bytes do not fill the four-byte kind
    // word, the next file ends ten bytes into the header, and the last lacks the final 100 bytes
    // of the payload.
    const Case cases[] = {
        {"missing.tvd", {}, FileProblemKind::kMissing},
        {"folder.tvd", {}, FileProblemKind::kNotAFile},
        {"damaged.tvd", {}, FileProblemKind::kDamaged},
        {"empty.tvd", std::vector<uint8_t>{}, FileProblemKind::kEmpty},
        {"two-bytes.tvd", cut(2), FileProblemKind::kTruncated},
        {"header-cut.tvd", cut(scenario::kHeaderOffset + 10), FileProblemKind::kTruncated},
        {"payload-cut.tvd", cut(good.size() - 100), FileProblemKind::kTruncated},
        {"other.tvd", notScenario, FileProblemKind::kNotAScenario},
        {"bad-magic.tvd", badMagic, FileProblemKind::kNotAScenario},
        {"bad-container.tvd", badContainer, FileProblemKind::kDamaged},
    };
    for (const Case& c : cases) {
        // An empty file has no bytes in the table either, just like the prepared paths, so it is
        // told by its name. Without that it would never be written and would be reported as
        // missing.
        if (std::string(c.name) == "empty.tvd" || !c.bytes.empty()) WriteBytes(folder_ / c.name, c.bytes);
        CGameDataMgr mgr;
        const ScenarioLoad load = files.LoadScenario(mgr, folder_ / c.name, kLanguageChinese);
        EXPECT_EQ(load.result, scenario::kNotAScenario) << c.name;
        EXPECT_EQ(load.problem.kind, c.kind) << c.name;
    }
}

TEST_F(CoreScenarioFilesTest, UnwritableFilesSayWhy) {
    std::unique_ptr<CGameDataMgr> sample = Sample(1);
    app::CoreScenarioFiles files;
    const FileProblem problem = files.SaveScenario(*sample, folder_ / "no-such-folder" / "sceda01.tvd", 3,
                                                   kLanguageChinese);
    EXPECT_EQ(problem.kind, FileProblemKind::kCannotWrite);
    EXPECT_EQ(problem.system, std::errc::no_such_file_or_directory);
    // The folder exists this time; the kind, 7, is what gets refused.
    EXPECT_EQ(files.SaveScenario(*sample, folder_ / "sceda01.tvd", 7, kLanguageChinese).kind,
              FileProblemKind::kNotAScenario);
}

TEST_F(CoreScenarioFilesTest, RefusedFilesLeaveTheDataAsTheyWere) {
    std::unique_ptr<CGameDataMgr> first = Sample(1);
    // Another seed than the loaded file's: if a refused load let part of this data through, the
    // comparison below would notice.
    std::unique_ptr<CGameDataMgr> second = Sample(2);
    app::CoreScenarioFiles files;
    ASSERT_TRUE(files.SaveScenario(*first, folder_ / "sceda01.tvd", 3, kLanguageChinese).IsNone());
    ASSERT_TRUE(files.SaveScenario(*second, folder_ / "sceda02.tvd", 3, kLanguageChinese).IsNone());
    WriteBytes(folder_ / "damaged.tvd", DamagedFile(*second));

    std::vector<uint8_t> save = DamagedFile(*second);
    save[scenario::kSaveMarkOffset] = 'X';
    WriteBytes(folder_ / "saveda01.tvd", save);

    CGameDataMgr mgr;
    ASSERT_EQ(files.LoadScenario(mgr, folder_ / "sceda01.tvd", kLanguageChinese).result, scenario::kExpansionScenario);
    const std::vector<uint8_t> before(mgr.Database().Bytes(), mgr.Database().Bytes() + kDatabaseBytes);
    const std::vector<std::u16string> namesBefore = FamilyNames(mgr);
    // Guards the comparison of names: two lists of empty strings would be equal and prove nothing.
    ASSERT_FALSE(namesBefore[0].empty());

    EXPECT_EQ(files.LoadScenario(mgr, folder_ / "damaged.tvd", kLanguageChinese).result, scenario::kNotAScenario);
    EXPECT_EQ(files.LoadScenario(mgr, folder_ / "saveda01.tvd", kLanguageChinese).result, scenario::kExpansionSaveFile);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), mgr.Database().Bytes()));
    EXPECT_EQ(FamilyNames(mgr), namesBefore);

    // Read directly, the damaged file would have replaced part of the data.
    EXPECT_EQ(LoadScenario(mgr, folder_ / "damaged.tvd", kLanguageChinese), 6);
    // The counter-check: the damaged file does carry differing data, so the sameness above is owed
    // to CoreScenarioFiles.
    EXPECT_FALSE(std::equal(before.begin(), before.end(), mgr.Database().Bytes()));
}
