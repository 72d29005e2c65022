/*
 * Checks loading and saving of scenarios through FileSource, first on real files and then on a
 * scripted double. The disk tests generate a sample, save it to a temporary folder, spoil copies
 * of its bytes where needed, and load the result into a manager whose state is then compared. The
 * scripted tests replace the disk with ScriptedFiles, whose result, mark and saveProblem must be
 * set before the call they steer. Common to both is the rule that a refused load leaves the
 * manager's data as they were.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "database/ByteAccess.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "datasource/FileSource.h"
#include "datasource/ScenarioFiles.h"
#include "samplegen/SampleScenario.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"

namespace {

using namespace tavrin;
namespace fs = std::filesystem;

// The seed selects the generated data, so two seeds give a test two scenarios it can tell apart.
// EXPECT is used because GoogleTest's ASSERT macros return without a value, which a function that
// returns a pointer does not allow.
std::unique_ptr<CGameDataMgr> Sample(uint64_t seed) {
    auto mgr = std::make_unique<CGameDataMgr>();
    const SampleResult result = GenerateSampleScenario(*mgr, SampleOptions{true, kLanguageChinese, seed});
    EXPECT_EQ(result.status, SampleStatus::Generated);
    return mgr;
}

// Binary mode keeps bytes of value 10 from being expanded on Windows. An empty vector still
// creates the file, or cuts an existing one to zero length.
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
    // The sum comes to 4,328. Adding one to the stored count, instead of writing a fixed number,
    // makes it wrong whatever the sample holds.
    StoreU32(stream.data() + kSecondCount, LoadU32(stream.data() + kSecondCount) + 1);

    std::vector<uint8_t> file(scenario::kPayloadOffset + stream.size(), 0);
    // The kind and the header are taken from the manager's own database, so the reader gets past
    // its checks on them and fails inside the table stream, as kDamaged and not as kNotAScenario.
    StoreU32(file.data(), LoadU32(mgr.Database().Member(DbMember::ScenarioFileKind)));
    std::memcpy(file.data() + scenario::kHeaderOffset, mgr.Database().Member(DbMember::ScenarioHeader),
                scenario::kHeaderSize);
    StoreU32(file.data() + scenario::kContainerOffset, scenario::kLwMagic);
    StoreU32(file.data() + scenario::kContainerOffset + 4, static_cast<uint32_t>(stream.size()));
    StoreU32(file.data() + scenario::kContainerOffset + 8, static_cast<uint32_t>(stream.size()));
    std::memcpy(file.data() + scenario::kPayloadOffset, stream.data(), stream.size());
    return file;
}

// The generals' family names as the text pool holds them.
std::vector<std::u16string> FamilyNames(const CGameDataMgr& mgr) {
    std::vector<std::u16string> names;
    // A null slot becomes an empty string, not a skipped one, so the index in the result stays the
    // general's index.
    for (uint32_t i = 0; i < kTables[kGeneral].expansionCount; ++i) {
        const char16_t* name = mgr.Pool().Slot(TextSegment::GeneralFamilyName, i);
        names.emplace_back(name != nullptr ? name : u"");
    }
    return names;
}

class FileSourceTest : public ::testing::Test {
protected:
    tavrin::test::TempFolder folder_;
};

}  // namespace

TEST_F(FileSourceTest, ReadsAndWritesScenarios) {
    std::unique_ptr<CGameDataMgr> sample = Sample(1);
    DiskScenarioFiles files;
    ASSERT_TRUE(files.SaveScenario(*sample, folder_ / "sceda01.tvd", 3, kLanguageChinese).IsNone());

    CGameDataMgr mgr;
    FileSource source(files, folder_ / "sceda01.tvd", kLanguageChinese);
    ASSERT_TRUE(source.Load(mgr).IsDone());
    EXPECT_EQ(source.Describe().kind, kSourceExpansionScenario);
    EXPECT_EQ(mgr.VersionIndex(), 8u);
    const char16_t* loaded = nullptr;
    const char16_t* original = nullptr;
    mgr.GetFieldText(kGeneral, 0, 1, nullptr, loaded);
    sample->GetFieldText(kGeneral, 0, 1, nullptr, original);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::u16string(loaded), std::u16string(original));
    // This failed load goes into the manager that is saved a few lines below, so the copy also
    // depends on the refusal leaving it intact.
    EXPECT_EQ(FileSource(files, folder_ / "missing.tvd", kLanguageChinese).Load(mgr).status, SourceStatus::Unreadable);

    ASSERT_TRUE(source.SaveAs(mgr, folder_ / "copy.tvd").IsDone());
    EXPECT_EQ(source.Describe().file, folder_ / "copy.tvd");
    CGameDataMgr copy;
    EXPECT_EQ(LoadScenario(copy, folder_ / "copy.tvd", kLanguageChinese), scenario::kExpansionScenario);
}

// A file that cannot be read answers what is wrong with it.
TEST_F(FileSourceTest, UnreadableFilesSayWhy) {
    std::unique_ptr<CGameDataMgr> sample = Sample(1);
    DiskScenarioFiles files;
    ASSERT_TRUE(files.SaveScenario(*sample, folder_ / "sceda01.tvd", 3, kLanguageChinese).IsNone());
    std::vector<uint8_t> good;
    {
        std::ifstream in(folder_ / "sceda01.tvd", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
    std::vector<uint8_t> notScenario = good;
    // XOR with 0xFF changes a byte whatever its value, so the starts of the file kind, the header
    // and the container are spoilt in turn. A wrong container after a good header counts as
    // damage, the other two as no scenario.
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
    // The cuts end in different parts: 2 bytes stop inside the four-byte kind word, kHeaderOffset
    // + 10 stops ten bytes into the header, and the last loses 100 bytes from the end of the file.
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
        // The bytes of empty.tvd are as empty as those of the prepared paths, so its name decides
        // that it must be written. Without that test it would be reported as kMissing.
        if (std::string(c.name) == "empty.tvd" || !c.bytes.empty()) WriteBytes(folder_ / c.name, c.bytes);
        CGameDataMgr mgr;
        const SourceResult load = FileSource(files, folder_ / c.name, kLanguageChinese).Load(mgr);
        EXPECT_EQ(load.status, SourceStatus::Unreadable) << c.name;
        EXPECT_EQ(load.problem.kind, c.kind) << c.name;
    }
}

TEST_F(FileSourceTest, UnwritableFilesSayWhy) {
    std::unique_ptr<CGameDataMgr> sample = Sample(1);
    DiskScenarioFiles files;
    const FileProblem problem = files.SaveScenario(*sample, folder_ / "no-such-folder" / "sceda01.tvd", 3,
                                                   kLanguageChinese);
    EXPECT_EQ(problem.kind, FileProblemKind::kCannotWrite);
    // The system code is compared with a portable std::errc condition, so the check holds for the
    // differing native codes of Windows and POSIX.
    EXPECT_EQ(problem.system, std::errc::no_such_file_or_directory);
    EXPECT_EQ(files.SaveScenario(*sample, folder_ / "sceda01.tvd", 7, kLanguageChinese).kind,
              FileProblemKind::kNotAScenario);
}

TEST_F(FileSourceTest, RefusedFilesLeaveTheDataAsTheyWere) {
    std::unique_ptr<CGameDataMgr> first = Sample(1);
    std::unique_ptr<CGameDataMgr> second = Sample(2);
    DiskScenarioFiles files;
    ASSERT_TRUE(files.SaveScenario(*first, folder_ / "sceda01.tvd", 3, kLanguageChinese).IsNone());
    ASSERT_TRUE(files.SaveScenario(*second, folder_ / "sceda02.tvd", 3, kLanguageChinese).IsNone());
    WriteBytes(folder_ / "damaged.tvd", DamagedFile(*second));

    std::vector<uint8_t> save = DamagedFile(*second);
    // This file has the same wrong count as damaged.tvd, yet the mark makes it answer SaveFile, so
    // the mark outranks the damage.
    save[scenario::kSaveMarkOffset] = 'X';
    WriteBytes(folder_ / "saveda01.tvd", save);

    CGameDataMgr mgr;
    ASSERT_TRUE(FileSource(files, folder_ / "sceda01.tvd", kLanguageChinese).Load(mgr).IsDone());
    const std::vector<uint8_t> before(mgr.Database().Bytes(), mgr.Database().Bytes() + kDatabaseBytes);
    const std::vector<std::u16string> namesBefore = FamilyNames(mgr);
    // Guards the name comparison below, which would prove little if the pool had held no names.
    ASSERT_FALSE(namesBefore[0].empty());

    EXPECT_EQ(FileSource(files, folder_ / "damaged.tvd", kLanguageChinese).Load(mgr).status, SourceStatus::Unreadable);
    EXPECT_EQ(FileSource(files, folder_ / "saveda01.tvd", kLanguageChinese).Load(mgr).status, SourceStatus::SaveFile);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), mgr.Database().Bytes()));
    EXPECT_EQ(FamilyNames(mgr), namesBefore);

    // Read directly, the damaged file would have replaced part of the data.
    EXPECT_EQ(LoadScenario(mgr, folder_ / "damaged.tvd", kLanguageChinese), 6);
    // The plain reader answers 6 and has still changed the database, which shows that keeping the
    // old data is FileSource's doing and that the checks above could have failed.
    EXPECT_FALSE(std::equal(before.begin(), before.end(), mgr.Database().Bytes()));
}

namespace {

// Answers each load with a result, after writing a mark into the manager it was given (the reader
// writes part of a file it then refuses), and records the loads and saves.
class ScriptedFiles final : public ScenarioFiles {
public:
    struct Call {
        fs::path file;
        uint32_t kind;
        uint32_t language;
    };
    // The result code of the coming loads. FileSource takes 2 and 3 as loaded, 4 and 5 as save
    // files and 6 as unreadable; 6 alone brings a kDamaged problem with it.
    int result = 3;
    uint8_t mark = 1;
    FileProblem saveProblem;
    std::vector<Call> loads;
    std::vector<Call> saves;

    ScenarioLoad LoadScenario(CGameDataMgr& mgr, const fs::path& file, uint32_t language) override {
        loads.push_back({file, 0, language});
        // Written whatever the result will be, so a FileSource that read straight into the
        // caller's manager would leave the mark there after a refusal.
        mgr.Database().Bytes()[0] = mark;
        return {result, result == 6 ? FileProblem{FileProblemKind::kDamaged, {}} : FileProblem{}};
    }
    FileProblem SaveScenario(CGameDataMgr&, const fs::path& file, uint32_t kind, uint32_t language) override {
        // Recorded even when saveProblem makes the save fail, so failed attempts count in saves.
        saves.push_back({file, kind, language});
        return saveProblem;
    }
    ImportResult ImportScenario(CGameDataMgr&, const fs::path&, const ImportSelection&, uint32_t) override {
        return {};
    }
};

}  // namespace

// A load swaps the data read in, or leaves the manager as it was; a reload keeps the kind and the
// version of the first load and reads with the language set since.
TEST(FileSourceScriptedTest, LoadsSwapInOrLeaveTheData) {
    ScriptedFiles files;
    CGameDataMgr mgr;
    FileSource source(files, "a.tvd", kLanguageJapanese);
    EXPECT_EQ(source.Describe().kind, kSourceNone);
    ASSERT_TRUE(source.Load(mgr).IsDone());
    EXPECT_EQ(files.loads.size(), 1u);  // read once
    EXPECT_EQ(mgr.Database().Bytes()[0], 1);
    EXPECT_EQ(mgr.VersionIndex(), 5u);
    EXPECT_EQ(source.Describe().kind, kSourceExpansionScenario);
    EXPECT_EQ(source.Describe().version, 5u);

    struct Case {
        int result;
        SourceStatus status;
    };
    const Case refusals[] = {{4, SourceStatus::SaveFile}, {5, SourceStatus::SaveFile}, {6, SourceStatus::Unreadable}};
    for (const Case& c : refusals) {
        files.result = c.result;
        files.mark = 9;
        const SourceResult load = source.Load(mgr);
        EXPECT_EQ(load.status, c.status) << c.result;
        EXPECT_EQ(load.problem.kind, c.result == 6 ? FileProblemKind::kDamaged : FileProblemKind::kNone) << c.result;
        EXPECT_EQ(mgr.Database().Bytes()[0], 1) << c.result;
    }

    source.SetGameLanguage(kLanguageChinese);
    // The result changes from 3 to 2 and the language from Japanese to Chinese, but the kind and
    // version 5 below stay those of the first load. Mark 2 shows that new data did come in.
    files.result = 2;
    files.mark = 2;
    ASSERT_TRUE(source.Load(mgr).IsDone());
    EXPECT_EQ(mgr.Database().Bytes()[0], 2);
    EXPECT_EQ(files.loads.back().language, kLanguageChinese);
    EXPECT_EQ(source.Describe().kind, kSourceExpansionScenario);
    EXPECT_EQ(mgr.VersionIndex(), 5u);
    EXPECT_FALSE(source.HasGone());
    EXPECT_FALSE(source.ChangedOutside(mgr));
}

TEST(FileSourceScriptedTest, SavesGoToTheFileAndSaveAsMovesIt) {
    ScriptedFiles files;
    CGameDataMgr mgr;
    files.result = 2;
    FileSource source(files, "a.tvd", kLanguageChinese);
    ASSERT_TRUE(source.Load(mgr).IsDone());

    files.saveProblem = {FileProblemKind::kCannotWrite, std::make_error_code(std::errc::no_space_on_device)};
    const SourceResult failed = source.SaveAs(mgr, "b.tvd");
    EXPECT_EQ(failed.status, SourceStatus::Unwritable);
    EXPECT_EQ(failed.problem.system, std::errc::no_space_on_device);
    EXPECT_EQ(source.File(), "a.tvd");

    files.saveProblem = {};
    ASSERT_TRUE(source.SaveAs(mgr, "b.tvd").IsDone());
    ASSERT_TRUE(source.Save(mgr).IsDone());
    // The failed SaveAs, the good SaveAs and the plain Save make three, so index 2 is the plain
    // Save, now going to b.tvd.
    ASSERT_EQ(files.saves.size(), 3u);
    EXPECT_EQ(files.saves[2].file, "b.tvd");
    EXPECT_EQ(files.saves[2].kind, 2u);
    EXPECT_EQ(source.Describe().file, "b.tvd");
}

// Label texts handed out before a swap show the data swapped in.
TEST(FileSourceScriptedTest, ASwapKeepsTheLabelProviders) {
    CGameDataMgr shown;
    CGameDataMgr scratch;
    shown.SetVersion(test::kChineseExpansion);
    scratch.SetVersion(kFirstExpansionVersion);
    shown.Pool().SetSlot(TextSegment::GeneralFullName, 0, u"甲");
    scratch.Pool().SetSlot(TextSegment::GeneralFullName, 0, u"乙");
    // Holders keep this raw pointer, so a swap must exchange the data behind the provider and
    // leave the provider where it is.
    const StrArrayInfoBase* names = shown.GetLabelProvider(2);
    ASSERT_NE(names, nullptr);
    shown.SwapData(scratch);
    EXPECT_EQ(shown.GetLabelProvider(2), names);
    EXPECT_EQ(shown.VersionIndex(), 5u);
    EXPECT_EQ(scratch.VersionIndex(), 8u);
    const char16_t* name = names->Label(0, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(name), u"乙");
    EXPECT_EQ(std::u16string(scratch.Pool().Slot(TextSegment::GeneralFullName, 0)), u"甲");
}
