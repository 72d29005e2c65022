/*
 * Checks how the column lists of the pages are turned into the column order file and back. The
 * file is a format word followed by one block per page, with a four-byte entry for each column
 * identifier: the shown bit with a position, or a running number if hidden. Tests encode lists
 * with EncodeColumnOrder, or patch a file that shows nothing, then apply the bytes to
 * CurrentColumnLists and compare. Bad entries must still leave lists of distinct valid identifiers
 * ended by -1, and a failed save must leave the old file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

#include "support/TempFolder.h"
#include "database/ByteAccess.h"
#include "editorfiles/ColumnOrderFile.h"
#include "platform/DataPaths.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The leading 4 skips the format word; identifier 3 on page 1 lies at 4 + kColumnOrderBlockSize +
// 12. Nothing is checked, so the caller must keep page and id within the file.
size_t EntryOffset(uint32_t page, uint32_t id) { return 4 + page * kColumnOrderBlockSize + 4 * id; }

uint32_t Entry(const std::vector<uint8_t>& bytes, uint32_t page, uint32_t id) {
    return LoadU32(bytes.data() + EntryOffset(page, id));
}

// Copied into a vector, which GoogleTest can compare and print and which stays as it was if the
// lists change.
std::vector<int32_t> Shown(const CurrentColumnLists& lists, uint32_t page) {
    const auto shown = lists.Shown(page);
    return {shown.begin(), shown.end()};
}

void ExpectSameLists(const CurrentColumnLists& actual, const CurrentColumnLists& expected) {
    for (uint32_t page = 0; page < kTableCount; ++page) {
        EXPECT_EQ(Shown(actual, page), Shown(expected, page)) << "page " << page;
    }
}

// A file of the right size whose blocks show nothing on any page.
std::vector<uint8_t> NothingShownFile(uint32_t formatWord) {
    std::vector<uint8_t> bytes(kColumnOrderFileSize, 0);
    StoreU32(bytes.data(), formatWord);
    return bytes;
}

// Writes half of the bytes and then reports failure, like a disk that fills up midway, so the save
// has a partial temporary file to clear away.
bool FailingWrite(TempFile& temp, std::span<const uint8_t> bytes) {
    WriteToTemp(temp, bytes.first(bytes.size() / 2));
    return false;
}

}  // namespace

TEST(ColumnOrderFileTest, EncodesShownPositionsAndRunningNumbers) {
    // An entry for a shown column is 0x80000000 plus its position: identifier 69 of General comes
    // last of 50, at 49, hence 0x80000031. Hidden ones go on from 50, so 2, 3, 4 and 5 get 50 to
    // 53 and 15 gets 54. The 20 hidden ones end at 69, the number of identifier 63, and from 70 on
    // number and identifier agree.
    struct Case {
        uint32_t page;
        uint32_t id;
        uint32_t entry;
    };
    // General shows 50 of 70 in its default order (0, 1, 60, 12, …); the hidden identifiers
    // (2, 3, 4, 5, 15 …) and 70 to 255 are numbered from 50 on, in identifier order.
    const Case cases[] = {
        {kGeneral, 0, 0x80000000},   {kGeneral, 1, 0x80000001},   {kGeneral, 60, 0x80000002},
        {kGeneral, 12, 0x80000003},  {kGeneral, 69, 0x80000031},  {kGeneral, 2, 50},
        {kGeneral, 5, 53},           {kGeneral, 15, 54},          {kGeneral, 63, 69},
        {kGeneral, 70, 70},          {kGeneral, 255, 255},        {kMapTile, 12, 0x80000000},
        {kMapTile, 0, 13},           {kMapTile, 14, 14},          {kGlobalInfo, 0, 13},
        {kGlobalInfo, 1, 0x80000000}, {kGlobalInfo, 2, 14},       {kBaseName, 0, 0},
        {kBaseName, 255, 255},       {kCulture, 3, 0x80000008},   {kCulture, 2, 9},
    };
    const std::vector<uint8_t> bytes = EncodeColumnOrder(CurrentColumnLists());
    ASSERT_EQ(bytes.size(), 22532u);
    EXPECT_EQ(LoadU32(bytes.data()), 0u);
    for (const Case& c : cases) {
        EXPECT_EQ(Entry(bytes, c.page, c.id), c.entry) << "page " << c.page << " id " << c.id;
    }
}

TEST(ColumnOrderFileTest, WriteThenReadBackGivesTheSameLists) {
    CurrentColumnLists saved;
    const int32_t reordered[] = {69, 0, 2, 35};
    const int32_t all[] = {5, 4, 3, 2, 1, 0};
    // The three changed pages cover a shortened and reordered list, a full list reversed and an
    // empty one.
    saved.Replace(kGeneral, reordered);
    saved.Replace(kDistrict, all);
    saved.Replace(kCorps, {});

    TempFolder folder;
    const auto file = folder / kSavedColumnOrderFile;
    ASSERT_TRUE(SaveColumnOrder(file, saved));
    EXPECT_EQ(ReadBytes(file), EncodeColumnOrder(saved));
    EXPECT_EQ(std::filesystem::file_size(file), kColumnOrderFileSize);

    CurrentColumnLists loaded;
    ASSERT_TRUE(LoadColumnOrder(file, loaded));
    ExpectSameLists(loaded, saved);
    EXPECT_EQ(loaded.ShownCount(kCorps), 0u);
    // An empty list still has its end mark, at index 0.
    EXPECT_EQ(loaded.Entries(kCorps)[0], -1);
}

TEST(ColumnOrderFileTest, TheShownPageIsSavedInItsDisplayOrder) {
    const CurrentColumnLists lists;
    const int32_t dragged[] = {4, 3, 1, 0};
    // The second argument replaces the order of the District page in the bytes alone; lists itself
    // keeps 0, 1, 3, 4.
    const std::vector<uint8_t> bytes = EncodeColumnOrder(lists, {kDistrict, dragged});

    CurrentColumnLists loaded;
    EXPECT_EQ(ApplyColumnOrder(bytes, loaded), ColumnOrderApplied::kAllPages);
    EXPECT_EQ(Shown(loaded, kDistrict), (std::vector<int32_t>{4, 3, 1, 0}));
    EXPECT_EQ(Shown(lists, kDistrict), (std::vector<int32_t>{0, 1, 3, 4}));
    EXPECT_EQ(Shown(loaded, kGeneral), Shown(lists, kGeneral));
}

TEST(ColumnOrderFileTest, BlocksAreReadAsThePartSays) {
    struct Entry {
        uint32_t id;
        uint32_t value;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;  // of the District block (6 columns); the others show nothing
        std::vector<int32_t> expected;
    };
    // District has positions 0 to 5, so 0x80000006 is out of range, as is 0xFFFFFFFF, which has
    // the shown bit and a huge position. When identifiers 1 and 4 both claim position 0, 4 takes
    // the place of 1. Positions 0 and 2 without a 1 give a list of two with no hole.
    const Case cases[] = {
        {"positions in any order", {{3, 0x80000000}, {1, 0x80000001}, {5, 0x80000002}}, {3, 1, 5}},
        {"a gap closes up", {{3, 0x80000000}, {1, 0x80000002}}, {3, 1}},
        {"no shown bit: nothing shown", {{0, 0}, {1, 1}, {2, 2}}, {}},
        {"a position at or beyond the count is ignored", {{0, 0x80000006}, {2, 0x80000001}, {4, 0xFFFFFFFF}}, {2}},
        {"two claims on one position: the later identifier wins", {{1, 0x80000000}, {4, 0x80000000}}, {4}},
        {"identifiers from the count on are never shown", {{6, 0x80000000}, {200, 0x80000001}, {0, 0x80000002}}, {0}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = NothingShownFile(0);
        for (const Entry& e : c.entries) StoreU32(bytes.data() + EntryOffset(kDistrict, e.id), e.value);
        CurrentColumnLists lists;
        EXPECT_EQ(ApplyColumnOrder(bytes, lists), ColumnOrderApplied::kAllPages) << c.what;
        EXPECT_EQ(Shown(lists, kDistrict), c.expected) << c.what;
        EXPECT_EQ(lists.Entries(kDistrict)[c.expected.size()], -1) << c.what;
        EXPECT_EQ(lists.ShownCount(kGeneral), 0u) << c.what;
    }
}

TEST(ColumnOrderFileTest, ShortForeignAndMissingFilesDoNoHarm) {
    const CurrentColumnLists defaults;
    std::vector<uint8_t> threeBlocksAndAHalf = NothingShownFile(0);
    // Blocks 0 to 2 are whole and block 3 is cut in half; a half block is not applied, so page 3
    // is the first to keep its list.
    threeBlocksAndAHalf.resize(4 + 3 * kColumnOrderBlockSize + kColumnOrderBlockSize / 2);
    std::vector<uint8_t> longer = NothingShownFile(0);
    longer.resize(kColumnOrderFileSize + 500, 0xFF);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        ColumnOrderApplied applied;
        uint32_t firstPageKept;  // pages from here on keep their lists
    };
    const Case cases[] = {
        {"empty", {}, ColumnOrderApplied::kShortFile, 0},
        {"cut in the format word", {0, 0}, ColumnOrderApplied::kShortFile, 0},
        {"format word only", {0, 0, 0, 0}, ColumnOrderApplied::kShortFile, 0},
        {"three and a half blocks", threeBlocksAndAHalf, ColumnOrderApplied::kShortFile, 3},
        {"another format", NothingShownFile(1), ColumnOrderApplied::kForeignFormat, 0},
        {"longer than the format", longer, ColumnOrderApplied::kAllPages, kTableCount},
    };
    for (const Case& c : cases) {
        CurrentColumnLists lists;
        EXPECT_EQ(ApplyColumnOrder(c.bytes, lists), c.applied) << c.what;
        for (uint32_t page = 0; page < kTableCount; ++page) {
            // A block that was applied shows nothing, hence the empty list; a page whose block was
            // not applied keeps its defaults.
            const std::vector<int32_t> expected = page < c.firstPageKept ? std::vector<int32_t>{} : Shown(defaults, page);
            EXPECT_EQ(Shown(lists, page), expected) << c.what << ", page " << page;
        }
    }

    TempFolder folder;
    CurrentColumnLists lists;
    EXPECT_FALSE(LoadColumnOrder(folder / kSavedColumnOrderFile, lists));
    EXPECT_FALSE(LoadColumnOrder(folder.Path(), lists));
    WriteBytes(folder / "short.dat", threeBlocksAndAHalf);
    // True means that the file could be read, not that the whole of it was applied: a short or
    // foreign file also answers true.
    EXPECT_TRUE(LoadColumnOrder(folder / "short.dat", lists));
    EXPECT_EQ(lists.ShownCount(kCorps), 0u);
    EXPECT_EQ(Shown(lists, kBase), Shown(defaults, kBase));
    WriteBytes(folder / "foreign.dat", NothingShownFile(1));
    CurrentColumnLists untouched;
    EXPECT_TRUE(LoadColumnOrder(folder / "foreign.dat", untouched));
    ExpectSameLists(untouched, defaults);
}

TEST(ColumnOrderFileTest, RandomBlocksStillGiveValidLists) {
    std::mt19937 random(20240727);
    for (int round = 0; round < 20; ++round) {
        std::vector<uint8_t> bytes(kColumnOrderFileSize);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        // Mostly small positions with the shown bit, so that the blocks apply something.
        for (size_t offset = 4; offset < bytes.size(); offset += 4) {
            // About three in four entries carry the shown bit, with positions from 0 to 79.
            // Entries will often share a position or lie beyond a page's columns, so both rules
            // for bad entries are exercised.
            StoreU32(bytes.data() + offset, (random() % 4 == 0 ? 0u : kColumnShownBit) | (random() % 80));
        }
        StoreU32(bytes.data(), 0);
        CurrentColumnLists lists;
        ASSERT_EQ(ApplyColumnOrder(bytes, lists), ColumnOrderApplied::kAllPages);
        for (uint32_t page = 0; page < kTableCount; ++page) {
            const std::vector<int32_t> shown = Shown(lists, page);
            const std::set<int32_t> distinct(shown.begin(), shown.end());
            EXPECT_EQ(distinct.size(), shown.size()) << "page " << page;
            for (int32_t id : shown) {
                EXPECT_GE(id, 0);
                EXPECT_LT(static_cast<uint32_t>(id), ColumnCount(page));
            }
            EXPECT_EQ(lists.Entries(page)[shown.size()], -1);
        }
    }
}

TEST(ColumnOrderFileTest, AFailedSaveLeavesThePreviousFileByteForByte) {
    TempFolder folder;
    const auto file = folder / kSavedColumnOrderFile;
    CurrentColumnLists before;
    const int32_t order[] = {1, 0};
    before.Replace(kRegion, order);
    ASSERT_TRUE(SaveColumnOrder(file, before));
    const std::vector<uint8_t> previous = ReadBytes(file);

    const CurrentColumnLists defaults;
    EXPECT_FALSE(SaveColumnOrder(file, defaults, {}, FailingWrite));
    EXPECT_EQ(ReadBytes(file), previous);
    // One file name is left, so the half-written temporary file is gone too.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{kSavedColumnOrderFile});
}

TEST(ColumnOrderFileTest, GeneratedDefaultFileHoldsTheBuiltInLists) {
    const auto file = tavrin::platform::ExecutableDirectory() / kDefaultColumnOrderFile;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const CurrentColumnLists defaults;
    EXPECT_EQ(ReadBytes(file), EncodeColumnOrder(defaults));

    CurrentColumnLists lists;
    // Clears the lists first, so that the defaults found afterwards must have come from the file
    // and not from the constructor.
    ASSERT_EQ(ApplyColumnOrder(NothingShownFile(0), lists), ColumnOrderApplied::kAllPages);
    ASSERT_TRUE(LoadDefaultColumnOrder(lists)) << "found beside the executable";
    for (uint32_t page = 0; page < kTableCount; ++page) {
        const auto builtIn = Page(page).defaultColumns;
        EXPECT_EQ(Shown(lists, page), std::vector<int32_t>(builtIn.begin(), builtIn.end())) << "page " << page;
    }
}
