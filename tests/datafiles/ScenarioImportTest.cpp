/*
 * Checks what importing chosen categories from a scenario file does to data that is already open.
 * The file's texts are tagged "File" and the open data's "Open", so a text shows which side it
 * came from. A test opens its data first, then writes the file to import, and finally compares
 * records, text pool slots or a whole snapshot. That order matters, because both steps use the
 * same path for the same edition and opening deletes it. The later tests cover texts in another
 * language: how the file's language is found, which characters are lost and whether the result
 * survives a save.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ScenarioTestSupport.h"
#include "database/ByteAccess.h"
#include "database/GameText.h"
#include "database/Versions.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioImport.h"
#include "datafiles/ScenarioReader.h"

namespace {

using namespace scenariotest;
using namespace tavrin;
namespace fs = std::filesystem;

constexpr uint32_t kChinese = kLanguageChinese;
constexpr uint32_t kJapanese = kLanguageJapanese;

// Positions in an ImportSelection, not table numbers such as kProvince, which Rec takes.
constexpr size_t kRegions = 0;
constexpr size_t kProvinces = 1;
constexpr size_t kItems = 10;
constexpr size_t kRenames = 11;
constexpr size_t kCultures = 12;

uint8_t* Rec(CGameDataMgr& mgr, uint32_t table, uint32_t index) { return mgr.Database().Record(table, index); }
// Returns a copy of the text, so the comparisons with literals go by content.
std::u16string Slot(CGameDataMgr& mgr, TextSegment segment, uint32_t i) { return mgr.Pool().Slot(segment, i); }

// A text field of a record, and the text pool segment that shows it.
struct TextField {
    uint32_t table;
    // Offset and width are in bytes within the record. The rename's family name, for example,
    // takes bytes 4 to 14, and the given name follows at 15.
    uint16_t offset;
    uint16_t width;
    TextSegment segment;
};
constexpr TextField kRegionName{kRegion, 4, 7, TextSegment::RegionName};
constexpr TextField kProvinceName{kProvince, 70, 11, TextSegment::ProvinceName};
constexpr TextField kRenameFamily{kRename, 4, 11, TextSegment::RenameFamilyName};
constexpr TextField kRenameGiven{kRename, 15, 11, TextSegment::RenameGivenName};
constexpr TextField kItemDescription{kItem, 52, 153, TextSegment::ItemDescription};

// The field's bytes: the text in a game language, zeros after it.
std::vector<uint8_t> Encoded(const TextField& field, uint32_t language, std::u16string_view text) {
    // The zeros come first because the encoder is handed the whole field and the comparisons cover
    // its full width. A text that the encoder refuses fails the test here and not only in a later
    // comparison.
    std::vector<uint8_t> bytes(field.width, 0);
    EXPECT_TRUE(EncodeFieldText(language, text, bytes.data(), field.width));
    return bytes;
}

void PutGameText(CGameDataMgr& mgr, const TextField& field, uint32_t index, uint32_t language,
                 std::u16string_view text) {
    const std::vector<uint8_t> bytes = Encoded(field, language, text);
    // Copies the full width, so nothing of a longer tagged text is left behind a shorter new one.
    std::copy(bytes.begin(), bytes.end(), Rec(mgr, field.table, index) + field.offset);
}

std::vector<uint8_t> FieldBytes(CGameDataMgr& mgr, const TextField& field, uint32_t index) {
    const uint8_t* bytes = Rec(mgr, field.table, index) + field.offset;
    return {bytes, bytes + field.width};
}

// A scenario whose catalogue texts and a few fields carry the given tag.
std::unique_ptr<CGameDataMgr> TaggedScenario(uint32_t kind, const std::string& tag) {
    auto mgr = NewScenario(kind);
    for (uint32_t i = 0; i < 142; ++i) {
        // The number repeats every ten records: rename 3 becomes "FileF3" and "FileG3", and rename
        // 141 becomes "FileF1" and "FileG1".
        PutText(Rec(*mgr, kRename, i) + 4, 11, tag + "F" + std::to_string(i % 10));
        PutText(Rec(*mgr, kRename, i) + 15, 11, tag + "G" + std::to_string(i % 10));
    }
    for (uint32_t i = 0; i < 66; ++i) {
        PutText(Rec(*mgr, kProvince, i) + 70, 11, tag + "P");
        // Gives each province a list of its own to recognise: province 4 holds the single value 5.
        mgr->Database().ListAt(Rec(*mgr, kProvince, i) + 8)->PushBack(i + 1);
    }
    // All 453 items are tagged for either edition, although a base import is expected to reach
    // only the first 353.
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
    // A tagged scenario file, with game texts of a language put into it first.
    struct GameText {
        TextField field;
        uint32_t index;
        std::u16string text;
    };
    fs::path FileOf(uint32_t kind, const std::string& tag = "File", uint32_t language = kChinese,
                    const std::vector<GameText>& texts = {}) {
        auto mgr = TaggedScenario(kind, tag);
        // Must follow the tagging, since these texts replace tagged ones in the same fields.
        for (const GameText& t : texts) PutGameText(*mgr, t.field, t.index, language, t.text);
        // The name depends on the edition alone. A second file of the same edition overwrites the
        // first, whatever its tag or language.
        const fs::path file = folder_ / ("sceda" + std::to_string(kind) + ".tvd");
        WriteFile(file, StoredFile(*mgr, TableStream(*mgr)));
        return file;
    }
    // Loads the data through the reader, so records and text pool agree as they do after a normal
    // open. The tags are plain ASCII and therefore read the same in either language.
    CGameDataMgr& Open(uint32_t kind, uint32_t language = kChinese) {
        const fs::path file = FileOf(kind, "Open");
        // Destroys the data of an earlier call, so a reference returned by that call must not be
        // used afterwards.
        open_ = std::make_unique<CGameDataMgr>();
        const int expected = kind == kBaseKind ? scenario::kBaseScenario : scenario::kExpansionScenario;
        EXPECT_EQ(LoadScenario(*open_, file, language), expected);
        // ImportScenario is told only the file's language. The edition and language of the open
        // data are set here, through the version.
        open_->SetVersion(RepresentativeFileVersion(kind != kBaseKind, language));
        // Leaves the path free, so a later import cannot read the "Open" file by mistake.
        fs::remove(file);
        return *open_;
    }
    static ImportSelection Only(size_t category) {
        // The braces set each category to false before the one wanted is switched on.
        ImportSelection selection{};
        selection[category] = true;
        return selection;
    }
    static ImportSelection All() {
        ImportSelection all;
        all.fill(true);
        return all;
    }

    TempFolder folder_;
    std::unique_ptr<CGameDataMgr> open_;
};

// The open data's bytes and texts, to show that nothing changed.
struct Snapshot {
    // Copies the database bytes and the whole text pool, so later changes to the data do not reach
    // the snapshot. The defaulted comparison covers both.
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
        // All categories are checked, so the data cannot stay unchanged merely because nothing was
        // selected.
        EXPECT_EQ(ImportScenario(mgr, FileOf(file), All(), kChinese).status, ImportStatus::OtherEdition);
        EXPECT_TRUE(Snapshot(mgr) == before);
    }
}

TEST_F(ScenarioImport, RefusesSaveFilesAndUnreadableFiles) {
    CGameDataMgr& mgr = Open(kExpansionKind);
    const Snapshot before(mgr);
    const fs::path save = folder_ / "saveda1.tvd";
    // Eleven bytes are enough for a save file: the kind word 50, then the mark 'X' at offset 10.
    WriteFile(save, Bytes{50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'X'});
    EXPECT_EQ(ImportScenario(mgr, save, All(), kChinese).status, ImportStatus::SaveFile);
    EXPECT_EQ(ImportScenario(mgr, folder_ / "missing.tvd", All(), kChinese).status, ImportStatus::Unreadable);
    // Without a language, a missing file still answers Unreadable and not LanguageUnknown, so the
    // failure to read is what gets reported.
    EXPECT_EQ(ImportScenario(mgr, folder_ / "missing.tvd", All(), kLanguageNone).status, ImportStatus::Unreadable);
    EXPECT_TRUE(Snapshot(mgr) == before);
}

TEST_F(ScenarioImport, WithNothingCheckedReadsTheFileAndChangesNothing) {
    CGameDataMgr& mgr = Open(kExpansionKind);
    const Snapshot before(mgr);
    // Imported() tells that the file was read and accepted, not that something was copied.
    EXPECT_TRUE(ImportScenario(mgr, FileOf(kExpansionKind), ImportSelection{}, kChinese).Imported());
    EXPECT_TRUE(Snapshot(mgr) == before);
}

TEST_F(ScenarioImport, RenameFullNamesFollowTheFileEvenWhereTheUserEditedThem) {
    CGameDataMgr& mgr = Open(kExpansionKind);
    // Both the shown full name and the family name in the record are edited, so an import that
    // refreshed only one of them would leave "Edited" visible.
    mgr.Pool().SetSlot(TextSegment::RenameFullName, 3, u"Edited");
    PutText(Rec(mgr, kRename, 3) + 4, 11, "Edited");
    EXPECT_TRUE(ImportScenario(mgr, FileOf(kExpansionKind), Only(kRenames), kChinese).Imported());
    // The full name is the family name followed by the given name: "FileF3" + "FileG3".
    EXPECT_EQ(Slot(mgr, TextSegment::RenameFullName, 3), u"FileF3FileG3");
    EXPECT_EQ(Slot(mgr, TextSegment::RenameFamilyName, 141), u"FileF1");
    EXPECT_STREQ(reinterpret_cast<const char*>(Rec(mgr, kRename, 3) + 4), "FileF3");
    EXPECT_EQ(Slot(mgr, TextSegment::ProvinceName, 0), u"OpenP") << "other tables are left";
}

TEST_F(ScenarioImport, ProvinceFieldsTheFileDoesNotCarryBecomeEmpty) {
    CGameDataMgr& mgr = Open(kBaseKind);
    GameDatabase& db = mgr.Database();
    uint8_t* province = Rec(mgr, kProvince, 4);
    // The word at 104 is a handle to a list. The import has to empty that list in place, because
    // taking over the file's handle would point the record at another database's container.
    const uint32_t listHandle = Word(province + 104);
    // The list and the word at 116 get contents first. Otherwise the checks for empty and 0 would
    // pass even if the import left them alone.
    db.ListAt(province + 104)->PushBack(9);
    SetWord(province + 116, 0x55);
    EXPECT_TRUE(ImportScenario(mgr, FileOf(kBaseKind), Only(kProvinces), kChinese).Imported());
    EXPECT_EQ(Word(province + 104), listHandle) << "the open data keeps its own containers";
    EXPECT_TRUE(db.ListAt(province + 104)->Empty());
    EXPECT_EQ(Word(province + 116), 0u);
    // Province 4 was tagged with 4 + 1 = 5. Exactly one value also shows that the file's list
    // replaced the open one and was not appended to it.
    EXPECT_EQ(db.ListAt(province + 8)->Values(), std::vector<uint32_t>{5});
    EXPECT_EQ(Slot(mgr, TextSegment::ProvinceName, 65), u"FileP");
}

TEST_F(ScenarioImport, CulturesAreImportedOnlyBetweenExpansionEditions) {
    CGameDataMgr& expansion = Open(kExpansionKind);
    EXPECT_TRUE(ImportScenario(expansion, FileOf(kExpansionKind), Only(kCultures), kChinese).Imported());
    // The first and the last of the 32 culture records.
    for (uint32_t i : {0u, 31u}) {
        EXPECT_EQ(Word(Rec(expansion, kCulture, i) + 76), i + 1000);
        EXPECT_EQ(Slot(expansion, TextSegment::CultureName, i), u"FileC");
        EXPECT_EQ(Slot(expansion, TextSegment::CultureDescription, i), u"FileDesc");
    }

    CGameDataMgr& base = Open(kBaseKind);
    SetWord(Rec(base, kCulture, 0) + 76, 7);
    const Snapshot before(base);
    // Between base editions the checked category is passed over without an error: the import
    // succeeds and changes nothing.
    EXPECT_TRUE(ImportScenario(base, FileOf(kBaseKind), Only(kCultures), kChinese).Imported());
    EXPECT_TRUE(Snapshot(base) == before);
}

TEST_F(ScenarioImport, ItemDescriptionsComeOnlyFromExpansionFiles) {
    CGameDataMgr& expansion = Open(kExpansionKind);
    EXPECT_TRUE(ImportScenario(expansion, FileOf(kExpansionKind), Only(kItems), kChinese).Imported());
    EXPECT_EQ(Slot(expansion, TextSegment::ItemName, 452), u"FileItem");
    EXPECT_EQ(Slot(expansion, TextSegment::ItemDescription, 452), u"FileAbout");

    CGameDataMgr& base = Open(kBaseKind);
    base.Pool().SetSlot(TextSegment::ItemDescription, 0, u"Kept");
    // Items 0 to 352 make up the base count of 353, so slot 353 is the first that a base import
    // must not touch.
    base.Pool().SetSlot(TextSegment::ItemName, 353, u"Beyond");
    EXPECT_TRUE(ImportScenario(base, FileOf(kBaseKind), Only(kItems), kChinese).Imported());
    EXPECT_EQ(Slot(base, TextSegment::ItemName, 352), u"FileItem");
    EXPECT_EQ(Slot(base, TextSegment::ItemDescription, 0), u"Kept");
    EXPECT_EQ(Slot(base, TextSegment::ItemName, 353), u"Beyond") << "records past the base count stay";
}

// A name as the file has it and as the open data show it after the import.
struct CarriedName {
    TextField field;
    uint32_t index;
    std::u16string source;
    // Equal to source except that each character the open data's encoding lacks has become a '?'.
    std::u16string carried;
};

struct Direction {
    const char* name;
    uint32_t fileLanguage;
    uint32_t openLanguage;
    std::vector<CarriedName> names;  // the third and fourth: a rename's family and given name
    // The number of characters turned into '?' over all imported texts, which here is the number
    // of '?' in the carried names.
    uint32_t lost;
    uint32_t texts;
};

// The province, rename and item texts of a tagged scenario.
constexpr uint32_t kTaggedTexts = 66 + 2 * 142 + 2 * 453;

TEST_F(ScenarioImport, CarriesTextsOfTheOtherLanguageIntoTheOpenDataAndTheySaveAsShown) {
    // kTaggedTexts is 66 + 284 + 906 = 1256. The Japanese file adds a region name, which the
    // tagging leaves out, hence 1257; the other names replace tagged texts and add nothing. It
    // loses three characters of "さくら山" and the single one of "峠", four in all, while the Chinese
    // file loses only "妳".
    const Direction directions[] = {
        {"Japanese into Chinese", kJapanese, kChinese,
         {{kProvinceName, 0, u"山田", u"山田"},
          {kProvinceName, 1, u"さくら山", u"???山"},
          {kRenameFamily, 3, u"長島", u"長島"},
          {kRenameGiven, 3, u"國光", u"國光"},
          {kRegionName, 0, u"峠", u"?"},
          {kItemDescription, 5, u"由緒正統之名品", u"由緒正統之名品"}},
         4, 1 + kTaggedTexts},
        {"Chinese into Japanese", kChinese, kJapanese,
         {{kProvinceName, 0, u"張飛", u"張飛"},
          {kProvinceName, 1, u"妳們", u"?們"},
          {kRenameFamily, 3, u"國", u"國"},
          {kRenameGiven, 3, u"光", u"光"}},
         1, kTaggedTexts},
    };
    for (const Direction& d : directions) {
        SCOPED_TRACE(d.name);
        CGameDataMgr& mgr = Open(kExpansionKind, d.openLanguage);
        std::vector<GameText> texts;
        for (const CarriedName& n : d.names) texts.push_back({n.field, n.index, n.source});
        // Cultures stay unchecked. Their texts are tagged in the file too but are not part of
        // kTaggedTexts.
        ImportSelection selection = Only(kRegions);
        selection[kProvinces] = selection[kItems] = selection[kRenames] = true;

        const ImportResult result =
            ImportScenario(mgr, FileOf(kExpansionKind, "File", d.fileLanguage, texts), selection, kLanguageNone);
        ASSERT_TRUE(result.Imported());
        EXPECT_EQ(result.sourceLanguage, d.fileLanguage) << "told from the file's texts";
        EXPECT_EQ(result.summary.lostCharacters, d.lost);
        EXPECT_EQ(result.summary.texts, d.texts);
        for (const CarriedName& n : d.names) {
            EXPECT_EQ(Slot(mgr, n.field.segment, n.index), n.carried);
            // Compares the full field width, so bytes of the file's own encoding left behind the
            // text would show.
            EXPECT_EQ(FieldBytes(mgr, n.field, n.index), Encoded(n.field, d.openLanguage, n.carried))
                << "stored in the open data's encoding";
        }
        // Uses the names by position, so each direction must list the family and given name of
        // rename 3 as its third and fourth entries.
        EXPECT_EQ(Slot(mgr, TextSegment::RenameFullName, 3), d.names[2].carried + d.names[3].carried);

        // Saving and reading back in the open language shows that the records hold what the pool
        // displays. If only the pool had been converted, the reopened names would differ.
        const fs::path saved = folder_ / "saved.tvd";
        WriteFile(saved, StoredFile(mgr, TableStream(mgr)));
        CGameDataMgr reopened;
        ASSERT_EQ(LoadScenario(reopened, saved, d.openLanguage), 3);
        for (const CarriedName& n : d.names) EXPECT_EQ(Slot(reopened, n.field.segment, n.index), n.carried);
    }
}

TEST_F(ScenarioImport, ReadsTheFileInTheLanguageItsTextsTellOrAsksForIt) {
    struct Case {
        const char* name;
        uint32_t fileLanguage;
        std::u16string text;     // a province name; the other texts are plain ASCII
        uint32_t sourceLanguage;  // given to the import
        ImportStatus status;
        // The language the result reports. It is kLanguageNone when the texts do not settle the
        // question and none was given.
        uint32_t readWith;
    };
    const Case cases[] = {
        {"Japanese names", kJapanese, u"山田", kLanguageNone, ImportStatus::Imported, kJapanese},
        {"a Big5 name Shift-JIS cannot read", kChinese, u"國", kLanguageNone, ImportStatus::Imported, kChinese},
        {"plain ASCII only", kChinese, u"Yamada", kLanguageNone, ImportStatus::LanguageUnknown, kLanguageNone},
        {"a name valid in both encodings", kChinese, u"山", kLanguageNone, ImportStatus::LanguageUnknown,
         kLanguageNone},
        {"the language given wins", kChinese, u"Yamada", kJapanese, ImportStatus::Imported, kJapanese},
    };
    for (const Case& c : cases) {
        // Opens new data for each case, so an import that succeeded earlier cannot influence the
        // next.
        CGameDataMgr& mgr = Open(kExpansionKind);
        const Snapshot before(mgr);
        const fs::path file = FileOf(kExpansionKind, "File", c.fileLanguage, {{kProvinceName, 7, c.text}});
        const ImportResult result = ImportScenario(mgr, file, All(), c.sourceLanguage);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.sourceLanguage, c.readWith) << c.name;
        if (!result.Imported()) {
            EXPECT_TRUE(Snapshot(mgr) == before) << c.name << ": nothing changes";
        }
    }
}

}  // namespace
