#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ScenarioTestSupport.h"
#include "database/ByteAccess.h"
#include "datafiles/ScenarioImport.h"
#include "datafiles/ScenarioReader.h"

namespace {

using namespace scenariotest;
using namespace tavrin;
namespace fs = std::filesystem;

constexpr uint32_t kChinese = 1;
constexpr uint32_t kBaseChineseVersion = 4;
constexpr uint32_t kExpansionChineseVersion = 8;

constexpr size_t kProvinces = 1;
constexpr size_t kItems = 10;
constexpr size_t kRenames = 11;
constexpr size_t kCultures = 12;

uint8_t* Rec(CGameDataMgr& mgr, uint32_t table, uint32_t index) { return mgr.Database().Record(table, index); }
std::u16string Slot(CGameDataMgr& mgr, TextSegment segment, uint32_t i) { return mgr.Pool().Slot(segment, i); }

// A scenario whose catalogue texts and a few fields carry the given tag.
std::unique_ptr<CGameDataMgr> TaggedScenario(uint32_t kind, const std::string& tag) {
    auto mgr = NewScenario(kind);
    for (uint32_t i = 0; i < 142; ++i) {
        PutText(Rec(*mgr, kRename, i) + 4, 11, tag + "F" + std::to_string(i % 10));
        PutText(Rec(*mgr, kRename, i) + 15, 11, tag + "G" + std::to_string(i % 10));
    }
    for (uint32_t i = 0; i < 66; ++i) {
        PutText(Rec(*mgr, kProvince, i) + 70, 11, tag + "P");
        mgr->Database().ListAt(Rec(*mgr, kProvince, i) + 8)->PushBack(i + 1);
    }
    for (uint32_t i = 0; i < 453; ++i) {
        PutText(Rec(*mgr, kItem, i) + 4, 15, tag + "Item");
        PutText(Rec(*mgr, kItem, i) + 52, 153, tag + "About");
    }
    for (uint32_t i = 0; i < 32; ++i) {
        PutText(Rec(*mgr, kCulture, i) + 4, 9, tag + "C");
        PutText(Rec(*mgr, kCulture, i) + 32, 41, tag + "Desc");
        SetWord(Rec(*mgr, kCulture, i) + 76, i + 1000);
    }
    return mgr;
}

// Writes a tagged scenario file and opens data of the same edition tagged "Open".
class ScenarioImport : public ::testing::Test {
protected:
    fs::path FileOf(uint32_t kind, const std::string& tag = "File") {
        auto mgr = TaggedScenario(kind, tag);
        const fs::path file = folder_ / ("sceda" + std::to_string(kind) + ".tvd");
        WriteFile(file, StoredFile(*mgr, TableStream(*mgr)));
        return file;
    }
    CGameDataMgr& Open(uint32_t kind) {
        const fs::path file = FileOf(kind, "Open");
        open_ = std::make_unique<CGameDataMgr>();
        EXPECT_EQ(LoadScenario(*open_, file, kChinese), kind == kBaseKind ? 2 : 3);
        open_->SetVersion(kind == kBaseKind ? kBaseChineseVersion : kExpansionChineseVersion);
        fs::remove(file);
        return *open_;
    }
    static ImportSelection Only(size_t category) {
        ImportSelection selection{};
        selection[category] = true;
        return selection;
    }

    TempFolder folder_;
    std::unique_ptr<CGameDataMgr> open_;
};

// The open data's bytes and texts, to show that nothing changed.
struct Snapshot {
    explicit Snapshot(const CGameDataMgr& mgr)
        : bytes(mgr.Database().Bytes(), mgr.Database().Bytes() + kDatabaseBytes),
          pool(mgr.Pool().Data(), mgr.Pool().Data() + kTextPoolUnits) {}
    bool operator==(const Snapshot&) const = default;
    Bytes bytes;
    std::u16string pool;
};

TEST_F(ScenarioImport, RefusesAFileOfTheOtherEditionAndChangesNothing) {
    for (auto [open, file] : {std::pair{kExpansionKind, kBaseKind}, std::pair{kBaseKind, kExpansionKind}}) {
        CGameDataMgr& mgr = Open(open);
        const Snapshot before(mgr);
        ImportSelection all;
        all.fill(true);
        EXPECT_FALSE(ImportScenario(mgr, FileOf(file), all));
        EXPECT_TRUE(Snapshot(mgr) == before);
    }
}

TEST_F(ScenarioImport, RefusesSaveFilesAndUnreadableFiles) {
    CGameDataMgr& mgr = Open(kExpansionKind);
    const Snapshot before(mgr);
    const fs::path save = folder_ / "saveda1.tvd";
    WriteFile(save, Bytes{50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'X'});
    ImportSelection all;
    all.fill(true);
    EXPECT_FALSE(ImportScenario(mgr, save, all));
    EXPECT_FALSE(ImportScenario(mgr, folder_ / "missing.tvd", all));
    EXPECT_TRUE(Snapshot(mgr) == before);
}

TEST_F(ScenarioImport, WithNothingCheckedReadsTheFileAndChangesNothing) {
    CGameDataMgr& mgr = Open(kExpansionKind);
    const Snapshot before(mgr);
    EXPECT_TRUE(ImportScenario(mgr, FileOf(kExpansionKind), ImportSelection{}));
    EXPECT_TRUE(Snapshot(mgr) == before);
}

TEST_F(ScenarioImport, RenameFullNamesFollowTheFileEvenWhereTheUserEditedThem) {
    CGameDataMgr& mgr = Open(kExpansionKind);
    mgr.Pool().SetSlot(TextSegment::RenameFullName, 3, u"Edited");
    PutText(Rec(mgr, kRename, 3) + 4, 11, "Edited");
    EXPECT_TRUE(ImportScenario(mgr, FileOf(kExpansionKind), Only(kRenames)));
    EXPECT_EQ(Slot(mgr, TextSegment::RenameFullName, 3), u"FileF3FileG3");
    EXPECT_EQ(Slot(mgr, TextSegment::RenameFamilyName, 141), u"FileF1");
    EXPECT_STREQ(reinterpret_cast<const char*>(Rec(mgr, kRename, 3) + 4), "FileF3");
    EXPECT_EQ(Slot(mgr, TextSegment::ProvinceName, 0), u"OpenP") << "other tables are left";
}

TEST_F(ScenarioImport, ProvinceFieldsTheFileDoesNotCarryBecomeEmpty) {
    CGameDataMgr& mgr = Open(kBaseKind);
    GameDatabase& db = mgr.Database();
    uint8_t* province = Rec(mgr, kProvince, 4);
    const uint32_t listHandle = Word(province + 104);
    db.ListAt(province + 104)->PushBack(9);
    SetWord(province + 116, 0x55);
    EXPECT_TRUE(ImportScenario(mgr, FileOf(kBaseKind), Only(kProvinces)));
    EXPECT_EQ(Word(province + 104), listHandle) << "the open data keeps its own containers";
    EXPECT_TRUE(db.ListAt(province + 104)->Empty());
    EXPECT_EQ(Word(province + 116), 0u);
    EXPECT_EQ(db.ListAt(province + 8)->Values(), std::vector<uint32_t>{5});
    EXPECT_EQ(Slot(mgr, TextSegment::ProvinceName, 65), u"FileP");
}

TEST_F(ScenarioImport, CulturesAreImportedOnlyBetweenExpansionEditions) {
    CGameDataMgr& expansion = Open(kExpansionKind);
    EXPECT_TRUE(ImportScenario(expansion, FileOf(kExpansionKind), Only(kCultures)));
    for (uint32_t i : {0u, 31u}) {
        EXPECT_EQ(Word(Rec(expansion, kCulture, i) + 76), i + 1000);
        EXPECT_EQ(Slot(expansion, TextSegment::CultureName, i), u"FileC");
        EXPECT_EQ(Slot(expansion, TextSegment::CultureDescription, i), u"FileDesc");
    }

    CGameDataMgr& base = Open(kBaseKind);
    SetWord(Rec(base, kCulture, 0) + 76, 7);
    const Snapshot before(base);
    EXPECT_TRUE(ImportScenario(base, FileOf(kBaseKind), Only(kCultures)));
    EXPECT_TRUE(Snapshot(base) == before);
}

TEST_F(ScenarioImport, ItemDescriptionsComeOnlyFromExpansionFiles) {
    CGameDataMgr& expansion = Open(kExpansionKind);
    EXPECT_TRUE(ImportScenario(expansion, FileOf(kExpansionKind), Only(kItems)));
    EXPECT_EQ(Slot(expansion, TextSegment::ItemName, 452), u"FileItem");
    EXPECT_EQ(Slot(expansion, TextSegment::ItemDescription, 452), u"FileAbout");

    CGameDataMgr& base = Open(kBaseKind);
    base.Pool().SetSlot(TextSegment::ItemDescription, 0, u"Kept");
    base.Pool().SetSlot(TextSegment::ItemName, 353, u"Beyond");
    EXPECT_TRUE(ImportScenario(base, FileOf(kBaseKind), Only(kItems)));
    EXPECT_EQ(Slot(base, TextSegment::ItemName, 352), u"FileItem");
    EXPECT_EQ(Slot(base, TextSegment::ItemDescription, 0), u"Kept");
    EXPECT_EQ(Slot(base, TextSegment::ItemName, 353), u"Beyond") << "records past the base count stay";
}

}  // namespace
